#pragma once

#include "data/app_database.h"
#include "data/app_repository.h"
#include "providers/models/order_items_model.h"
#include "providers/models/sessions_model.h"
#include "providers/models/wallet_transactions_model.h"
#include "providers/value_family.h"
#include "providers/values/session_value.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

// The families of live values: one value per session or member while somebody holds its
// handle; a key observed again after its last handle went gets a new value, which starts
// loading from the current data. Each value keeps the database alive and has no parent (see
// ValueFamily and the state container); the view-model holding a handle shows the value to
// QML as a property and lets go of it when its page closes. Only C++ asks for a value: no
// method here is invokable, as QML would take over an object without a parent.
class LiveFamilies : public QObject {
    Q_OBJECT
public:
    // A member's sessions and ledger are paged, newest first: a regular of many years opens
    // at once and reads further as the list is scrolled.
    static constexpr qint64 kMemberHistoryPage = 50;

    // `database` is the one `repository` writes to, shared with every value made here.
    LiveFamilies(std::shared_ptr<AppDatabase> database, AppRepository &repository,
                 QObject *parent = nullptr);

    std::shared_ptr<SessionValue> sessionProvider(const QString &sessionId);
    std::shared_ptr<OrderItemsModel> orderItemsProvider(const QString &sessionId);
    std::shared_ptr<SessionsModel> memberSessionsProvider(const QString &memberId);
    std::shared_ptr<WalletTransactionsModel> walletTransactionsProvider(const QString &memberId);

private:
    std::shared_ptr<AppDatabase> m_database;
    // A value may outlive its maker; a page asked for after the repository went reads nothing.
    QPointer<AppRepository> m_repository;
    ValueFamily<SessionValue> m_sessions;
    ValueFamily<OrderItemsModel> m_orderItems;
    ValueFamily<SessionsModel> m_memberSessions;
    ValueFamily<WalletTransactionsModel> m_walletTransactions;
};
