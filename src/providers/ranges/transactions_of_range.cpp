#include "providers/ranges/transactions_of_range.h"

TransactionsOfRange::TransactionsOfRange(RangeHolder &range, AppRepository &repository,
                                         qint64 pageSize, QObject *parent)
    : RangeList(
          range,
          [this](const DateRangeSelection &range) {
              return [repo = &m_repository, range, search = m_search](qint64 limit) {
                  return repo->watchTransactions(range.from(), range.to(), limit, search);
              };
          },
          pageSize, parent),
      m_repository(repository) {
    remake();
}

void TransactionsOfRange::setSearch(const TransactionSearch &search) {
    // An unchanged search keeps the loaded pages and the running queries.
    if (search == m_search) return;
    m_search = search;
    remake();
}

void TransactionsOfRange::remade(const DateRangeSelection &range) {
    disconnect(m_followingTotals);
    m_totalsQuery = m_repository.watchTransactionTotals(range.from(), range.to(), m_search);
    m_followingTotals = connect(m_totalsQuery.get(), &LiveQueryBase::updated, this,
                                &TransactionsOfRange::refreshTotals);
    refreshTotals();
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
