#include "ui/reports/recent_sessions_model.h"

#include "data/session_bill.h"
#include "domain/bill.h"
#include "l10n/app_localizations.h"
#include "l10n/elapsed_text.h"
#include "l10n/payment_method_label.h"
#include "providers/models/sessions_model.h"
#include "util/formatting.h"

namespace {

const QString kNone = QStringLiteral("—");

QString nameIn(const QHash<QString, QString> &names, const QString &id) {
    // An id without a known name shows the dash instead of an empty cell.
    return names.value(id, kNone);
}

}  // namespace

SessionRowTexts sessionRowTexts(const AppLocalizations &l10n, const Session &session,
                                const SessionNames &names) {
    SessionRowTexts texts;
    texts.station = nameIn(names.stations, session.stationId);
    texts.member =
        session.memberId ? nameIn(names.members, *session.memberId) : l10n.text("walkIn");
    texts.cashier = session.cashierId ? nameIn(names.cashiers, *session.cashierId) : kNone;
    if (session.endedAt) {
        // The time played, not start to end: a pause is no play, and a clock set back can
        // store an end before the start.
        texts.duration = elapsedText(l10n, playedLength(session));
        texts.date = formatDateTime(*session.endedAt);
    } else {
        texts.duration = kNone;
        texts.date = kNone;
    }
    texts.payment =
        session.paymentMethod ? l10n.text(paymentMethodKey(*session.paymentMethod)) : kNone;
    texts.total = money(session.totalCost.value_or(0.0));
    return texts;
}

RecentSessionsModel::RecentSessionsModel(QObject *parent) : QIdentityProxyModel(parent) {
    connect(this, &QAbstractItemModel::rowsInserted, this, &RecentSessionsModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &RecentSessionsModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &RecentSessionsModel::countChanged);
}

void RecentSessionsModel::setSessions(SessionsModel *sessions) {
    if (sessions == m_sessions) return;
    // Set before the source model, because setSourceModel() resets the proxy and views may then
    // ask for data(), which reads m_sessions.
    m_sessions = sessions;
    setSourceModel(sessions);
}

void RecentSessionsModel::setNames(SessionNames names) {
    m_names = std::move(names);
    textsChanged();
}

void RecentSessionsModel::setLocalizations(const AppLocalizations *l10n) {
    // Only the pointer is kept: the localisations must stay alive until another pointer is set.
    // Null is allowed and gives empty texts.
    m_l10n = l10n;
    textsChanged();
}

void RecentSessionsModel::textsChanged() {
    // Naming no roles marks them all as changed. With no rows the last index would be invalid,
    // hence the check.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

SessionRowTexts RecentSessionsModel::texts(int row) const {
    // A default SessionRowTexts stands for any row that cannot be resolved, so callers need no
    // check of their own.
    if (!m_sessions || !m_l10n || row < 0 || row >= m_sessions->items().size()) return {};
    return sessionRowTexts(*m_l10n, m_sessions->items().at(row), m_names);
}

void RecentSessionsModel::loadMore() {
    if (m_sessions) m_sessions->loadMore();
}

QVariant RecentSessionsModel::data(const QModelIndex &index, int role) const {
    // Lower roles go to the source model. SessionsModel::IdRole has no case below, so it must be
    // numbered under StationRole to deliver sessionId.
    if (role < StationRole) return QIdentityProxyModel::data(index, role);
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    // Builds all texts of the row for each role asked, so work added to sessionRowTexts() is
    // repeated for every cell.
    const SessionRowTexts t = texts(index.row());
    switch (role) {
        case StationRole:
            return t.station;
        case MemberRole:
            return t.member;
        case CashierRole:
            return t.cashier;
        case DurationRole:
            return t.duration;
        case PaymentRole:
            return t.payment;
        case DateRole:
            return t.date;
        case TotalRole:
            return t.total;
        default:
            return {};
    }
}

QHash<int, QByteArray> RecentSessionsModel::roleNames() const {
    return {{StationRole, "station"}, {MemberRole, "member"},
            {CashierRole, "cashier"}, {DurationRole, "duration"},
            {PaymentRole, "payment"}, {DateRole, "date"},
            {TotalRole, "total"},     {SessionsModel::IdRole, "sessionId"}};
}
