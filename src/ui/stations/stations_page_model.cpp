#include "ui/stations/stations_page_model.h"

#include "data/session_bill.h"
#include "l10n/sentence.h"
#include "ui/common/failure_text.h"
#include "ui/common/station_kind_ui.h"
#include "util/formatting.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace {

const QString all = QStringLiteral("all");
const QString inUse = QStringLiteral("inUse");
const QString idle = QStringLiteral("idle");
const QString pausedFilter = QStringLiteral("paused");

QVariantMap entry(const QString &value, const QString &label, int count) {
    return {{QStringLiteral("value"), value},
            {QStringLiteral("label"), label},
            {QStringLiteral("count"), count}};
}

QString countedLabel(const QString &label, int count) {
    return QStringLiteral("%1 (%2)").arg(label).arg(count);
}

}  // namespace

StationsPageModel::~StationsPageModel() = default;

void StationsPageModel::start() {
    if (m_started) return;
    m_started = true;
    const auto onData = [this] { rebuild(); };
    connect(m_stations, &QAbstractItemModel::modelReset, this, onData);
    connect(m_stations, &QAbstractItemModel::dataChanged, this, onData);
    connect(m_stations, &LiveListModelBase::statusChanged, this, onData);
    connect(m_inUse, &ActiveSessionByStation::changed, this, onData);
    // The figures read the active list itself; the map above is built from it.
    connect(m_activeSessions, &QAbstractItemModel::modelReset, this, onData);
    connect(m_activeSessions, &QAbstractItemModel::dataChanged, this, onData);
    connect(m_membersById, &MembersById::changed, this, onData);
    connect(m_todayRevenue, &TodayRevenue::valueChanged, this, &StationsPageModel::updateFigures);
    connect(m_currency, &CurrencySetting::valueChanged, this, onData);
    connect(m_language, &LanguageManager::languageChanged, this, [this] {
        m_l10n.emplace(lookupAppLocalizations(m_language->language()));
        rebuild();
    });
    m_l10n.emplace(lookupAppLocalizations(m_language->language()));
    connect(m_ticker, &SecondTicker::ticked, this, &StationsPageModel::tick);
    m_timelineQuery = m_repository->watchActiveTimelines();
    connect(m_timelineQuery.get(), &LiveQueryBase::updated, this, [this] {
        takeTimelines();
        rebuild();
    });
    takeTimelines();
    rebuild();
}

bool StationsPageModel::passes(const Station &station, bool used, const QString &statusFilter,
                               const QString &kindFilter) {
    return passes(station, used, false, statusFilter, kindFilter);
}

bool StationsPageModel::passes(const Station &station, bool used, bool paused,
                               const QString &statusFilter, const QString &kindFilter) {
    const bool statusOk = statusFilter == all || (statusFilter == inUse && used) ||
                          (statusFilter == pausedFilter && used && paused) ||
                          (statusFilter == idle && !used);
    return statusOk && (kindFilter == all || kindFilter == enumNameString(station.kind));
}

void StationsPageModel::takeTimelines() {
    m_timelines.clear();
    if (!m_timelineQuery || !m_timelineQuery->value()) return;
    for (const SessionTimeline &timeline : *m_timelineQuery->value())
        m_timelines.insert(timeline.session.id, timeline);
}

const SessionTimeline *StationsPageModel::timelineOf(const QString &sessionId) const {
    const auto found = m_timelines.constFind(sessionId);
    return found == m_timelines.cend() ? nullptr : &*found;
}

FloorFigures StationsPageModel::figures(int stationCount, const QList<Session> &activeSessions,
                                        const QHash<QString, QList<OrderItem>> &orders,
                                        double revenue, const QDateTime &now) {
    FloorFigures f;
    f.stations = stationCount;
    f.revenue = revenue;
    QList<Charge> charges;
    for (const Session &session : activeSessions) {
        charges.append(billOf(session, orders.value(session.id), now).charge);
    }
    const Charge running = sumCharges(charges);
    f.paid = running.paid;
    f.pending = running.pending;
    f.total = running.total;
    return f;
}

