#pragma once

#include "data/app_repository.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// What the cashier rows change at once: the active switch and the delete button. The rows
// themselves show the live cashier list.
class CashierRowsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
public:
    explicit CashierRowsModel(QObject *parent = nullptr) : QObject(parent) {}
    // For tests.
    explicit CashierRowsModel(AppRepository &repository, QObject *parent = nullptr)
        : QObject(parent), m_repository(&repository) {}

    // Changes only whether the cashier is offered on the lock screen; the row passes its name
    // as it shows it.
    Q_INVOKABLE void setActive(const QString &id, const QString &name, bool active);
    // Deletes, once the row has asked: the cashier's shifts and money rows keep their history.
    Q_INVOKABLE void remove(const QString &id);
    // What the row asks before the cashier goes.
    Q_INVOKABLE static QString deleteQuestion(const QString &name);

signals:
    // A change of the switch or a delete failed; `message` says why.
    void writeFailed(const QString &message);

private:
    AppRepository *m_repository = nullptr;
};
