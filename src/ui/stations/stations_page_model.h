#pragma once

#include "data/app_repository.h"
#include "data/records.h"
#include "l10n/app_localizations.h"
#include "l10n/language_manager.h"
#include "providers/derived/active_session_by_station.h"
#include "providers/derived/members_by_id.h"
#include "providers/live_families.h"
#include "providers/models/sessions_model.h"
#include "providers/models/stations_model.h"
#include "providers/settings.h"
#include "providers/values/today_revenue.h"
#include "ui/base/second_ticker.h"
#include "ui/stations/station_cards.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>

// The six figures over the floor.
struct FloorFigures {
    int stations = 0;
    int inUse = 0;
    int occupancy = 0;  // percent of all stations in use, rounded
    double revenue = 0.0;
    double paid = 0.0;     // prepaid by the running sessions
    double pending = 0.0;  // what the running sessions still owe
    double total = 0.0;    // what the running sessions have cost so far
    // Running sessions that are paused: in use (their stations are taken), earning nothing.
    int paused = 0;
    bool operator==(const FloorFigures &) const = default;
};

// The floor: every station as a card, in use first (latest start first), then idle ones (by
// kind, then by name), filtered by status and kind; the figures over it; what the filter bar
// offers. Running cards and figures move on with the shared ticker, once a second.
class StationsPageModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    Q_PROPERTY(StationsModel *stations MEMBER m_stations REQUIRED)
    // The running sessions, and which station each one runs on.
    Q_PROPERTY(SessionsModel *activeSessions MEMBER m_activeSessions REQUIRED)
    Q_PROPERTY(ActiveSessionByStation *inUse MEMBER m_inUse REQUIRED)
    // The running sessions' orders.
    Q_PROPERTY(LiveFamilies *families MEMBER m_families REQUIRED)
    Q_PROPERTY(MembersById *membersById MEMBER m_membersById REQUIRED)
    Q_PROPERTY(TodayRevenue *todayRevenue MEMBER m_todayRevenue REQUIRED)
    // Its change writes every amount again.
    Q_PROPERTY(CurrencySetting *currency MEMBER m_currency REQUIRED)
    Q_PROPERTY(LanguageManager *language MEMBER m_language REQUIRED)
    Q_PROPERTY(SecondTicker *ticker MEMBER m_ticker REQUIRED)

    // The station list is still loading, or failed (with its message).
    Q_PROPERTY(bool loading READ loading NOTIFY listChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY listChanged)
    // The venue has no station at all.
    Q_PROPERTY(bool noStations READ noStations NOTIFY listChanged)

    // "all", "inUse", "paused" or "idle"; a paused session's station is in use too.
    Q_PROPERTY(QString statusFilter READ statusFilter WRITE setStatusFilter NOTIFY filtersChanged)
    // "all" or a kind's stored name; may name a kind no station has any more.
    Q_PROPERTY(QString kindFilter READ kindFilter WRITE setKindFilter NOTIFY filtersChanged)
    // The kind entry the drop-down shows: the filter when it is offered, otherwise "all".
    Q_PROPERTY(QString shownKind READ shownKind NOTIFY listChanged)
    // [{value, label, count}]: All, In use, Paused, Idle.
    Q_PROPERTY(QVariantList statusTabs READ statusTabs NOTIFY listChanged)
    // [{value, label, count}]: all, then each kind some station has, in kind order; the label
    // carries the count.
    Q_PROPERTY(QVariantList kindEntries READ kindEntries NOTIFY listChanged)

    Q_PROPERTY(StationCardsModel *inUseCards READ inUseCards CONSTANT)
    Q_PROPERTY(StationCardsModel *idleCards READ idleCards CONSTANT)

    Q_PROPERTY(QString occupancyText READ occupancyText NOTIFY figuresChanged)
    Q_PROPERTY(QString inUseText READ inUseText NOTIFY figuresChanged)
    Q_PROPERTY(QString revenueText READ revenueText NOTIFY figuresChanged)
    Q_PROPERTY(QString paidText READ paidText NOTIFY figuresChanged)
    Q_PROPERTY(QString pendingText READ pendingText NOTIFY figuresChanged)
    Q_PROPERTY(bool pendingDue READ pendingDue NOTIFY figuresChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY figuresChanged)
