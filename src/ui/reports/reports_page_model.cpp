#include "ui/reports/reports_page_model.h"

#include "util/formatting.h"

void ReportsPageModel::start() {
    if (m_started) return;
    m_started = true;
    followLanguage();

    // Names may change while the page is open (a station renamed, a cashier deleted).
    const auto watchNames = [this](QAbstractItemModel *names) {
        connect(names, &QAbstractItemModel::modelReset, this, &ReportsPageModel::refreshNames);
        connect(names, &QAbstractItemModel::rowsInserted, this, &ReportsPageModel::refreshNames);
        connect(names, &QAbstractItemModel::rowsRemoved, this, &ReportsPageModel::refreshNames);
        connect(names, &QAbstractItemModel::dataChanged, this, &ReportsPageModel::refreshNames);
    };
    watchNames(m_stationList);
    watchNames(m_cashierList);
    connect(m_membersById, &MembersById::changed, this, &ReportsPageModel::refreshNames);
    refreshNames();

    ReportSummaryValue *summary = m_summaryValue;
    connect(summary, &LiveValue::valueChanged, this,
            [this, summary] { setSummary(summary->value()); });
    setSummary(summary->value());
    // A new range brings a new list of sessions.
    SessionsOfRange *sessions = m_sessionsOfRange;
    connect(sessions, &SessionsOfRange::modelChanged, this,
            [this, sessions] { m_sessions.setSessions(sessions->model()); });
    m_sessions.setSessions(sessions->model());
}

void ReportsPageModel::followLanguage() {
    LanguageManager *language = m_language;
    connect(language, &LanguageManager::languageChanged, this, [this, language] {
        m_l10n.emplace(lookupAppLocalizations(language->language()));
        m_sessions.setLocalizations(&*m_l10n);
        rebuildRows();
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

void ReportsPageModel::refreshNames() {
    SessionNames names;
    for (const Station &s : m_stationList->items()) names.stations.insert(s.id, s.name);
    for (const Cashier &c : m_cashierList->items()) names.cashiers.insert(c.id, c.name);
    const auto &members = m_membersById->map();
    for (auto it = members.begin(); it != members.end(); ++it)
        names.members.insert(it.key(), it->name);
    m_sessions.setNames(std::move(names));
    m_cashiers.setRows(cashierRows(m_summary.byCashier, m_cashierList->items()));
}

void ReportsPageModel::rebuildRows() {
    if (!m_l10n) return;
    m_methods.setRows(methodRows(*m_l10n, m_summary.byMethod, m_summary.sales));
    m_moneyTaken.setRows(moneyTakenRows(*m_l10n, m_summary.taken));
    m_kinds.setRows(kindRows(*m_l10n, m_summary.revenueByKind));
    m_products.setRows(topProductRows(m_summary.productSales));
    m_cashiers.setRows(cashierRows(m_summary.byCashier,
                                   m_cashierList ? m_cashierList->items() : QList<Cashier>()));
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

QString ReportsPageModel::moneyTakenText() const {
    return money(m_summary.taken.all.total);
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