FloorFigures StationsPageModel::figures(int stationCount, const QList<Session> &activeSessions,
                                        const QHash<QString, SessionTimeline> &timelines,
                                        const QHash<QString, QList<OrderItem>> &orders,
                                        OvertimeRule overtime, double revenue,
                                        const QDateTime &now) {
    FloorFigures f;
    f.stations = stationCount;
    f.revenue = revenue;
    QList<Charge> charges;
    for (const Session &session : activeSessions) {
        const auto read = timelines.constFind(session.id);
        if (read == timelines.cend()) {
            charges.append(billOf(session, orders.value(session.id), now).charge);
            continue;
        }
        // The session's own row is the newer; the stretches are the timeline's.
        SessionTimeline timeline = *read;
        timeline.session = session;
        if (timeline.paused()) ++f.paused;
        charges.append(billOf(timeline, orders.value(session.id), now, overtime).charge);
    }
    const Charge running = sumCharges(charges);
    f.paid = running.paid;
    f.pending = running.pending;
    f.total = running.total;
    return f;
}

void StationsPageModel::followOrders() {
    QHash<QString, std::shared_ptr<OrderItemsModel>> kept;
    for (const Session &session : m_activeSessions->items()) {
        if (auto held = m_orders.take(session.id)) {
            kept.insert(session.id, std::move(held));
            continue;
        }
        auto orders = m_families->orderItemsProvider(session.id);
        OrderItemsModel *model = orders.get();
        // A change of one session's orders only moves the running figures.
        const auto onOrders = [this] { rebuildRunning(); };
        connect(model, &QAbstractItemModel::modelReset, this, onOrders);
        connect(model, &QAbstractItemModel::dataChanged, this, onOrders);
        kept.insert(session.id, std::move(orders));
    }
    // What is left belongs to sessions that ended: let go of them.
    for (const auto &gone : std::as_const(m_orders)) gone->disconnect(this);
    m_orders = std::move(kept);
}

QList<OrderItem> StationsPageModel::ordersOf(const QString &sessionId) const {
    const auto held = m_orders.constFind(sessionId);
    return held == m_orders.cend() ? QList<OrderItem>() : (*held)->items();
}

void StationsPageModel::rebuild() {
    if (!m_started) return;
    followOrders();
    const QList<Station> &stations = m_stations->items();
    const ActiveSessionByStation &byStation = *m_inUse;

    // The counts of each filter ignore the other one.
    int used = 0;
    int paused = 0;
    std::array<int, enumCount<StationKind>()> perKind{};
    const auto isPausedOn = [&](const Station &station) {
        const auto session = byStation.find(station.id);
        const SessionTimeline *timeline = session ? timelineOf(session->id) : nullptr;
        return timeline && timeline->paused();
    };
    for (const Station &station : stations) {
        if (byStation.contains(station.id)) ++used;
        if (isPausedOn(station)) ++paused;
        ++perKind.at(std::size_t(station.kind));
    }
    const int total = int(stations.size());
    m_statusTabs = {entry(all, qtTrId("filterAll"), total), entry(inUse, qtTrId("kpiInUse"), used),
                    entry(pausedFilter, qtTrId("statusPaused"), paused),
                    entry(idle, qtTrId("statusIdle"), total - used)};
    m_kindEntries = {entry(all, countedLabel(qtTrId("filterAll"), total), total)};
    for (std::size_t k = 0; k < perKind.size(); ++k) {
        if (perKind.at(k) == 0) continue;
        const auto kind = StationKind(k);
        m_kindEntries.append(entry(enumNameString(kind),
                                   countedLabel(stationKindLabel(kind), perKind.at(k)),
                                   perKind.at(k)));
    }

    m_running.clear();
    QList<Station> idleStations;
    for (const Station &station : stations) {
        const auto session = byStation.find(station.id);
        if (!passes(station, session.has_value(), isPausedOn(station), m_statusFilter,
                    m_kindFilter))
            continue;
        if (session)
            m_running.append({station, *session});
        else
            idleStations.append(station);
    }
    std::stable_sort(m_running.begin(), m_running.end(), [](const auto &a, const auto &b) {
        return a.second.startedAt > b.second.startedAt;
    });
    std::stable_sort(idleStations.begin(), idleStations.end(),
                     [](const Station &a, const Station &b) {
                         if (a.kind != b.kind) return a.kind < b.kind;
                         return a.name < b.name;  // code units: "Zeta" before "alpha"
                     });
    QList<StationCard> idleCards;
    for (const Station &station : idleStations) idleCards.append(StationCards::idle(station));
    m_idleCards.setCards(std::move(idleCards));
    emit listChanged();
    rebuildRunning();
}

