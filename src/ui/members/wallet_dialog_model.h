#pragma once

#include "data/app_repository.h"
#include "providers/settings.h"
#include "ui/common/field_check.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <optional>

// The wallet dialog: adds money to a member's wallet or deducts it. Deducting more than the
// balance is allowed and takes the wallet below zero. While the change is on its way the
// dialog is busy and a second press books nothing.
class WalletDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    // Who moves the money.
    Q_PROPERTY(OptionalTextSetting *currentCashier MEMBER m_currentCashier REQUIRED)
    Q_PROPERTY(QString memberId MEMBER m_memberId REQUIRED)
    // True adds, false deducts.
    Q_PROPERTY(bool adding MEMBER m_adding NOTIFY addingChanged)
    // How the money came in (adding) or went back (deducting): "cash", "card", or "none" for a
    // bonus or a correction, which moves no money. Cash reaches the drawer's expected cash.
    // Until chosen: cash for a top-up, none for a deduction, so that the drawer's count only
    // changes when someone said so.
    Q_PROPERTY(QString tender READ tender WRITE setTender NOTIFY tenderChanged)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY amountTextChanged)
    Q_PROPERTY(QString amountError READ amountError NOTIFY amountErrorChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // Why the last top-up or deduction failed (a full disk …); empty once another is tried.
    Q_PROPERTY(QString failureText READ failureText NOTIFY busyChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol CONSTANT)
public:
    explicit WalletDialogModel(QObject *parent = nullptr);

    // The amount a text asks for: a number above 0 and up to the ceiling, "," read as ".";
    // otherwise the message that says what is wrong.
    static fieldCheck::Amount walletAmount(const QString &text);

    QString tender() const;
    void setTender(const QString &tender);
    // The tender the repository is given for a choice; none for "none" (and anything else).
    static std::optional<Tender> tenderOf(const QString &choice);

    const QString &amountText() const { return m_amountText; }
    void setAmountText(const QString &text);
    const QString &amountError() const { return m_amountError; }
    bool busy() const { return m_busy; }
    // Saving moves money at the counter, which belongs to a shift: an amount the dialog accepts
    // (a refused one is only told what is wrong) paid or handed back in cash or by card.
    Q_INVOKABLE bool takesMoney() const;
    const QString &failureText() const { return m_failureText; }
    QString currencySymbol() const;

    // Checks the amount; when valid, moves the money and says `saved` once it is written.
    Q_INVOKABLE void save();

signals:
    void addingChanged();
    void tenderChanged();
    void amountTextChanged();
    void amountErrorChanged();
    void busyChanged();
    void saved();

private:
    void setBusy(bool busy);

    AppRepository *m_repository = nullptr;
    OptionalTextSetting *m_currentCashier = nullptr;
    QString m_memberId;
    bool m_adding = true;
    std::optional<QString> m_tender;  // none until chosen
    QString m_amountText;
    QString m_amountError;
    QString m_failureText;
    bool m_busy = false;
};
