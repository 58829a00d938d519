/*
 * Keeps a paged transaction list and its totals in step with one range and one search. A change of
 * either runs remake(), which replaces the list and the totals query together; later updates of
 * that query reach refreshTotals().
 */
#include "providers/ranges/transactions_of_range.h"

#include <utility>

TransactionsOfRange::TransactionsOfRange(RangeHolder &range, AppRepository &repository,
                                         qint64 pageSize, QObject *parent)
    : QObject(parent), m_range(range), m_repository(repository), m_pageSize(pageSize) {
    connect(&range, &RangeHolder::valueChanged, this, &TransactionsOfRange::remake);
    remake();
}

TransactionsOfRange::~TransactionsOfRange() = default;

void TransactionsOfRange::setSearch(const TransactionSearch &search) {
    // An unchanged search keeps the loaded pages and the running queries.
    if (search == m_search) return;
    m_search = search;
    remake();
}

void TransactionsOfRange::remake() {
    const DateRangeSelection range = m_range.value();
    // The lambda holds copies of the range and search, so a later call with a larger limit still
    // asks for the same rows even if the members have changed.
    auto model = std::make_unique<ActivityLogsModel>(
        [repo = &m_repository, range, search = m_search](qint64 limit) {
            return repo->watchTransactions(range.from(), range.to(), limit, search);
        },
        m_pageSize);
    std::unique_ptr<ActivityLogsModel> old = std::exchange(m_model, std::move(model));

    // Without this, an update from the previous query would still run refreshTotals(), which reads
    // only the current one.
    disconnect(m_followingTotals);
    m_totalsQuery = m_repository.watchTransactionTotals(range.from(), range.to(), m_search);
    m_followingTotals = connect(m_totalsQuery.get(), &LiveQueryBase::updated, this,
                                &TransactionsOfRange::refreshTotals);
    // Takes over the new query's state at once instead of waiting for its first update.
    refreshTotals();

    // There is no old list only on the constructor's call, when nobody can be connected to the
    // signal yet.
    if (old) {
        emit modelChanged();
        // Views may still be telling of the old list; it goes once they are done.
        old.release()->deleteLater();
    }
}

void TransactionsOfRange::refreshTotals() {
    // The last figures stay until the new ones arrive, so typing a search does not flash 0.
    const bool ready = m_totalsQuery->state() == LiveQueryBase::State::ready;
    const bool failed = m_totalsQuery->state() == LiveQueryBase::State::failed;
    TransactionTotals latest = m_totals;
    if (ready) latest = m_totalsQuery->value().value_or(TransactionTotals{});
    if (failed) latest = {};
    // Runs before the early return because the status can change while the figures stay equal, as
    // when loading ends with the same totals.
    const bool statusChanged = m_totalsStatus.update(*m_totalsQuery);
    if (latest == m_totals && !statusChanged) return;
    m_totals = latest;
    emit totalsChanged();
}