void StationsPageModel::tick() {
    rebuildRunning();
}

void StationsPageModel::rebuildRunning() {
    if (!m_started) return;
    const QDateTime now = m_ticker->now();
    const MembersById &members = *m_membersById;
    QList<StationCard> cards;
    for (const auto &[station, session] : std::as_const(m_running)) {
        const QString member = session.memberId ? members.nameOf(*session.memberId) : QString();
        const SessionTimeline *read = timelineOf(session.id);
        if (!read) {
            cards.append(StationCards::running(station, session, ordersOf(session.id), now, member,
                                               *m_l10n));
            continue;
        }
        SessionTimeline timeline = *read;
        timeline.session = session;
        cards.append(StationCards::running(station, timeline, ordersOf(session.id),
                                           m_repository->timeRules().overtime, now, member,
                                           *m_l10n));
    }
    m_inUseCards.setCards(std::move(cards));
    updateFigures();
}

void StationsPageModel::updateFigures() {
    if (!m_started) return;
    const QList<Session> &active = m_activeSessions->items();
    QHash<QString, QList<OrderItem>> orders;
    for (const Session &session : active) orders.insert(session.id, ordersOf(session.id));
    FloorFigures next =
        figures(int(m_stations->items().size()), active, m_timelines, orders,
                m_repository->timeRules().overtime, m_todayRevenue->value(), m_ticker->now());
    next.inUse = m_inUse->count();
    next.occupancy =
        next.stations > 0 ? int(std::lround(double(next.inUse) / next.stations * 100.0)) : 0;
    m_figures = next;
    emit figuresChanged();
}

bool StationsPageModel::loading() const {
    return m_stations && m_stations->status() == LiveStatus::Loading;
}

QString StationsPageModel::errorText() const {
    if (!m_stations || m_stations->status() != LiveStatus::Error) return {};
    return m_stations->errorMessage();
}

bool StationsPageModel::noStations() const {
    return m_stations && m_stations->status() == LiveStatus::Ready && m_stations->items().isEmpty();
}

void StationsPageModel::setStatusFilter(const QString &value) {
    if (value == m_statusFilter) return;
    m_statusFilter = value;
    // Sent before the rebuild, so a listener still finds the old cards here; listChanged follows
    // when the new entries are ready.
    emit filtersChanged();
    rebuild();
}

void StationsPageModel::setKindFilter(const QString &value) {
    if (value == m_kindFilter) return;
    m_kindFilter = value;
    emit filtersChanged();
    rebuild();
}

QString StationsPageModel::shownKind() const {
    for (const QVariant &offered : m_kindEntries) {
        // m_kindFilter itself is not reset, so the drop-down returns to it once a station of that
        // kind exists again.
        if (offered.toMap().value(QStringLiteral("value")).toString() == m_kindFilter)
            return m_kindFilter;
    }
    return all;
}

QString StationsPageModel::occupancyText() const {
    return sentence(qtTrId("occupancyPercent"), {QString::number(m_figures.occupancy)});
}

QString StationsPageModel::inUseText() const {
    const QString used = QStringLiteral("%1 / %2").arg(m_figures.inUse).arg(m_figures.stations);
    if (m_figures.paused == 0) return used;
    return qtTrId("kpiInUsePaused").arg(used).arg(m_figures.paused);
}

QString StationsPageModel::revenueText() const {
    return money(m_figures.revenue);
}

QString StationsPageModel::paidText() const {
    return money(m_figures.paid);
}

QString StationsPageModel::pendingText() const {
    return money(m_figures.pending);
}

QString StationsPageModel::totalText() const {
    return money(m_figures.total);
}

std::optional<Station> StationsPageModel::station(const QString &id) const {
    if (!m_stations) return std::nullopt;
    for (const Station &s : m_stations->items()) {
        if (s.id == id) return s;
    }
    return std::nullopt;
}

void StationsPageModel::deleteStation(const QString &stationId) {
    tellFailure(QStringLiteral("stations"), m_repository->deleteStation(stationId), this,
                [this](const QString &message) { emit writeFailed(message); });
}
