// Every statement a write runs, planned on a venue with history: none of them may read a
// table that grows with every visit from end to end, or search one by a key that all of
// history shares, so that a write costs the same in the first week and after years.

#include "test_support.h"

#include "data/connection.h"
#include "data/table_ops.h"

#include <sqlite3.h>

#include <QRegularExpression>
#include <QtTest>

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Tables that gain rows with every visit, day or shift.
const QStringList kGrowing{
    u"sessions"_s,           u"order_items"_s, u"activity_logs"_s, u"wallet_transactions"_s,
    u"campaign_purchases"_s, u"shifts"_s,      u"members"_s};

// Searches that visit every row of a product, station, campaign or cashier: as long as the
// whole of history. Only removing that parent may make them, since it must touch those rows.
const QList<QRegularExpression> kWideSearches{
    QRegularExpression(u"^SEARCH order_items .*\\(product_id=\\?\\)$"_s),
    QRegularExpression(u"^SEARCH sessions .*\\(station_id=\\?\\)$"_s),
    QRegularExpression(u"^SEARCH campaign_purchases .*\\(campaign_id=\\?\\)$"_s),
    QRegularExpression(u"^SEARCH \\w+ .*\\(cashier_id=\\?\\)$"_s),
};

// A plan line a statement may have after all, and why.
struct Allowed {
    // Both parts are plain substrings, not patterns, and must match together: the first picks the
    // statement, the second the line of its plan.
    QString statement;  // a part of the statement's text
    QString planLine;   // a part of the plan line
    // Printed with the plan line when the exception is used, so the test's output shows what was
    // let through.
    QString reason;
};

// Statements run by the writing connection while recording is on: the text as prepared, so
// its plan is the one the write got.
class StatementLog {
public:
    // SQLite keeps one trace callback per connection and hands it this pointer on each call, so
    // the log must stay alive and in place until uninstall() has run.
    void install(TestVenue &venue) {
        venue.onConnection([this](Connection &c) {
            sqlite3_trace_v2(c.database().getHandle(), SQLITE_TRACE_STMT,
                             &StatementLog::onStatement, this);
        });
    }
    // An empty mask with a null callback switches tracing off. The connection has to be open
    // still.
    void uninstall(TestVenue &venue) {
        venue.onConnection(
            [](Connection &c) { sqlite3_trace_v2(c.database().getHandle(), 0, nullptr, nullptr); });
    }
    // Returns what the writing connection ran during write(), in order and with repeats. The write
    // must have finished when write() returns, which is why the callers await inside it: a
    // statement run later would not be recorded.
    template <class Write>
    QStringList record(Write write) {
        {
            std::lock_guard lock(m_mutex);
            m_statements.clear();
        }
        // Switched on only after the list is cleared, so nothing from an earlier case is mixed in.
        m_recording = true;
        write();
        m_recording = false;
        // Held while the list is copied into the return value.
        std::lock_guard lock(m_mutex);
        return m_statements;
    }

private:
    // Static because SQLite calls it through a plain C function pointer; the log comes back
    // through self. For this kind of event statement is the prepared statement and text its SQL,
    // or a comment when a trigger program starts.
    static int onStatement(unsigned type, void *self, void *statement, void *text) {
        auto *log = static_cast<StatementLog *>(self);
        // Tracing stays installed for the whole run, so this flag is what keeps preparations and
        // the EXPLAIN queries of planOf() out of the list.
        if (type != SQLITE_TRACE_STMT || !log->m_recording) return 0;
        // Programs of the foreign keys' actions arrive as "-- TRIGGER …" comments, which no
        // plan can be asked for: the statement that set them off shows the search for its own
        // children, not what a cascade deletes further down (a station's order lines).
        if (std::strncmp(static_cast<const char *>(text), "--", 2) == 0) return 0;
        // sqlite3_sql gives the text with its question marks and not the bound values, so runs
        // that differ only in values leave equal texts, which the test can merge.
        const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
        std::lock_guard lock(log->m_mutex);
        log->m_statements.append(sql);
        return 0;
    }