public:
    explicit StationsPageModel(QObject *parent = nullptr) : QObject(parent) {}
    ~StationsPageModel() override;

    void classBegin() override {}
    void componentComplete() override { start(); }

    // The figures of the floor at `now`; `orders` by session id (missing: no orders).
    static FloorFigures figures(int stationCount, const QList<Session> &activeSessions,
                                const QHash<QString, QList<OrderItem>> &orders, double revenue,
                                const QDateTime &now);
    // The same with the sessions' timelines by session id, where they were read: a paused
    // session's charge stands still.
    static FloorFigures figures(int stationCount, const QList<Session> &activeSessions,
                                const QHash<QString, SessionTimeline> &timelines,
                                const QHash<QString, QList<OrderItem>> &orders,
                                OvertimeRule overtime, double revenue, const QDateTime &now);
    // Whether a station passes both filters.
    static bool passes(const Station &station, bool inUse, const QString &statusFilter,
                       const QString &kindFilter);
    static bool passes(const Station &station, bool inUse, bool paused, const QString &statusFilter,
                       const QString &kindFilter);

    bool loading() const;
    QString errorText() const;
    bool noStations() const;
    const QString &statusFilter() const { return m_statusFilter; }
    void setStatusFilter(const QString &value);
    const QString &kindFilter() const { return m_kindFilter; }
    void setKindFilter(const QString &value);
    QString shownKind() const;
    const QVariantList &statusTabs() const { return m_statusTabs; }
    const QVariantList &kindEntries() const { return m_kindEntries; }
    StationCardsModel *inUseCards() { return &m_inUseCards; }
    StationCardsModel *idleCards() { return &m_idleCards; }
    const FloorFigures &currentFigures() const { return m_figures; }
    // Sessions whose orders are being followed.
    QStringList followedSessions() const { return m_orders.keys(); }

    QString occupancyText() const;
    QString inUseText() const;
    QString revenueText() const;
    QString paidText() const;
    QString pendingText() const;
    bool pendingDue() const { return m_figures.pending > 0; }
    QString totalText() const;

    // The station with this id, for the form; nothing when it is gone.
    std::optional<Station> station(const QString &id) const;
    Q_INVOKABLE void deleteStation(const QString &stationId);

signals:
    void listChanged();
    void filtersChanged();
    void figuresChanged();
    // A delete from the card's menu failed; `message` says why.
    void writeFailed(const QString &message);

private:
    void start();
    // Follows the orders of exactly the running sessions.
    void followOrders();
    QList<OrderItem> ordersOf(const QString &sessionId) const;
    // Everything from the current data.
    void rebuild();
    // Only what moves with time: running cards and figures.
    void tick();
    void rebuildRunning();
    void updateFigures();
    // The running sessions' timelines, by session id.
    void takeTimelines();
    const SessionTimeline *timelineOf(const QString &sessionId) const;

    AppRepository *m_repository = nullptr;
    StationsModel *m_stations = nullptr;
    SessionsModel *m_activeSessions = nullptr;
    ActiveSessionByStation *m_inUse = nullptr;
    LiveFamilies *m_families = nullptr;
    MembersById *m_membersById = nullptr;
    TodayRevenue *m_todayRevenue = nullptr;
    CurrencySetting *m_currency = nullptr;
    LanguageManager *m_language = nullptr;
    SecondTicker *m_ticker = nullptr;
    QString m_statusFilter = QStringLiteral("all");
    QString m_kindFilter = QStringLiteral("all");
    QVariantList m_statusTabs;
    QVariantList m_kindEntries;
    StationCardsModel m_inUseCards;
    StationCardsModel m_idleCards;
    // The running stations that passed the filters, latest start first.
    QList<QPair<Station, Session>> m_running;
    FloorFigures m_figures;
    QHash<QString, std::shared_ptr<OrderItemsModel>> m_orders;
    std::optional<AppLocalizations> m_l10n;
    // Read here from the repository: the floor alone follows every running timeline.
    Live<QList<SessionTimeline>> m_timelineQuery;
    QHash<QString, SessionTimeline> m_timelines;
    bool m_started = false;
};
