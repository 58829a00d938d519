#include "ui/logs/log_page_model.h"

#include "util/csv_export.h"
#include "util/error_report.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

void LogPageModel::componentComplete() {
    start();
    // Queued, so it runs after the page's first build; dropped if the page went meanwhile.
    QMetaObject::invokeMethod(
        this, [this] { m_range->choosePreset(u"today"_s); }, Qt::QueuedConnection);
}

void LogPageModel::start() {
    if (m_started) return;
    m_started = true;
    LanguageManager *language = m_language;
    connect(language, &LanguageManager::languageChanged, this, [this, language] {
        m_l10n.emplace(lookupAppLocalizations(language->language()));
        m_rows.setLocalizations(&*m_l10n);
        refilter();  // a search may match other labels now
        emit textsChanged();
    });
    m_l10n.emplace(lookupAppLocalizations(language->language()));
    m_rows.setLocalizations(&*m_l10n);
    connect(m_currency, &CurrencySetting::valueChanged, &m_rows, &LogRowsModel::refreshTexts);
    // A cashier added, renamed or removed names the entries anew.
    connect(m_cashiers, &QAbstractItemModel::modelReset, this, &LogPageModel::nameCashiers);
    connect(m_cashiers, &QAbstractItemModel::dataChanged, this, &LogPageModel::nameCashiers);
    connect(m_cashiers, &QAbstractItemModel::rowsInserted, this, &LogPageModel::nameCashiers);
    connect(m_cashiers, &QAbstractItemModel::rowsRemoved, this, &LogPageModel::nameCashiers);
    nameCashiers();
    connect(m_logs, &LogsOfRange::modelChanged, this, &LogPageModel::followList);
    followList();
    emit textsChanged();  // QML read the texts before there was a language
}

void LogPageModel::followList() {
    for (const QMetaObject::Connection &c : std::as_const(m_following)) disconnect(c);
    m_following.clear();
    m_list = m_logs->model();
    if (m_list) {
        const auto onRows = [this] { refilter(); };
        m_following = {
            connect(m_list, &QAbstractItemModel::modelReset, this, onRows),
            connect(m_list, &QAbstractItemModel::dataChanged, this, onRows),
            connect(m_list, &QAbstractItemModel::rowsInserted, this, onRows),
            connect(m_list, &QAbstractItemModel::rowsRemoved, this, onRows),
            connect(m_list, &LiveListModelBase::statusChanged, this, &LogPageModel::statusChanged),
        };
    }
    refilter();
    emit statusChanged();
}

void LogPageModel::refilter() {
    if (!m_l10n) return;
    // With no list the rows are emptied, so entries of a previous list do not linger.
    m_rows.setEntries(m_list ? filterLogs(m_list->items(), m_group, m_query, *m_l10n)
                             : QList<ActivityLog>());
}

void LogPageModel::nameCashiers() {
    CashierNames names;
    for (const Cashier &cashier : m_cashiers->items()) names.insert(cashier.id, cashier.name);
    m_rows.setCashierNames(std::move(names));
}

QString LogPageModel::group() const {
    for (const LogGroupEntry &entry : logGroups()) {
        if (entry.group == m_group) return QString::fromLatin1(entry.value);
    }
    return u"all"_s;
}

void LogPageModel::setGroup(const QString &group) {
    // An unknown name falls back to all groups, and is ignored silently if that is already the
    // choice.
    const LogGroup value = logGroupNamed(group).value_or(LogGroup::all);
    if (value == m_group) return;
    m_group = value;
    emit groupChanged();
    refilter();
}

void LogPageModel::setQuery(const QString &query) {
    if (query == m_query) return;
    m_query = query;
    emit queryChanged();
    refilter();
}

QVariantList LogPageModel::groups() const {
    QVariantList list;
    // Empty until a language is loaded; textsChanged then announces that the labels are available.
    if (!m_l10n) return list;
    for (const LogGroupEntry &entry : logGroups()) {
        list.append(QVariantMap{{u"value"_s, QString::fromLatin1(entry.value)},
                                {u"label"_s, m_l10n->text(entry.labelKey)}});
    }
    return list;
}

bool LogPageModel::loading() const {
    return m_list && m_list->status() == LiveStatus::Loading;
}

QString LogPageModel::errorText() const {
    return m_list && m_list->status() == LiveStatus::Error ? m_list->errorMessage() : QString();
}

QUrl LogPageModel::startExport() {
    if (!m_started || !m_l10n) return {};
    if (m_rows.entries().isEmpty()) {
        emit notice(m_l10n->text("logEmpty"), QString());
        return {};
    }
    return proposedExport(m_exportFolder.isEmpty() ? exportsFolder() : m_exportFolder,
                          csvFileName(u"parlorbox_logs"_s, m_clock->now()));
}

QString LogPageModel::exportCsv(const QUrl &file) {
    if (!m_started || !m_l10n) return {};
    const QList<ActivityLog> &entries = m_rows.entries();
    if (entries.isEmpty()) {
        emit notice(m_l10n->text("logEmpty"), QString());
        return {};
    }
    const QString csv =
        buildCsv(logCsvHeader(*m_l10n), logCsvRows(entries, m_rows.cashierNames(), *m_l10n),
                 {kLogCsvAmountColumn});
    QString path;
    try {
        if (file.isEmpty()) {
            path = saveAndOpenCsv(u"parlorbox_logs"_s, csv, m_clock->now(),
                                  m_exportFolder.isEmpty() ? exportsFolder() : m_exportFolder);
        } else {
            path = file.toLocalFile();
            saveCsvAs(path, csv);
        }
    } catch (...) {
        reportError(u"log_page"_s, std::current_exception());
        return {};
    }
    emit notice(m_l10n->text("exportSaved", {path}), u"\uf091"_s);  // download_done
    return path;
}