    // Atomic because the callback reads it without taking the mutex.
    std::atomic<bool> m_recording{false};
    std::mutex m_mutex;
    QStringList m_statements;
};

// EXPLAIN QUERY PLAN prepares the statement without carrying it out, so a DELETE can be planned
// after the write without deleting anything more, and its parameters can stay unbound.
QStringList planOf(TestVenue &venue, const QString &statement) {
    return venue.onConnection([statement](Connection &c) {
        SQLite::Statement explain(c.database(), "EXPLAIN QUERY PLAN " + statement.toStdString());
        QStringList lines;
        // The columns are id, parent, an unused one and the detail, so number 3 is the readable
        // line, such as "SEARCH sessions USING INDEX ... (station_id=?)".
        while (explain.executeStep())
            lines.append(QString::fromUtf8(explain.getColumn(3).getText()));
        return lines;
    });
}

// What a plan line does to a growing table that a write may not do, or nothing.
std::optional<QString> growingRead(const QString &planLine) {
    // Anchored at the start only, so a scan that goes through an index counts as well: it still
    // visits each row. "SCAN sessions" is a fault, while "SCAN stations" passes because that table
    // is not in kGrowing.
    static const QRegularExpression scan(u"^SCAN (\\w+)"_s);
    const auto match = scan.match(planLine);
    if (match.hasMatch() && kGrowing.contains(match.captured(1))) {
        return u"reads all of "_s + match.captured(1);
    }
    // These patterns end at the closing bracket, so a search narrowed by a second column, such as
    // (station_id=? AND started_at>?), is not taken for a wide one.
    for (const QRegularExpression &wide : kWideSearches) {
        if (wide.match(planLine).hasMatch()) return u"searches all of history"_s;
    }
    return std::nullopt;
}

// The SET list of an UPDATE, or nothing for any other statement.
std::optional<QString> setList(const QString &statement) {
    static const QRegularExpression update(u"^UPDATE \\S+ SET (.*) WHERE "_s);
    const auto match = update.match(statement);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1);
}

// The ids of the venue's rows, and a history of visits behind them.
struct Venue {
    // The rows named "leaving" are removed by the delete cases and have history of their own, so
    // those deletions have children to deal with. The others stay for the whole run.
    TestVenue test;
    QString cashierId;
    QString leavingCashierId;
    QString stationId;
    QString leavingStationId;
    QString memberId;
    QString leavingMemberId;
    QString productId;
    QString leavingProductId;
    QString campaignId;
    QString leavingCampaignId;
    // Stays open on stationId after build(), and several cases add to it or change it.
    QString runningSessionId;

    // This and the three readers below fetch the row as it is now, for repository calls that take
    // a whole row and not an id; earlier cases may have changed it.
    Cashier cashier(const QString &id) {
        return test.onConnection(
            [id](Connection &c) { return sql::byId(c, tables::cashiers, id); });
    }
    Campaign campaign(const QString &id) {
        return test.onConnection(
            [id](Connection &c) { return sql::byId(c, tables::campaigns, id); });
    }
    Product product(const QString &id) {
        return test.onConnection(
            [id](Connection &c) { return sql::byId(c, tables::products, id); });
    }
    Station station(const QString &id) {
        return test.onConnection(
            [id](Connection &c) { return sql::byId(c, tables::stations, id); });
    }
    // The oldest line of the session, which must have one. For the running session that is the tea
    // added by build().
    QString orderLineOf(const QString &sessionId) {
        return test.onConnection([sessionId](Connection &c) {
            return sql::selectSingle(c, tables::orderItems,
                                     "WHERE \"session_id\" = ? ORDER BY rowid LIMIT 1", sessionId)
                .id;
        });
    }

