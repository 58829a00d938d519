#pragma once

#include "data/app_repository.h"
#include "providers/settings.h"
#include "ui/common/field_check.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// Cash put into the drawer or taken out of it during the open shift, with why ("change from
// the bank", "ice from the shop"), by the cashier signed in. It counts in the shift's expected
// cash. While it is on its way the dialog is busy and a second press moves nothing.
class CashMovementModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    // Who moves the money.
    Q_PROPERTY(OptionalTextSetting *currentCashier MEMBER m_currentCashier REQUIRED)
    // The shift whose drawer it is, fixed when the dialog opens.
    Q_PROPERTY(QString shiftId MEMBER m_shiftId REQUIRED)
    // True puts cash in, false takes it out.
    Q_PROPERTY(bool paidIn READ paidIn WRITE setPaidIn NOTIFY paidInChanged)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY amountTextChanged)
    Q_PROPERTY(QString amountError READ amountError NOTIFY errorsChanged)
    Q_PROPERTY(QString reasonText READ reasonText WRITE setReasonText NOTIFY reasonTextChanged)
    Q_PROPERTY(QString reasonError READ reasonError NOTIFY errorsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // Why the last one failed (a full disk, a shift closed meanwhile …); empty once another is
    // tried.
    Q_PROPERTY(QString failureText READ failureText NOTIFY busyChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol CONSTANT)
public:
    explicit CashMovementModel(QObject *parent = nullptr) : QObject(parent) {}

    bool paidIn() const { return m_paidIn; }
    void setPaidIn(bool paidIn);
    const QString &amountText() const { return m_amountText; }
    void setAmountText(const QString &text);
    const QString &amountError() const { return m_amountError; }
    const QString &reasonText() const { return m_reasonText; }
    void setReasonText(const QString &text);
    const QString &reasonError() const { return m_reasonError; }
    bool busy() const { return m_busy; }
    const QString &failureText() const { return m_failureText; }
    QString currencySymbol() const;

    // Checks the amount and the reason; when both are fine, moves the cash and says `saved`
    // once it is written.
    Q_INVOKABLE void save();

signals:
    void paidInChanged();
    void amountTextChanged();
    void reasonTextChanged();
    void errorsChanged();
    void busyChanged();
    void saved();

private:
    void setBusy(bool busy);

    AppRepository *m_repository = nullptr;
    OptionalTextSetting *m_currentCashier = nullptr;
    QString m_shiftId;
    bool m_paidIn = true;
    QString m_amountText;
    QString m_amountError;
    QString m_reasonText;
    QString m_reasonError;
    QString m_failureText;
    bool m_busy = false;
};
