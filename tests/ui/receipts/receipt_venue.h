#pragma once

#include "test_support.h"

#include <QString>

// A closed member session to print: "PS5 #1" (PlayStation) at 27.30 an hour booked for 60
// minutes and played out, 15.00 prepaid from Layla Haddad's 100.00 wallet, two Colas at 2.75
// and one Nachos at 4.25, checked out from the wallet by Omar. Time 27.30, orders 9.75,
// total 37.05, collected 22.05, wallet after 62.95.
struct ReceiptVenue : TestVenue {
    QString sessionId;
    QString cashierId;

    ReceiptVenue() {
        const QString stationId =
            await(repo->createStation(StationKind::playstation, QStringLiteral("PS5 #1"), 27.30));
        const QString memberId = await(repo->createMember(QStringLiteral("Layla Haddad"), 100.0));
        cashierId = await(repo->createCashier(QStringLiteral("Omar"), std::nullopt));
        sessionId = await(repo->startSession(stationId, 60, memberId, true, 15.0));
        await(repo->addOrderItem(sessionId, QStringLiteral("Cola"), 2, 2.75));
        await(repo->addOrderItem(sessionId, QStringLiteral("Nachos"), 1, 4.25));
        clock.advance(75 * 60);
        await(repo->checkout(sessionId, PaymentMethod::wallet, cashierId));
    }
};