    // A station of its own keeps a new visit clear of stationId, which the running session
    // occupies.
    QString newStation() {
        return await(test.repo->createStation(StationKind::playstation, u"PS"_s, 60.0));
    }
    // A running session of the regular with a prepayment and orders, on a station of its own.
    QString newVisit(double prepaid = 5.0) {
        const QString id =
            await(test.repo->startSession(newStation(), 60, memberId, true, prepaid));
        await(test.repo->addOrderItem(id, u"Tea"_s, 2, 1.5, productId));
        // Half an hour passes on the test's clock, so the session has some length when it is
        // checked out.
        test.clock.advance(30 * 60);
        return id;
    }

    // A visit on `station` by `member`, paid by `method`, at the counter of `cashier`.
    void visit(const QString &station, const QString &member, PaymentMethod method,
               const QString &cashier, const QString &product) {
        AppRepository &repo = *test.repo;
        const QString id = await(repo.startSession(station, 60, member, true, 5.0));
        // One line tied to a product and one typed by hand, so the history holds both kinds.
        await(repo.addOrderItem(id, u"Tea"_s, 2, 1.5, product));
        await(repo.addOrderItem(id, u"Chips"_s, 1, 2.0));
        test.clock.advance(45 * 60);
        await(repo.checkout(id, method, cashier));
        // Together with the two purchases below, each visit leaves rows for the wallet and for
        // both campaigns, so deleting leavingCampaignId later has many purchases to detach.
        await(repo.adjustWallet(member, cashier, 20.0));
        await(repo.purchaseCampaign(campaign(campaignId), cashier, member, PaymentMethod::cash));
        await(repo.purchaseCampaign(campaign(leavingCampaignId), cashier, member,
                                    PaymentMethod::card));
    }

    // Creates the parents first, then their history, and last an open shift and a running session,
    // which the cases start from.
    void build() {
        AppRepository &repo = *test.repo;
        cashierId = await(repo.createCashier(u"Deniz"_s, u"1234"_s, true));
        leavingCashierId = await(repo.createCashier(u"Ece"_s, u"5678"_s));
        stationId = await(repo.createStation(StationKind::playstation, u"PS 1"_s, 60.0));
        leavingStationId = await(repo.createStation(StationKind::billiards, u"Table 2"_s, 40.0));
        memberId = await(repo.createMember(u"Ayla"_s, 100.0));
        leavingMemberId = await(repo.createMember(u"Baran"_s, 50.0, u"0555 1"_s));
        productId = await(repo.createProduct(u"Tea"_s, 1.5, u"Drinks"_s, std::nullopt));
        leavingProductId = await(repo.createProduct(u"Cola"_s, 2.5, u"Drinks"_s, std::nullopt));
        campaignId = await(repo.createCampaign(u"Fill 100"_s, 100.0, 10.0));
        leavingCampaignId = await(repo.createCampaign(u"Fill 50"_s, 50.0, 5.0));

        const std::array methods{PaymentMethod::cash, PaymentMethod::card, PaymentMethod::wallet};
        // 6 days of 3 rounds with 3 visits make 54 visits, and so 108 order lines and 108 campaign
        // purchases. 36 of the visits are on leavingStationId and 18 belong to leavingMemberId.
        for (int day = 0; day < 6; ++day) {
            // Even days go to cashierId and odd ones to leavingCashierId, so each has three days
            // of shifts and sales.
            const QString counter = day % 2 == 0 ? cashierId : leavingCashierId;
            // The shift before is not closed explicitly; another cashier's is still open from the
            // second day on.
            await(repo.openShift(cashier(counter)));
            for (int i = 0; i < 3; ++i) {
                // Each round uses another method, so every day has visits paid by cash, by card
                // and from the wallet.
                const PaymentMethod method = methods[std::size_t(i)];
                visit(stationId, memberId, method, counter, productId);
                visit(leavingStationId, leavingMemberId, method, counter, leavingProductId);
                visit(leavingStationId, memberId, method, counter, productId);
            }
            // With nine visits of 45 minutes, a day moves the clock by 6 h 45 min + 12 h = 18 h 45
            // min.
            test.clock.advance(12 * 3600);
        }
        await(repo.openShift(cashier(cashierId)));
        // The visits above were all checked out, so the station is free here. No planned length
        // and no prepayment are given.
        runningSessionId = await(repo.startSession(stationId, std::nullopt, memberId, false, 0.0));
        await(repo.addOrderItem(runningSessionId, u"Tea"_s, 1, 1.5, productId));
    }
};

