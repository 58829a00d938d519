#pragma once

#include "l10n/app_localizations.h"
#include "l10n/language_manager.h"
#include "providers/models/members_model.h"
#include "providers/models/sessions_model.h"
#include "providers/settings.h"
#include "providers/values/today_revenue.h"
#include "providers/venue_clock.h"
#include "ui/members/member_list.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

// The six figures over the member list.
struct MemberFigures {
    int members = 0;
    int activeMembers = 0;  // distinct members with a running session
    int withBalance = 0;    // members with money in the wallet
    double totalBalance = 0.0;
    std::chrono::microseconds activePlaytime{0};  // of every running session, walk-ins too
    bool operator==(const MemberFigures &) const = default;
};

// The members page: the figures, the searched and filtered list and which member is chosen.
// The figures are worked out again whenever the members, the running sessions or today's
// revenue change; they do not tick by themselves.
class MembersPageModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Every member; `members` shows those that pass the search and the filter.
    Q_PROPERTY(MembersModel *allMembers MEMBER m_allMembers REQUIRED)
    // Who is playing now, and for how long.
    Q_PROPERTY(SessionsModel *activeSessions MEMBER m_activeSessions REQUIRED)
    Q_PROPERTY(TodayRevenue *todayRevenue MEMBER m_todayRevenue REQUIRED)
    // Its change writes every amount again.
    Q_PROPERTY(CurrencySetting *currency MEMBER m_currency REQUIRED)
    Q_PROPERTY(LanguageManager *language MEMBER m_language REQUIRED)
    Q_PROPERTY(VenueClock *clock MEMBER m_clock REQUIRED)

    Q_PROPERTY(bool loading READ loading NOTIFY listChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    // "all", "withBalance" or "noBalance".
    Q_PROPERTY(
        QString balanceFilter READ balanceFilter WRITE setBalanceFilter NOTIFY balanceFilterChanged)
    // The member shown beside the list; may name one that was deleted meanwhile.
    Q_PROPERTY(QString selectedMemberId READ selectedMemberId WRITE setSelectedMemberId NOTIFY
                   selectedMemberIdChanged)
    Q_PROPERTY(MemberRowsModel *members READ members CONSTANT)

    Q_PROPERTY(QString totalMembersText READ totalMembersText NOTIFY figuresChanged)
    Q_PROPERTY(QString activeMembersText READ activeMembersText NOTIFY figuresChanged)
    Q_PROPERTY(QString spentTodayText READ spentTodayText NOTIFY figuresChanged)
    Q_PROPERTY(QString withBalanceText READ withBalanceText NOTIFY figuresChanged)
    Q_PROPERTY(QString totalBalanceText READ totalBalanceText NOTIFY figuresChanged)
    Q_PROPERTY(QString activePlaytimeText READ activePlaytimeText NOTIFY figuresChanged)
public:
    // From this width the detail sits beside the list; narrower it opens as a page.
    static constexpr qreal sideBySideWidth = 820;

    explicit MembersPageModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override { start(); }

    static MemberFigures figures(const QList<Member> &members, const QList<Session> &active,
                                 const QDateTime &now);
    Q_INVOKABLE static bool sideBySide(qreal width) { return width >= sideBySideWidth; }

    bool loading() const;
    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    const QString &balanceFilter() const { return m_balanceFilter; }
    void setBalanceFilter(const QString &filter);
    const QString &selectedMemberId() const { return m_selectedMemberId; }
    void setSelectedMemberId(const QString &id);
    MemberRowsModel *members() { return &m_rows; }
    const MemberFigures &currentFigures() const { return m_figures; }

    QString totalMembersText() const;
    QString activeMembersText() const;
    QString spentTodayText() const;
    QString withBalanceText() const;
    QString totalBalanceText() const;
    QString activePlaytimeText() const;

signals:
    void listChanged();
    void searchTextChanged();
    void balanceFilterChanged();
    void selectedMemberIdChanged();
    void figuresChanged();

private:
    void start();
    void refilter();
    void updateFigures();

    MembersModel *m_allMembers = nullptr;
    SessionsModel *m_activeSessions = nullptr;
    TodayRevenue *m_todayRevenue = nullptr;
    CurrencySetting *m_currency = nullptr;
    LanguageManager *m_language = nullptr;
    VenueClock *m_clock = nullptr;
    QString m_searchText;
    QString m_balanceFilter = QStringLiteral("all");
    QString m_selectedMemberId;
    MemberRowsModel m_rows;
    MemberFigures m_figures;
    std::optional<AppLocalizations> m_l10n;
    bool m_started = false;
};
