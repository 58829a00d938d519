#include "ui/transactions/transactions_page_model.h"

#include "l10n/log_type_label.h"
#include "util/csv_export.h"
#include "util/error_report.h"
#include "util/formatting.h"
#include "util/when_done.h"

#include <QHash>
#include <QtConcurrent/QtConcurrentRun>

namespace {
const QString kComponent = QStringLiteral("transactions");
const QString kFilePrefix = QStringLiteral("parlorbox_transactions");
const QString kDownloadDoneIcon = QStringLiteral("\uf091");  // download_done
const QString kInfoIcon = QStringLiteral("\ue88e");          // info
// The amount's place, counted from 0, in transactionCsvHeader() and transactionCsvRow(); a change
// to their column order must be made here too.
constexpr int kAmountColumn = 3;
}  // namespace

// Leaves m_state null: QML sets it as a required property, and componentComplete() then calls
// start().
TransactionsPageModel::TransactionsPageModel(QObject *parent)
    : QObject(parent), m_exportFolder(exportsFolder()) {}

TransactionsPageModel::~TransactionsPageModel() {
    // The views let go of the rows before the list underneath may go.
    m_rows.setSourceModel(nullptr);
}

void TransactionsPageModel::start() {
    if (m_started) return;
    m_started = true;
    LanguageManager *language = m_language;
    m_l10n.emplace(lookupAppLocalizations(language->language()));
    m_rows.setLocalizations(&*m_l10n);
    connect(language, &LanguageManager::languageChanged, this, [this, language] {
        m_l10n.emplace(lookupAppLocalizations(language->language()));
        m_rows.setLocalizations(&*m_l10n);
        // The labels a search finds are those of the language shown.
        applySearch();
        emit totalsChanged();
    });
    connect(m_currency, &CurrencySetting::valueChanged, this, [this] {
        m_rows.refreshTexts();
        emit totalsChanged();
    });
    connect(m_transactions, &TransactionsOfRange::modelChanged, this,
            &TransactionsPageModel::followModel);
    connect(m_transactions, &TransactionsOfRange::totalsChanged, this,
            &TransactionsPageModel::totalsChanged);
    applySearch();
    followModel();
    emit totalsChanged();
}

void TransactionsPageModel::setQuery(const QString &query) {
    // The untrimmed texts are compared: going from "wal" to "wal " emits queryChanged, though the
    // provider receives the same trimmed text again.
    if (query == m_query) return;
    m_query = query;
    emit queryChanged();
    applySearch();
}

void TransactionsPageModel::applySearch() {
    if (!m_started) return;
    m_transactions->setSearch({m_query.trimmed(), transactionTypesLabelled(*m_l10n, m_query)});
}

void TransactionsPageModel::followModel() {
    ActivityLogsModel *model = m_transactions->model();
    if (m_rows.sourceModel()) disconnect(m_rows.sourceModel(), nullptr, this, nullptr);
    m_rows.setSourceModel(model);
    connect(model, &LiveListModelBase::statusChanged, this, &TransactionsPageModel::statusChanged);
    connect(model, &LiveListModelBase::countChanged, this, &TransactionsPageModel::statusChanged);
    emit statusChanged();
}

bool TransactionsPageModel::loading() const {
    const ActivityLogsModel *model = m_started ? m_transactions->model() : nullptr;
    return !model || model->status() == LiveStatus::Loading;
}

QString TransactionsPageModel::errorMessage() const {
    const ActivityLogsModel *model = m_started ? m_transactions->model() : nullptr;
    return model && model->status() == LiveStatus::Error ? model->errorMessage() : QString();
}

bool TransactionsPageModel::empty() const {
    const ActivityLogsModel *model = m_started ? m_transactions->model() : nullptr;
    return model && model->status() == LiveStatus::Ready && model->count() == 0;
}

QString TransactionsPageModel::countText() const {
    if (!m_started) return QString();
    return QString::number(m_transactions->totals().count);
}

QString TransactionsPageModel::totalText() const {
    if (!m_started) return QString();
    return m_l10n->labelled(m_l10n->text("moneyTaken"),
                            money(m_transactions->totals().taken.all.total));
}

QString TransactionsPageModel::takenByMethodText() const {
    if (!m_started) return QString();
    return takenByMethod(*m_l10n, m_transactions->totals().taken.all);
}

void TransactionsPageModel::setExporting(bool exporting) {
    if (exporting == m_exporting) return;
    m_exporting = exporting;
    emit exportingChanged();
}

QUrl TransactionsPageModel::startExport() {
    if (!m_started || m_exporting) return {};
    if (empty()) {
        emit toastRequested(m_l10n->text("reportNoData"), kInfoIcon);
        return {};
    }
    return proposedExport(m_exportFolder, csvFileName(kFilePrefix, m_clock->now()));
}

void TransactionsPageModel::exportCsv(const QUrl &file) {
    if (!m_started || m_exporting) return;
    setExporting(true);
    m_exportPath = file.isEmpty() ? QString() : file.toLocalFile();
    const TransactionsOfRange *transactions = m_transactions;
    const DateRangeSelection range = transactions->range().value();
    // One read of every match: the list may have loaded only its first page.
    QFuture<QList<ActivityLog>> read =
        m_repository->findTransactions(range.from(), range.to(), transactions->search());
    whenDone(this, std::move(read), [this](QFuture<QList<ActivityLog>> done) {
        if (!succeeded(kComponent, done)) {
            setExporting(false);
            return;
        }
        const QList<ActivityLog> entries = done.result();
        if (entries.isEmpty()) {
            setExporting(false);
            emit toastRequested(m_l10n->text("reportNoData"), kInfoIcon);
            return;
        }
        // A range of years holds many thousand rows: they are put into text off this thread.
        QHash<LogType, QString> labels;
        for (const ActivityLog &entry : entries) {
            if (!labels.contains(entry.type))
                labels.insert(entry.type, logTypeLabel(*m_l10n, entry.type));
        }
        QFuture<QString> csv = QtConcurrent::run(
            [header = transactionCsvHeader(*m_l10n), labels = std::move(labels), entries,
             summary = moneyTakenCsvRows(*m_l10n, m_transactions->totals().taken)] {
                QList<QStringList> rows;
                rows.reserve(entries.size() + summary.size());
                for (const ActivityLog &entry : entries)
                    rows.append(transactionCsvRow(labels.value(entry.type), entry));
                rows += summary;
                return buildCsv(header, rows, {kAmountColumn});
            });
        whenDone(this, std::move(csv), [this](QFuture<QString> built) {
            setExporting(false);
            if (succeeded(kComponent, built)) writeCsv(built.result());
        });
    });
}

void TransactionsPageModel::writeCsv(const QString &csv) {
    // Written here rather than on the pool: opening the file talks to the desktop, which
    // belongs to this thread.
    QString path;
    try {
        if (m_exportPath.isEmpty()) {
            path = saveAndOpenCsv(kFilePrefix, csv, m_clock->now(), m_exportFolder);
        } else {
            path = m_exportPath;
            saveCsvAs(path, csv);
        }
    } catch (...) {
        reportError(kComponent, std::current_exception());
        return;
    }
    emit toastRequested(m_l10n->text("exportSaved", {path}), kDownloadDoneIcon);
    emit exported(path);
}