// Puts in place what the write needs, then returns the statements of the write alone.
using Write = std::function<QStringList(Venue &, StatementLog &)>;

// One row of the test: the name is shown in the output, write prepares and records, and an empty
// allowed list means that no exception is made.
struct WriteCase {
    const char *name;
    Write write;
    QList<Allowed> allowed;
};

// Statements of `write` alone.
template <class Call>
QStringList only(StatementLog &log, Call write) {
    // Capturing by reference is enough, as record() calls the lambda before it returns.
    return log.record([&] { write(); });
}

// Built once, on the first call. The data slot and the test both index into this same list, so a
// number means the same case in each. The order matters: cases share one venue, and deletions come
// after the cases that still need the row.
const QList<WriteCase> &writeCases() {
    static const QList<WriteCase> cases{
        {"startSession with a wallet prepayment",
         [](Venue &v, StatementLog &log) {
             // Created before recording starts, so the station's own insert is not counted with
             // the session's statements.
             const QString station = v.newStation();
             return only(log, [&] {
                 await(v.test.repo->startSession(station, 60, v.memberId, true, 10.0));
             });
         },
         {}},
        {"startSession on a busy station",
         [](Venue &v, StatementLog &log) {
             return only(log, [&] {
                 // build() left its running session on this station, which sets this case apart
                 // from the one above.
                 await(v.test.repo->startSession(v.stationId, 60, std::nullopt, false, 0.0));
             });
         },
         {}},
        {"addOrderItem joining a product's line",
         [](Venue &v, StatementLog &log) {
             return only(log, [&] {
                 // Same name, price and product as the line build() put on this session, so there
                 // is a line to join.
                 await(
                     v.test.repo->addOrderItem(v.runningSessionId, u"Tea"_s, 1, 1.5, v.productId));
             });
         },
         {}},
        {"addOrderItem of a new product",
         [](Venue &v, StatementLog &log) {
             return only(log, [&] {
                 // The running session has no line for this product yet. The product itself is
                 // removed by a later case.
                 await(v.test.repo->addOrderItem(v.runningSessionId, u"Cola"_s, 1, 2.5,
                                                 v.leavingProductId));
             });
         },
         {}},
        {"addOrderItem typed by hand",
         [](Venue &v, StatementLog &log) {
             return only(log, [&] {
                 // Called without a product id, so there is no product to look for an existing
                 // line by.
                 await(v.test.repo->addOrderItem(v.runningSessionId, u"Chips"_s, 1, 2.0));
             });
         },
         {}},
        {"removeOrderItem",
         [](Venue &v, StatementLog &log) {
             // Looked up outside the recording, so this read is not mistaken for a part of the
             // removal.
             const QString line = v.orderLineOf(v.runningSessionId);
             return only(log, [&] { await(v.test.repo->removeOrderItem(line)); });
         },
         {}},
        {"assignMember",
         [](Venue &v, StatementLog &log) {
             return only(log, [&] {
                 // Moves the session from memberId to leavingMemberId, so the later deletion of
                 // that member also meets a running session.
                 await(v.test.repo->assignMember(v.runningSessionId, v.leavingMemberId));
             });
         },
         {}},
        {"checkout by cash",
         [](Venue &v, StatementLog &log) {
             // Each checkout case closes a fresh visit, made before recording, and leaves the
             // running session open for the other cases.
             const QString id = v.newVisit();
             return only(
                 log, [&] { await(v.test.repo->checkout(id, PaymentMethod::cash, v.cashierId)); });
         },
         {}},
        {"checkout by card",
         [](Venue &v, StatementLog &log) {
             const QString id = v.newVisit();
             return only(
                 log, [&] { await(v.test.repo->checkout(id, PaymentMethod::card, v.cashierId)); });
         },
         {}},
        {"checkout by wallet",
         [](Venue &v, StatementLog &log) {
             const QString id = v.newVisit();
             return only(log, [&] {
                 await(v.test.repo->checkout(id, PaymentMethod::wallet, v.cashierId));
             });
         },
         {}},
        {"checkoutIfSettled closing a prepaid visit",
         [](Venue &v, StatementLog &log) {
             // An hour at 60 and two teas at 1.5 come to 63, far below the 500 prepaid, so nothing
             // remains to be paid.
             const QString id = v.newVisit(500.0);
             return only(log, [&] { await(v.test.repo->checkoutIfSettled(id, v.cashierId)); });
         },
         {}},
        {"adjustWallet",
         [](Venue &v, StatementLog &log) {
             // A negative amount takes money out of the wallet; the visits in build() cover
             // putting it in.
             return only(log,
                         [&] { await(v.test.repo->adjustWallet(v.memberId, v.cashierId, -7.5)); });
         },
         {}},
        {"purchaseCampaign",
         [](Venue &v, StatementLog &log) {
             const Campaign campaign = v.campaign(v.campaignId);
             return only(log, [&] {
                 await(v.test.repo->purchaseCampaign(campaign, v.cashierId, v.memberId,
                                                     PaymentMethod::cash));
             });
         },
         {}},
        {"createMember",
         [](Venue &v, StatementLog &log) {
             return only(log, [&] { await(v.test.repo->createMember(u"Cem"_s, 0.0)); });
         },
         {}},
        {"updateMember",
         [](Venue &v, StatementLog &log) {
             return only(log, [&] {
                 await(v.test.repo->updateMember(v.memberId, u"Ayla K"_s, u"0555 2"_s));
             });
         },
         {}},
        {"deleteMember",
         [](Venue &v, StatementLog &log) {
             // The member has 18 visits, with purchases and adjustments. No exception is given, so
             // none of the growing tables may be read from end to end for it.
             return only(log, [&] { await(v.test.repo->deleteMember(v.leavingMemberId)); });
         },
         {}},
        {"createProduct",
         [](Venue &v, StatementLog &log) {
             return only(log, [&] {
                 await(v.test.repo->createProduct(u"Water"_s, 1.0, u"Drinks"_s, std::nullopt));
             });
         },
         {}},
        {"updateProduct",
         [](Venue &v, StatementLog &log) {
             return only(log, [&] {
                 // Renames a product that many order lines point at. With no exception listed, the
                 // update may not search order_items by product alone.
                 await(v.test.repo->updateProduct(v.productId, u"Black tea"_s, 1.75, u"Drinks"_s,
                                                  std::nullopt, std::nullopt, true));
             });
         },
         {}},
        {"setProductAvailable",
         [](Venue &v, StatementLog &log) {
             return only(log, [&] { await(v.test.repo->setProductAvailable(v.productId, false)); });
         },
         {}},
        {"swapProductOrder",
         [](Venue &v, StatementLog &log) {
             // Both rows are read first because the call takes whole products. This has to come
             // before the deletion of the second one.
             const Product a = v.product(v.productId);
             const Product b = v.product(v.leavingProductId);
             return only(log, [&] { await(v.test.repo->swapProductOrder(a, b)); });
         },
         {}},
        {"deleteProduct",
         [](Venue &v, StatementLog &log) {
             // The plan of the DELETE includes the search for child rows that the foreign key
             // needs. Only that statement is excused: a separate query by product_id in the same
             // write would still be a fault.
             return only(log, [&] { await(v.test.repo->deleteProduct(v.leavingProductId)); });
         },
         {{u"DELETE FROM \"products\""_s, u"(product_id=?)"_s,
           u"its lines are detached from it, every one of them"_s}}},
        {"createStation",
         [](Venue &v, StatementLog &log) {
             return only(log, [&] {
                 await(v.test.repo->createStation(StationKind::playstation, u"PS 9"_s, 70.0));
             });
         },
         {}},
        {"updateStation",
         [](Venue &v, StatementLog &log) {
             // The call takes a whole station, so the present row is copied with just its rate
             // changed.
             const Station station = copyWith(v.station(v.stationId), &Station::hourlyRate, 65.0);
             return only(log, [&] { await(v.test.repo->updateStation(station)); });
         },
         {}},
        {"deleteStation",
         [](Venue &v, StatementLog &log) {
             // 36 of the visits in build() were on this station, and their sessions are found by
             // station_id alone.
             return only(log, [&] { await(v.test.repo->deleteStation(v.leavingStationId)); });
         },
         {{u"DELETE FROM \"stations\""_s, u"(station_id=?)"_s,
           u"its sessions go with it, every one of them"_s}}},
        {"createCampaign",
         [](Venue &v, StatementLog &log) {
             return only(log,
                         [&] { await(v.test.repo->createCampaign(u"Fill 200"_s, 200.0, 30.0)); });
         },
         {}},
        {"updateCampaign",
         [](Venue &v, StatementLog &log) {
             return only(log, [&] {
                 await(v.test.repo->updateCampaign(v.campaignId, u"Fill 100+"_s, 100.0, 15.0,
                                                   std::nullopt, true));
             });
         },
         {}},
        {"setCampaignActive",
         [](Venue &v, StatementLog &log) {
             return only(log, [&] { await(v.test.repo->setCampaignActive(v.campaignId, false)); });
         },
         {}},
        {"deleteCampaign",
         [](Venue &v, StatementLog &log) {
             // Each of the 54 visits bought this campaign once, so its purchases run through the
             // whole history.
             return only(log, [&] { await(v.test.repo->deleteCampaign(v.leavingCampaignId)); });
         },
         {{u"DELETE FROM \"campaigns\""_s, u"(campaign_id=?)"_s,
           u"its purchases are detached from it, every one of them"_s}}},
        {"createCashier",
         [](Venue &v, StatementLog &log) {
             return only(log, [&] { await(v.test.repo->createCashier(u"Fatma"_s, u"4321"_s)); });
         },
         {}},
        {"updateCashier",
         [](Venue &v, StatementLog &log) {
             return only(log, [&] {
                 await(
                     v.test.repo->updateCashier(v.cashierId, u"Deniz A"_s, true, true, u"9999"_s));
             });
         },
         {}},
        {"openShift closing another's",
         [](Venue &v, StatementLog &log) {
             // The open shift is still cashierId's from build(), so opening one for the other
             // cashier makes the write close it too.
             const Cashier cashier = v.cashier(v.leavingCashierId);
             return only(log, [&] { await(v.test.repo->openShift(cashier)); });
         },
         {}},
        {"closeShift",
         [](Venue &v, StatementLog &log) {
             // Opened before recording, for the cashier who stays, so that only the closing is
             // measured.
             const QString open = await(v.test.repo->openShift(v.cashier(v.cashierId)));
             return only(log, [&] { await(v.test.repo->closeShift(open)); });
         },
         {}},
        {"closeShift with the drawer counted",
         [](Venue &v, StatementLog &log) {
             // The case above closed its shift, so another one is opened here, this time with an
             // opening amount, and closed with a counted one.
             const QString open = await(v.test.repo->openShift(v.cashier(v.cashierId), 50.0));
             return only(log, [&] { await(v.test.repo->closeShift(open, 120.0)); });
         },
         {}},
        {"deleteCashier",
         [](Venue &v, StatementLog &log) {
             // A single exception covers several tables, since the plan line part names only the
             // column and each child table is searched by it.
             return only(log, [&] { await(v.test.repo->deleteCashier(v.leavingCashierId)); });
         },
         {{u"DELETE FROM \"cashiers\""_s, u"(cashier_id=?)"_s,
           u"their sessions, shifts, purchases and ledger rows are detached, every one"_s}}},
        {"cleanupLogs",
         [](Venue &v, StatementLog &log) {
             return only(log, [&] { await(v.test.repo->cleanupLogs(2)); });
         },
         {}},
        {"backfillWalletLedgerIfEmpty with a ledger",
         [](Venue &v, StatementLog &log) {
             // The visits have filled the ledger, so the backfill should do no more than look for
             // one row. The plan says SCAN even so, because it doesn't show that LIMIT 1 stops the
             // reading.
             return only(log, [&] { await(v.test.repo->backfillWalletLedgerIfEmpty()); });
         },
         {{u"SELECT 1 FROM \"wallet_transactions\" LIMIT 1"_s, u"SCAN wallet_transactions"_s,
           u"it stops at the first row"_s}}},
    };
    return cases;
}

