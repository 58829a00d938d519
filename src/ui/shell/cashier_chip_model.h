#pragma once

#include "data/app_repository.h"
#include "l10n/language_manager.h"
#include "providers/access_control.h"
#include "providers/settings.h"
#include "providers/values/active_shift_value.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// Who holds the counter, as the top panel's chip shows it, and its two actions.
class CashierChipModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    Q_PROPERTY(ActiveShiftValue *activeShift MEMBER m_activeShift REQUIRED)
    Q_PROPERTY(SessionRole *role MEMBER m_role REQUIRED)
    Q_PROPERTY(OptionalTextSetting *currentCashier MEMBER m_currentCashier REQUIRED)
    Q_PROPERTY(AppLocked *lock MEMBER m_lock REQUIRED)
    Q_PROPERTY(LanguageManager *language MEMBER m_language REQUIRED)

    // The cashier of my open shift, "Admin" for an admin, else empty.
    Q_PROPERTY(QString label READ label NOTIFY changed)
    // The chip's text: the label, or "No cashier".
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool hasLabel READ hasLabel NOTIFY changed)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY changed)
    // Any shift is open, so "End shift" is offered.
    Q_PROPERTY(bool shiftOpen READ shiftOpen NOTIFY changed)
public:
    explicit CashierChipModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override;

    // The open shift belongs to the current cashier.
    bool shiftIsMine() const;
    QString label() const;
    QString text() const;
    bool hasLabel() const { return !label().isEmpty(); }
    QString tooltip() const;
    bool shiftOpen() const;

    // After the shift report closed the shift: forgets the current cashier and locks.
    Q_INVOKABLE void shiftClosed();
    Q_INVOKABLE void lockNow();

signals:
    void changed();

private:
    AppRepository *m_repository = nullptr;
    ActiveShiftValue *m_activeShift = nullptr;
    SessionRole *m_role = nullptr;
    OptionalTextSetting *m_currentCashier = nullptr;
    AppLocked *m_lock = nullptr;
    LanguageManager *m_language = nullptr;
};
