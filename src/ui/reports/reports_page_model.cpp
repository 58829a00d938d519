/*
 * Gathers what the reports page shows from the app state's providers and keeps it current. start()
 * connects the language, the names, the summary and the session list, and takes their present
 * values. A new summary or language rebuilds the panel rows and then emits summaryChanged; changed
 * names renew the cashier rows and the names held by the session model. The figures and chart
 * lists are worked out from m_summary when they are read.
 */
#include "ui/reports/reports_page_model.h"

#include "l10n/language_manager.h"
#include "providers/app_state.h"
#include "util/formatting.h"

ReportsPageModel::ReportsPageModel(AppState &state, QObject *parent) : QObject(parent) {
    m_state = &state;
    start();
}

// Runs once, since a second pass would double the connections. Without a state it returns before
// setting m_started, so a later call can still start the page.
void ReportsPageModel::start() {
    if (m_started || !m_state) return;
    m_started = true;
    // Must come before setSummary below, because rebuildRows does nothing while m_l10n is empty.
    followLanguage();

    // Names may change while the page is open (a station renamed, a cashier deleted).
    const auto watchNames = [this](QAbstractItemModel *names) {
        connect(names, &QAbstractItemModel::modelReset, this, &ReportsPageModel::refreshNames);
        connect(names, &QAbstractItemModel::rowsInserted, this, &ReportsPageModel::refreshNames);
        connect(names, &QAbstractItemModel::rowsRemoved, this, &ReportsPageModel::refreshNames);
        connect(names, &QAbstractItemModel::dataChanged, this, &ReportsPageModel::refreshNames);
    };
    watchNames(m_state->stationsProvider());
    watchNames(m_state->cashiersProvider());
    connect(m_state->membersByIdProvider(), &MembersById::changed, this,
            &ReportsPageModel::refreshNames);
    refreshNames();

    ReportSummaryValue *summary = m_state->reportSummaryProvider();
    connect(summary, &LiveValue::valueChanged, this,
            [this, summary] { setSummary(summary->value()); });
    // The signal tells of later changes only, so the present value is fetched here.
    setSummary(summary->value());
    // A new range brings a new list of sessions.
    SessionsOfRange *sessions = m_state->reportSessionsProvider();
    connect(sessions, &SessionsOfRange::modelChanged, this,
            [this, sessions] { m_sessions.setSessions(sessions->model()); });
    m_sessions.setSessions(sessions->model());
}

void ReportsPageModel::followLanguage() {
    LanguageManager *language = m_state->languageProvider();
    connect(language, &LanguageManager::languageChanged, this, [this, language] {
        m_l10n.emplace(lookupAppLocalizations(language->language()));
        m_sessions.setLocalizations(&*m_l10n);
        rebuildRows();
        // The summary is the same, but averageDurationText contains translated units and has to be
        // read again.
        emit summaryChanged();
    });
    m_l10n.emplace(lookupAppLocalizations(language->language()));
    m_sessions.setLocalizations(&*m_l10n);
}

// An equal summary causes no model resets. The rows are rebuilt before the signal, so its handlers
// find panels that match the new figures.
void ReportsPageModel::setSummary(const ReportSummary &summary) {
    if (summary == m_summary) return;
    m_summary = summary;
    rebuildRows();
    emit summaryChanged();
}

// The maps are filled from scratch, so the id of a deleted station, cashier or member drops out.
// Of the four row panels only the cashiers' takes names from a provider, so the others are left
// alone.
void ReportsPageModel::refreshNames() {
    SessionNames names;
    for (const Station &s : m_state->stationsProvider()->items())
        names.stations.insert(s.id, s.name);
    for (const Cashier &c : m_state->cashiersProvider()->items())
        names.cashiers.insert(c.id, c.name);
    const auto &members = m_state->membersByIdProvider()->map();
    for (auto it = members.begin(); it != members.end(); ++it)
        names.members.insert(it.key(), it->name);
    m_sessions.setNames(std::move(names));
    m_cashiers.setRows(cashierRows(m_summary.byCashier, m_state->cashiersProvider()->items()));
}

void ReportsPageModel::rebuildRows() {
    if (!m_l10n) return;
    m_methods.setRows(methodRows(*m_l10n, m_summary.byMethod));
    m_kinds.setRows(kindRows(*m_l10n, m_summary.revenueByKind));
    m_products.setRows(topProductRows(m_summary.productSales));
    // `state` is a writable property and may be null here; the cashiers then go unnamed.
    m_cashiers.setRows(cashierRows(
        m_summary.byCashier, m_state ? m_state->cashiersProvider()->items() : QList<Cashier>()));
}

QString ReportsPageModel::revenueText() const {
    return money(m_summary.revenue);
}

QString ReportsPageModel::sessionsText() const {
    return QString::number(m_summary.sessionCount);
}

QString ReportsPageModel::averageDurationText() const {
    // The leading :: picks the free function of report_rows, as the plain name would find this
    // method.
    return m_l10n ? ::averageDurationText(*m_l10n, m_summary.averageMinutes) : QString();
}

QString ReportsPageModel::ordersText() const {
    return money(m_summary.orderRevenue);
}

QString ReportsPageModel::packagesText() const {
    return money(m_summary.packageSales);
}

// Built from the same buckets in the same order as bucketLabels, so equal positions belong
// together.
QList<qreal> ReportsPageModel::bucketValues() const {
    QList<qreal> values;
    for (const ReportBucket &b : m_summary.buckets) values.append(b.value);
    return values;
}

QStringList ReportsPageModel::bucketLabels() const {
    QStringList labels;
    for (const ReportBucket &b : m_summary.buckets) labels.append(b.label);
    return labels;
}