// Why this plan line of this statement is allowed, or nothing when it is not.
std::optional<QString> allowedBecause(const QList<Allowed> &allowed, const QString &statement,
                                      const QString &planLine) {
    // The first exception that matches both parts gives the reason. It is asked only about lines
    // that growingRead() has already objected to.
    for (const Allowed &exception : allowed) {
        if (statement.contains(exception.statement) && planLine.contains(exception.planLine)) {
            return exception.reason;
        }
    }
    return std::nullopt;
}

}  // namespace

class TestWritePlans : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void writeNeverReadsHistory_data();
    void writeNeverReadsHistory();

private:
    // Held by pointer so that the venue is built in initTestCase() and can be destroyed in
    // cleanupTestCase() once tracing is off.
    std::unique_ptr<Venue> m_venue;
    StatementLog m_log;
};

// Runs once before all cases, so the costly history is built a single time and shared.
void TestWritePlans::initTestCase() {
    m_venue = std::make_unique<Venue>();
    m_venue->build();
    m_log.install(m_venue->test);
}

void TestWritePlans::cleanupTestCase() {
    // Must come before the reset: it needs the open connection, and after it SQLite no longer
    // holds a pointer to m_log.
    m_log.uninstall(m_venue->test);
    m_venue.reset();
}

// Rows run in this order on one venue: the rows above a deletion use what it removes.
void TestWritePlans::writeNeverReadsHistory_data() {
    QTest::addColumn<int>("index");
    // Passes the position and not the case, since a WriteCase is not a type registered for test
    // data.
    for (int i = 0; i < writeCases().size(); ++i) QTest::newRow(writeCases()[i].name) << i;
}

