#include "ui/members/member_history.h"

#include "data/session_bill.h"
#include "l10n/app_localizations.h"
#include "l10n/elapsed_text.h"
#include "l10n/sentence.h"
#include "util/formatting.h"

namespace {
// Two parts of a row's line, each keeping its own direction.
QString joined(const AppLocalizations &l10n, const QString &first, const QString &second) {
    return sentence(QStringLiteral("%1  ·  %2"), {first, second}, l10n.isRightToLeft());
}
}  // namespace

// The tone follows the kind alone, while the sign shown comes from the amount in ledgerAmount(); a
// new kind needs its tone chosen here.
LedgerKindLook ledgerKindLook(WalletTxnKind kind) {
    const QString in = QStringLiteral("success");
    const QString out = QStringLiteral("danger");
    switch (kind) {
        case WalletTxnKind::topup:
            return {"txnTopup", QStringLiteral("\ueb86"), in};  // add_card
        case WalletTxnKind::deduct:
            return {"txnDeduct", QStringLiteral("\ue15d"), out};  // remove_circle_outline
        case WalletTxnKind::campaign:
            return {"txnCampaign", QStringLiteral("\ue8f6"), in};  // card_giftcard
        case WalletTxnKind::sessionCharge:
            return {"txnSessionCharge", QStringLiteral("\uf17e"), out};  // point_of_sale
        case WalletTxnKind::prepaid:
            return {"txnPrepaid", QStringLiteral("\ue8b5"), out};  // schedule
    }
    // A kind without a case above is shown as a top-up.
    return {"txnTopup", QStringLiteral("\ueb86"), in};
}

QString ledgerTitle(const AppLocalizations &l10n, const WalletTransaction &row) {
    const QString label = l10n.text(ledgerKindLook(row.kind).labelKey);
    return row.description.isEmpty() ? label : joined(l10n, label, row.description);
}

QString ledgerSubtitle(const AppLocalizations &l10n, const WalletTransaction &row) {
    const QString at = formatDateTime(row.createdAt);
    if (!row.balanceAfter) return at;
    return joined(l10n, at, l10n.labelled(l10n.text("txnBalanceAfter"), money(*row.balanceAfter)));
}

// Zero counts as incoming: 0 and 5 get a plus sign, -5 gets none added.
QString ledgerAmount(double amount) {
    // money() carries the minus sign of a negative amount itself.
    return amount >= 0 ? QStringLiteral("+") + money(amount) : money(amount);
}

// A station id missing from the map, for instance before the names have been set, shows as a dash.
QString memberSessionTitle(const Session &session, const QHash<QString, QString> &stationNames) {
    return stationNames.value(session.stationId, QStringLiteral("—"));
}

QString memberSessionSubtitle(const AppLocalizations &l10n, const Session &session) {
    const QString started =
        l10n.labelled(l10n.text("labelStarted"), formatDateTime(session.startedAt));
    if (!session.endedAt) return started;
    const QString paid = joined(
        l10n, started, l10n.labelled(l10n.text("labelPaid"), formatDateTime(*session.endedAt)));
    // The time played: a pause is no play, and a clock set back can store an end before the
    // start.
    const QString played = elapsedText(l10n, playedLength(session));
    return joined(l10n, paid, l10n.labelled(l10n.text("labelDuration"), played));
}

void HistoryRowsModel::setLocalizations(const AppLocalizations *l10n) {
    m_l10n = l10n;
    refreshTexts();
}

