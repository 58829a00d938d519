#pragma once

#include "data/app_repository.h"
#include "data/records.h"
#include "providers/models/cashiers_model.h"
#include "providers/settings.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// Money taken at the counter belongs to a shift, whose drawer count it enters. Before such a
// movement, check() asks the database whether a shift is open: `shiftOpen` says go on,
// `floatAsked` that none is and the cash in the drawer is wanted. open() then opens a shift
// with the typed float, for the current cashier or, with none signed in, for the admin, and
// says `shiftOpen` once it is written. Until then nothing is written, so giving up leaves the
// venue as it was.
class ShiftGateModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    // Who holds the shift it opens.
    Q_PROPERTY(OptionalTextSetting *currentCashier MEMBER m_currentCashier REQUIRED)
    Q_PROPERTY(CashiersModel *cashiers MEMBER m_cashiers REQUIRED)
    // The float as typed; empty is none.
    Q_PROPERTY(
        QString openingFloat READ openingFloat WRITE setOpeningFloat NOTIFY openingFloatChanged)
    // What is wrong with the typed float, empty while it is fine.
    Q_PROPERTY(QString openingFloatError READ openingFloatError NOTIFY openingFloatChanged)
    // "No shift is open … a shift for Ada".
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol CONSTANT)
    // The check or the opening is under way.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // Why the last opening failed (a full disk …); empty once another is tried.
    Q_PROPERTY(QString failureText READ failureText NOTIFY busyChanged)
public:
    explicit ShiftGateModel(QObject *parent = nullptr) : QObject(parent) {}

    const QString &openingFloat() const { return m_openingFloat; }
    void setOpeningFloat(const QString &text);
    QString openingFloatError() const;
    QString message() const;
    QString currencySymbol() const;
    bool busy() const { return m_busy; }
    const QString &failureText() const { return m_failureText; }

    // The holder of a shift opened now: the current cashier, or the admin, who has no cashier
    // account (a current cashier since deleted counts as none).
    Cashier holder() const;

    // Asks whether a shift is open: shiftOpen, floatAsked, or checkFailed with the reason.
    Q_INVOKABLE void check();
    // Opens a shift with the typed float; shiftOpen once written. Nothing while the float is
    // refused or something is under way.
    Q_INVOKABLE void open();

signals:
    void openingFloatChanged();
    void messageChanged();
    void busyChanged();
    void shiftOpen();
    void floatAsked();
    void checkFailed(const QString &message);

private:
    void setBusy(bool busy);

    AppRepository *m_repository = nullptr;
    OptionalTextSetting *m_currentCashier = nullptr;
    CashiersModel *m_cashiers = nullptr;
    QString m_openingFloat;
    QString m_failureText;
    bool m_busy = false;
};