// Runs the write and records its statements, then asks for the plan of each distinct one and
// collects what breaks the rules.
void TestWritePlans::writeNeverReadsHistory() {
    QFETCH(int, index);
    const WriteCase &writeCase = writeCases()[index];
    Venue &venue = *m_venue;

    QStringList statements = writeCase.write(venue, m_log);

    // Without this check an empty list would give no faults, and a case that recorded nothing
    // would pass.
    QVERIFY2(!statements.isEmpty(), "the write ran no statement on the writing connection");
    // A cascade runs its trigger programs once per row, each traced again.
    statements.removeDuplicates();
    QStringList faults;
    QStringList allowed;
    for (const QString &statement : statements) {
        // When a SET list names the key, SQLite also has to deal with the tables that refer to it,
        // even if the value stays the same. The opening quote in the searched text keeps columns
        // such as "member_id" from matching.
        if (const auto assignments = setList(statement);
            assignments && assignments->contains(u"\"id\" ="_s)) {
            faults.append(u"writes the key: "_s + statement);
        }
        for (const QString &line : planOf(venue.test, statement)) {
            const auto fault = growingRead(line);
            if (!fault) continue;
            // An excused line is noted rather than dropped, so that it can be reported below.
            if (const auto reason = allowedBecause(writeCase.allowed, statement, line)) {
                allowed.append(line + u": "_s + *reason);
            } else {
                faults.append(*fault + u" ("_s + line + u"): "_s + statement);
            }
        }
    }
    allowed.removeDuplicates();
    // Written out even when the test passes, which keeps the exceptions in use visible.
    for (const QString &note : allowed) qInfo("allowed: %s", qPrintable(note));
    faults.removeDuplicates();
    // All faults are joined into one message, so a single run shows each statement that needs work
    // and not just the first.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
}

// A QCoreApplication is enough for these tests, which open no window.
QTEST_GUILESS_MAIN(TestWritePlans)

#include "tst_write_plans.moc"
