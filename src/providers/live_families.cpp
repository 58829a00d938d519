#include "providers/live_families.h"

LiveFamilies::LiveFamilies(std::shared_ptr<AppDatabase> database, AppRepository &repository,
                           QObject *parent)
    : QObject(parent), m_database(std::move(database)), m_repository(&repository) {
    Q_ASSERT(m_database);
}

std::shared_ptr<SessionValue> LiveFamilies::sessionProvider(const QString &sessionId) {
    return m_sessions.get(sessionId, m_database, [&] {
        return std::make_unique<SessionValue>(m_repository->watchSession(sessionId));
    });
}

std::shared_ptr<OrderItemsModel> LiveFamilies::orderItemsProvider(const QString &sessionId) {
    return m_orderItems.get(sessionId, m_database, [&] {
        return std::make_unique<OrderItemsModel>(m_repository->watchOrderItems(sessionId));
    });
}

std::shared_ptr<SessionsModel> LiveFamilies::memberSessionsProvider(const QString &memberId) {
    return m_memberSessions.get(memberId, m_database, [&] {
        return std::make_unique<SessionsModel>(
            [repo = m_repository, memberId](qint64 limit) -> Live<QList<Session>> {
                return repo ? repo->watchMemberSessions(memberId, limit) : nullptr;
            },
            kMemberHistoryPage);
    });
}

std::shared_ptr<WalletTransactionsModel> LiveFamilies::walletTransactionsProvider(
    const QString &memberId) {
    return m_walletTransactions.get(memberId, m_database, [&] {
        return std::make_unique<WalletTransactionsModel>(
            [repo = m_repository, memberId](qint64 limit) -> Live<QList<WalletTransaction>> {
                return repo ? repo->watchWalletTransactions(memberId, limit) : nullptr;
            },
            kMemberHistoryPage);
    });
}
