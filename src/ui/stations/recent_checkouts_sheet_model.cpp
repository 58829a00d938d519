#include "ui/stations/recent_checkouts_sheet_model.h"

#include "l10n/app_localizations.h"
#include "l10n/payment_method_label.h"
#include "util/formatting.h"

#include <QTime>

#include <algorithm>
#include <utility>

namespace {

const QString kNone = QStringLiteral("—");

QString timeOfDay(const QDateTime &at) {
    return at.toLocalTime().toString(u"HH:mm"_qs);
}

}  // namespace

CheckoutRow CheckoutRow::of(const RecentCheckout &checkout, const QDateTime &now,
                            const AppLocalizations &l10n) {
    CheckoutRow row;
    row.sessionId = checkout.id;
    const bool today = checkout.endedAt.toLocalTime().date() == now.toLocalTime().date();
    row.time = today ? timeOfDay(checkout.endedAt) : formatDateTime(checkout.endedAt);
    row.station = checkout.stationName.isEmpty() ? kNone : checkout.stationName;
    if (!checkout.memberName)
        row.member = l10n.text("walkIn");
    else
        row.member = checkout.memberName->isEmpty() ? kNone : *checkout.memberName;
    row.amount = money(checkout.total);
    row.payment = l10n.text(paymentMethodKey(checkout.paymentMethod));
    return row;
}

QVariant CheckoutRowsModel::rowData(const CheckoutRow &row, int role) const {
    switch (role) {
        case SessionIdRole:
            return row.sessionId;
        case TimeRole:
            return row.time;
        case StationRole:
            return row.station;
        case MemberRole:
            return row.member;
        case AmountRole:
            return row.amount;
        case PaymentRole:
            return row.payment;
        default:
            return {};
    }
}

RecentCheckoutsSheetModel::RecentCheckoutsSheetModel(QObject *parent) : QObject(parent) {}

RecentCheckoutsSheetModel::~RecentCheckoutsSheetModel() = default;

void RecentCheckoutsSheetModel::start() {
    if (m_started || !m_repository || !m_activeShift || !m_clock || !m_language) return;
    m_started = true;
    connect(m_activeShift, &ActiveShiftValue::valueChanged, this,
            &RecentCheckoutsSheetModel::follow);
    connect(m_language, &LanguageManager::languageChanged, this,
            &RecentCheckoutsSheetModel::refreshRows);
    follow();
}

void RecentCheckoutsSheetModel::follow() {
    const QDateTime now = m_clock->now();
    QDateTime since(now.toLocalTime().date(), QTime(0, 0));
    if (const auto &shift = m_activeShift->value()) since = std::min(since, shift->openedAt);
    if (m_checkouts && since == m_since) return;
    m_since = since;
    AppRepository *repository = m_repository;
    auto checkouts = std::make_unique<RecentCheckoutsModel>(
        [repository, since](qint64 limit) {
            return repository->watchRecentCheckouts(since, limit);
        },
        kPage);
    connect(checkouts.get(), &QAbstractItemModel::modelReset, this,
            &RecentCheckoutsSheetModel::refreshRows);
    connect(checkouts.get(), &QAbstractItemModel::rowsInserted, this,
            &RecentCheckoutsSheetModel::refreshRows);
    connect(checkouts.get(), &QAbstractItemModel::dataChanged, this,
            &RecentCheckoutsSheetModel::refreshRows);
    connect(checkouts.get(), &LiveListModelBase::statusChanged, this,
            &RecentCheckoutsSheetModel::changed);
    // The old list may still be telling of its rows; it goes once it is done.
    if (m_checkouts) m_checkouts.release()->deleteLater();
    m_checkouts = std::move(checkouts);
    refreshRows();
}

void RecentCheckoutsSheetModel::refreshRows() {
    if (!m_checkouts) return;
    const AppLocalizations l10n = lookupAppLocalizations(m_language->language());
    const QDateTime now = m_clock->now();
    QList<CheckoutRow> rows;
    for (const RecentCheckout &checkout : m_checkouts->items())
        rows.append(CheckoutRow::of(checkout, now, l10n));
    m_rows.setRows(std::move(rows));
    emit changed();
}

bool RecentCheckoutsSheetModel::loading() const {
    return !m_checkouts || m_checkouts->status() == LiveStatus::Loading;
}

QString RecentCheckoutsSheetModel::sinceText() const {
    if (!m_since.isValid() || !m_language) return {};
    const AppLocalizations l10n = lookupAppLocalizations(m_language->language());
    const bool today = m_since.toLocalTime().date() == m_clock->now().toLocalTime().date();
    // The time keeps its own direction inside a right-to-left sentence.
    const QString at = today ? timeOfDay(m_since) : formatDateTime(m_since);
    return l10n.text("recentCheckoutsSince", {isolated(at)});
}

void RecentCheckoutsSheetModel::loadMore() {
    if (m_checkouts) m_checkouts->loadMore();
}
