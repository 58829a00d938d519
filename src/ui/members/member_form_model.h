#pragma once

#include "data/app_repository.h"
#include "data/records.h"
#include "providers/derived/members_by_id.h"
#include "ui/common/field_check.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <cmath>
#include <optional>

// The member form: registers a member (no `memberId`) or edits one, and deletes one after a
// question that warns of money left in the wallet.
class MemberFormModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    // Where an edited member comes from.
    Q_PROPERTY(MembersById *membersById MEMBER m_membersById REQUIRED)
    // The member being edited; empty for a new one.
    Q_PROPERTY(QString memberId MEMBER m_memberId)

    Q_PROPERTY(bool editing READ editing NOTIFY loaded)
    Q_PROPERTY(QString currencySymbol READ currencySymbol CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY fieldsChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY fieldsChanged)
    Q_PROPERTY(QString initialBalanceText READ initialBalanceText WRITE setInitialBalanceText NOTIFY
                   fieldsChanged)
    // The messages under the fields, empty while valid (set by save()).
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY errorsChanged)
    Q_PROPERTY(QString balanceError READ balanceError NOTIFY errorsChanged)
    // Why the last save or delete failed (a full disk …); empty once another is tried.
    Q_PROPERTY(QString failureText READ failureText NOTIFY errorsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString deleteQuestion READ deleteQuestion NOTIFY loaded)
public:
    explicit MemberFormModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override { start(); }

    // The opening balance a text gives: its number ("," read as "."), negative ones kept, 0
    // when the field is blank, and a message for text that is no amount.
    static fieldCheck::Amount initialBalance(const QString &text);
    // Whether deleting a member with this balance discards money.
    static bool walletWarning(double balance) { return std::abs(balance) > 0.001; }

    bool editing() const { return m_existing.has_value(); }
    QString currencySymbol() const;
    const QString &name() const { return m_name; }
    void setName(const QString &value);
    const QString &phone() const { return m_phone; }
    void setPhone(const QString &value);
    const QString &initialBalanceText() const { return m_initialBalanceText; }
    void setInitialBalanceText(const QString &value);
    const QString &nameError() const { return m_nameError; }
    const QString &phoneError() const { return m_phoneError; }
    const QString &balanceError() const { return m_balanceError; }
    const QString &failureText() const { return m_failureText; }
    bool busy() const { return m_busy; }
    QString deleteQuestion() const;

    // Checks the name; when valid, registers or updates the member and says `saved` once it is
    // written.
    Q_INVOKABLE void save();
    // Deletes the member being edited; says `deleted` once done.
    Q_INVOKABLE void deleteMember();

signals:
    void loaded();
    void fieldsChanged();
    void errorsChanged();
    void busyChanged();
    void saved();
    void deleted();

private:
    void start();
    void setBusy(bool busy);
    template <class T>
    void finish(QFuture<T> future, void (MemberFormModel::*done)());

    AppRepository *m_repository = nullptr;
    MembersById *m_membersById = nullptr;
    QString m_memberId;
    std::optional<Member> m_existing;
    QString m_name;
    QString m_phone;
    QString m_initialBalanceText;
    QString m_nameError;
    QString m_phoneError;
    QString m_balanceError;
    QString m_failureText;
    bool m_busy = false;
    bool m_started = false;
};