void HistoryRowsModel::refreshTexts() {
    // With no rows the last index would be row -1, so nothing is sent.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

// Without a source, or with one that is not a LiveListModelBase, the cast gives null and the
// answer is false; loadMore() then does nothing.
bool HistoryRowsModel::hasMore() const {
    const auto *source = qobject_cast<const LiveListModelBase *>(sourceModel());
    return source && source->hasMore();
}

void HistoryRowsModel::loadMore() {
    if (auto *source = qobject_cast<LiveListModelBase *>(sourceModel())) source->loadMore();
}

void HistoryRowsModel::setSourceModel(QAbstractItemModel *source) {
    // Must come before the base call, while sourceModel() is still the old model. Otherwise the
    // old list's count signals would keep arriving here, and setting the same source twice would
    // connect them twice.
    if (sourceModel()) disconnect(sourceModel(), nullptr, this, nullptr);
    // The old values are read before the swap because a new source sends no change signal for the
    // difference. Going from 20 rows to no source emits countChanged; going from 20 rows to
    // another 20 does not.
    const int before = rowCount();
    const bool moreBefore = hasMore();
    QIdentityProxyModel::setSourceModel(source);
    if (auto *live = qobject_cast<LiveListModelBase *>(source)) {
        connect(live, &LiveListModelBase::countChanged, this, &HistoryRowsModel::countChanged);
        connect(live, &LiveListModelBase::hasMoreChanged, this, &HistoryRowsModel::hasMoreChanged);
    }
    if (rowCount() != before) emit countChanged();
    if (hasMore() != moreBefore) emit hasMoreChanged();
}

QVariant LedgerRowsModel::data(const QModelIndex &index, int role) const {
    // Roles below TitleRole belong to the source and pass through the proxy; those from TitleRole
    // on are worked out here.
    if (role < TitleRole) return QIdentityProxyModel::data(index, role);
    const auto *source = qobject_cast<const WalletTransactionsModel *>(sourceModel());
    // Rejects an invalid, foreign or out-of-range index before its row is used in items().at().
    if (!source || !checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const WalletTransaction &row = source->items().at(index.row());
    switch (role) {
        case TitleRole:
            return m_l10n ? ledgerTitle(*m_l10n, row) : QString();
        case SubtitleRole:
            return m_l10n ? ledgerSubtitle(*m_l10n, row) : QString();
        case AmountTextRole:
            return ledgerAmount(row.amount);
        case IconRole:
            return ledgerKindLook(row.kind).icon;
        case ToneRole:
            return ledgerKindLook(row.kind).tone;
        case CreditRole:
            // Uses the same test as ledgerAmount(), so a row marked as credit is one shown with a
            // plus sign.
            return row.amount >= 0;
        default:
            return {};
    }
}

QHash<int, QByteArray> LedgerRowsModel::roleNames() const {
    return {{TitleRole, "title"}, {SubtitleRole, "subtitle"}, {AmountTextRole, "amountText"},
            {IconRole, "icon"},   {ToneRole, "tone"},         {CreditRole, "credit"}};
}

void MemberSessionRowsModel::setStationNames(QHash<QString, QString> names) {
    // An equal map is dropped, which spares the views a redraw of all rows.
    if (names == m_stationNames) return;
    m_stationNames = std::move(names);
    refreshTexts();
}

QVariant MemberSessionRowsModel::data(const QModelIndex &index, int role) const {
    // This is also how "sessionId" reaches the source: SessionsModel::IdRole has to stay below
    // TitleRole, or the switch would answer it with an empty value.
    if (role < TitleRole) return QIdentityProxyModel::data(index, role);
    const auto *source = qobject_cast<const SessionsModel *>(sourceModel());
    if (!source || !checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const Session &session = source->items().at(index.row());
    switch (role) {
        case TitleRole:
            return memberSessionTitle(session, m_stationNames);
        case SubtitleRole:
            return m_l10n ? memberSessionSubtitle(*m_l10n, session) : QString();
        case AmountTextRole:
            // A session that has no total yet shows an amount of zero.
            return money(session.totalCost.value_or(0.0));
        case ActiveRole:
            return session.status == SessionStatus::active;
        default:
            return {};
    }
}

QHash<int, QByteArray> MemberSessionRowsModel::roleNames() const {
    // These names replace the source's own, so a source role that a delegate needs must be listed
    // here, as IdRole is.
    return {{TitleRole, "title"},
            {SubtitleRole, "subtitle"},
            {AmountTextRole, "amountText"},
            {ActiveRole, "active"},
            {SessionsModel::IdRole, "sessionId"}};
}
