#pragma once

#include "l10n/app_localizations.h"
#include "l10n/language_manager.h"
#include "providers/derived/members_by_id.h"
#include "providers/live_families.h"
#include "providers/models/stations_model.h"
#include "providers/settings.h"
#include "ui/members/member_history.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// One member's detail: the header, the wallet figure, the overview and the two history tabs.
// It holds the member's ledger and sessions (paged, newest first) while it shows the member
// and lets go of them when the member changes or the detail goes.
class MemberDetailModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Where the member's ledger and sessions come from.
    Q_PROPERTY(LiveFamilies *families MEMBER m_families REQUIRED)
    Q_PROPERTY(MembersById *membersById MEMBER m_membersById REQUIRED)
    // The names of the stations the member played on.
    Q_PROPERTY(StationsModel *stations MEMBER m_stations REQUIRED)
    // Its change writes every amount again.
    Q_PROPERTY(CurrencySetting *currency MEMBER m_currency REQUIRED)
    Q_PROPERTY(LanguageManager *language MEMBER m_language REQUIRED)
    Q_PROPERTY(QString memberId READ memberId WRITE setMemberId NOTIFY memberIdChanged)

    // False while the member list loads and after the member was deleted.
    Q_PROPERTY(bool found READ found NOTIFY memberChanged)
    Q_PROPERTY(QString name READ name NOTIFY memberChanged)
    Q_PROPERTY(QString phone READ phone NOTIFY memberChanged)
    Q_PROPERTY(QString initial READ initial NOTIFY memberChanged)
    Q_PROPERTY(QColor avatarColor READ avatarColor NOTIFY memberChanged)
    Q_PROPERTY(QString registeredText READ registeredText NOTIFY memberChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY memberChanged)
    Q_PROPERTY(double balance READ balance NOTIFY memberChanged)
    Q_PROPERTY(LedgerRowsModel *ledger READ ledger CONSTANT)
    Q_PROPERTY(MemberSessionRowsModel *sessions READ sessions CONSTANT)
public:
    explicit MemberDetailModel(QObject *parent = nullptr);
    ~MemberDetailModel() override;

    void classBegin() override {}
    void componentComplete() override { start(); }

    const QString &memberId() const { return m_memberId; }
    void setMemberId(const QString &id);

    bool found() const { return m_member.has_value(); }
    QString name() const;
    QString phone() const;
    QString initial() const;
    QColor avatarColor() const;
    QString registeredText() const;
    QString balanceText() const;
    double balance() const;
    LedgerRowsModel *ledger() { return &m_ledger; }
    MemberSessionRowsModel *sessions() { return &m_sessions; }

    // Lets go of the member's ledger and sessions (the page closes).
    Q_INVOKABLE void release();

signals:
    void memberIdChanged();
    void memberChanged();

private:
    void start();
    void follow();
    void refreshMember();
    void refreshStationNames();

    LiveFamilies *m_families = nullptr;
    MembersById *m_membersById = nullptr;
    StationsModel *m_stations = nullptr;
    CurrencySetting *m_currency = nullptr;
    LanguageManager *m_language = nullptr;
    QString m_memberId;
    std::optional<Member> m_member;
    std::shared_ptr<WalletTransactionsModel> m_ledgerSource;
    std::shared_ptr<SessionsModel> m_sessionsSource;
    LedgerRowsModel m_ledger;
    MemberSessionRowsModel m_sessions;
    std::optional<AppLocalizations> m_l10n;
    bool m_started = false;
};
