#pragma once

#include "data/enums.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

// The checkout sheet's choice of payment and what it means for the member's wallet. The
// amounts follow the session's bill second by second while the sheet is open: the total, what
// was prepaid towards it, and what is left to collect (`due`).
class CheckoutModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double total READ total WRITE setTotal NOTIFY changed)
    Q_PROPERTY(double prepaid READ prepaid WRITE setPrepaid NOTIFY changed)
    Q_PROPERTY(double due READ due WRITE setDue NOTIFY changed)
    // The member's wallet balance; undefined for a walk-in.
    Q_PROPERTY(QVariant balance READ balanceValue WRITE setBalanceValue NOTIFY changed)
    Q_PROPERTY(Method method READ method WRITE setMethod NOTIFY changed)
    // Only a member has a wallet to pay from.
    Q_PROPERTY(bool walletOffered READ walletOffered NOTIFY changed)
    Q_PROPERTY(double balanceAfter READ balanceAfter NOTIFY changed)
    Q_PROPERTY(bool walletShort READ walletShort NOTIFY changed)
    // The amounts of the bill's three lines: Total, Prepaid and To collect.
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(QString prepaidText READ prepaidText NOTIFY changed)
    Q_PROPERTY(QString dueText READ dueText NOTIFY changed)
    // The confirm button: what it collects now.
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(QString walletNegativeText READ walletNegativeText NOTIFY changed)
    Q_PROPERTY(QString insufficientText READ insufficientText NOTIFY changed)
public:
    // In the order of PaymentMethod.
    enum Method { Cash, Card, Wallet };
    Q_ENUM(Method)

    explicit CheckoutModel(QObject *parent = nullptr) : QObject(parent) {}
    CheckoutModel(double total, double due, std::optional<double> balance,
                  QObject *parent = nullptr);

    static PaymentMethod paymentMethod(Method method);
    // "Collect ₺6,75", or that nothing is left to collect.
    static QString collectText(double due);
    // The confirmation once a checkout took `collected` by `method`: "Collected ₺6,75 in cash".
    static QString collectedText(PaymentMethod method, double collected);

    double total() const { return m_total; }
    double prepaid() const { return m_prepaid; }
    double due() const { return m_due; }
    const std::optional<double> &balance() const { return m_balance; }
    QVariant balanceValue() const;
    Method method() const { return m_method; }
    void setTotal(double total);
    void setPrepaid(double prepaid);
    void setDue(double due);
    void setBalanceValue(const QVariant &balance);
    void setMethod(Method method);

    bool walletOffered() const { return m_balance.has_value(); }
    // The balance once the amount due is taken from it (no balance counts as 0).
    double balanceAfter() const;
    // Paying from the wallet would take it below what is due.
    bool walletShort() const;
    // Checking out by `method` takes money at the counter (cash or card, and something is
    // left to collect), which belongs to a shift.
    Q_INVOKABLE bool takesMoney(Method method) const;
    QString totalText() const;
    QString prepaidText() const;
    QString dueText() const;
    QString confirmText() const { return collectText(m_due); }
    QString balanceText() const;
    QString walletNegativeText() const;
    QString insufficientText() const;

signals:
    void changed();

private:
    double m_total = 0.0;
    double m_prepaid = 0.0;
    double m_due = 0.0;
    std::optional<double> m_balance;
    Method m_method = Cash;
};
