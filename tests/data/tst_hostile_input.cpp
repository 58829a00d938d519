// Whatever staff type, paste or a caller computes: text that is stored comes back exactly or
// is refused with a clear error, amounts that are no money never reach the file, and nothing
// but the rows an operation owns changes.

#include "row_snapshot.h"
#include "test_support.h"
#include "venue_rows.h"

#include "data/connection.h"
#include "data/errors.h"
#include "data/table_ops.h"
#include "data/validation.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The column and reason an operation was refused with, or nothing when it succeeded. Any
// other error (an SQL one above all) escapes and fails the test.
template <class T>
QString refusalOf(QFuture<T> future) {
    // Waiting on the future rethrows what the operation threw. The future is taken by value, but
    // copies share one result, so a caller can still ask its own copy for result() after an empty
    // answer; after a refusal that call would throw.
    try {
        future.waitForFinished();
    } catch (const InvalidValue &error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

ActivityLog lastLog(TestVenue &venue) {
    return rowsOf(venue, tables::activityLogs).constLast();
}

// Like the helpers after it, this waits for the repository to finish, so the new row and its log
// line are in the file before a test takes its snapshot.
QString newMember(TestVenue &venue, const QString &name, double balance = 0.0) {
    return await(venue.repo->createMember(name, balance));
}

// The default rate serves tests that care about the name alone; amounts() and the text tests
// change it or the name afterwards through updateStation.
QString newStation(TestVenue &venue, const QString &name, double rate = 10.0) {
    return await(venue.repo->createStation(StationKind::billiards, name, rate));
}

// Brings a station of its own, so the stations a test made itself stay without a session. The
// session belongs to no member and has nothing prepaid, which keeps wallets and the ledger out of
// the picture.
QString newSession(TestVenue &venue) {
    return await(venue.repo->startSession(newStation(venue, u"Bar"_s), std::nullopt, std::nullopt,
                                          false, 0.0));
}

Campaign newCampaign(TestVenue &venue, const QString &name) {
    return rowById(venue, tables::campaigns, await(venue.repo->createCampaign(name, 10.0, 2.0)));
}

// The separator the repository puts between two names in a log line, as in "Ada — Table 1". The
// expected details are built with it, so a change there must be repeated here.
const QString kDash = u" \u2014 "_s;

// Each hostile text, whether it is taken where people type it (a name of at most 100 or 120
// characters, a phone, a category: no control characters), and whether it is taken where a
// stored record's name is copied (a sale's package name, a shift's cashier name), which
// has no length limit.
void addTexts() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("copied");
    QTest::newRow("quotes") << uR"(O'Brien's "corner" table)"_s << true << true;
    QTest::newRow("statement in quotes") << uR"(x'); DROP TABLE "members"; --)"_s << true << true;
    QTest::newRow("backslashes") << uR"(C:\new\table\\ \' \" \0)"_s << true << true;
    QTest::newRow("like wildcards") << u"100%_off [a-z]* ?"_s << true << true;
    QTest::newRow("NUL inside") << u"Pool"_s + QChar(0) + u"Table 2"_s << false << true;
    QTest::newRow("NUL at both ends") << QChar(0) + u"x"_s + QChar(0) << false << true;
    QTest::newRow("right-to-left marks")
        << u"\u200F\u0637\u0627\u0648\u0644\u0629 \u202E1 elbaT\u202C"_s << true << true;
    QTest::newRow("emoji") << u"\U0001F3B1 8-Ball \U0001F468\u200D\U0001F469\u200D\U0001F467"_s
                           << true << true;
    QTest::newRow("100,000 characters")
        << u"\u00E9'\"\\\U0001F3B1"_s.repeated(20000) << false << true;
    QTest::newRow("lone high surrogate") << u"a"_s + QChar(0xD800) + u"b"_s << false << false;
    QTest::newRow("lone low surrogate at the end") << u"b"_s + QChar(0xDC00) << false << false;
    QTest::newRow("pair in the wrong order")
        << QString(QChar(0xDE00)) + QChar(0xD83D) << false << false;
}

}  // namespace

// Qt Test runs each function once per row of the _data slot of the same name. The text tests share
// addTexts() and one pattern: build a fresh venue, take a snapshot, run an operation, then check
// the refusal, the stored value and the exact set of changed tables. Setup has to come before the
// snapshot, or its rows would count as changes.
class TestHostileInput : public QObject {
    Q_OBJECT
private slots:
    void stationTexts_data() { addTexts(); }
    void stationTexts();
    void productTexts_data() { addTexts(); }
    void productTexts();
    void orderLineTexts_data() { addTexts(); }
    void orderLineTexts();
    void memberTexts_data() { addTexts(); }
    void memberTexts();
    void campaignTexts_data() { addTexts(); }
    void campaignTexts();
    void cashierTexts_data() { addTexts(); }
    void cashierTexts();
    void transactionSearch_data() { addTexts(); }
    void transactionSearch();

    void amounts_data();
    void amounts();
    void amountRefusalSaysWhy_data();
    void amountRefusalSaysWhy();
    void amountsRoundedToZeroAreZero();

    void backupNamesStayInTheFolder_data();
    void backupNamesStayInTheFolder();
};

void TestHostileInput::stationTexts() {
    QFETCH(QString, text);
    QFETCH(bool, typed);
    TestVenue venue;
    const QString plain = newStation(venue, u"Table 1"_s);
    const QString member = newMember(venue, u"Ada"_s, 50.0);

    Rows before = everyRow(venue);
    const QFuture<QString> created = venue.repo->createStation(StationKind::billiards, text, 12.0);
    QCOMPARE(refusalOf(created).isEmpty(), typed);
    if (!typed) {
        QCOMPARE(changes(before, everyRow(venue)), QStringList());
        before = everyRow(venue);
        const Station renamed =
            copyWith(rowById(venue, tables::stations, plain), &Station::name, text);
        QVERIFY(!refusalOf(venue.repo->updateStation(renamed)).isEmpty());
        QCOMPARE(changes(before, everyRow(venue)), QStringList());
        return;
    }
    QCOMPARE(rowById(venue, tables::stations, created.result()).name, text);
    QCOMPARE(lastLog(venue).detail, text);
    QCOMPARE(changes(before, everyRow(venue)),
             (QStringList{u"activity_logs +"_s, u"stations +"_s}));

    before = everyRow(venue);
    await(venue.repo->updateStation(
        copyWith(rowById(venue, tables::stations, plain), &Station::name, text + u"!"_s)));
    QCOMPARE(rowById(venue, tables::stations, plain).name, text + u"!"_s);
    QCOMPARE(changes(before, everyRow(venue)),
             (QStringList{u"activity_logs +"_s, u"stations ~"_s}));

    // The station's name travels into the session's log line and the wallet ledger.
    before = everyRow(venue);
    await(venue.repo->startSession(created.result(), 60, member, true, 5.0));
    QCOMPARE(lastLog(venue).detail, text + kDash + u"Ada"_s);
    QCOMPARE(rowsOf(venue, tables::walletTransactions).constLast().description, text);
    QCOMPARE(changes(before, everyRow(venue)),
             (QStringList{u"activity_logs +"_s, u"members ~"_s, u"session_segments +"_s,
                          u"sessions +"_s, u"wallet_transactions +"_s}));
}

void TestHostileInput::productTexts() {
    QFETCH(QString, text);
    QFETCH(bool, typed);
    TestVenue venue;
    const QString cola = await(venue.repo->createProduct(u"Cola"_s, 2.0, u"Drinks"_s, u"x"_s));

    // The category is typed like a name; the icon is one of those on offer.
    Rows before = everyRow(venue);
    const QString icon = u"\U0001F375"_s;
    const QFuture<QString> tea = venue.repo->createProduct(u"Tea"_s, 1.5, text, icon);
    QCOMPARE(refusalOf(tea).isEmpty(), typed);
    if (typed) {
        const Product stored = rowById(venue, tables::products, tea.result());
        QCOMPARE(stored.category, std::optional(text));
        QCOMPARE(stored.emoji, std::optional(icon));
        QCOMPARE(changes(before, everyRow(venue)),
                 (QStringList{u"activity_logs +"_s, u"products +"_s}));
    } else {
        QCOMPARE(changes(before, everyRow(venue)), QStringList());
    }

    before = everyRow(venue);
    const QString refusal = refusalOf(
        venue.repo->updateProduct(cola, text, 2.5, std::nullopt, std::nullopt, std::nullopt, true));
    QCOMPARE(refusal.isEmpty(), typed);
    if (typed) {
        QCOMPARE(rowById(venue, tables::products, cola).name, text);
        QCOMPARE(lastLog(venue).detail, text);
        QCOMPARE(changes(before, everyRow(venue)),
                 (QStringList{u"activity_logs +"_s, u"products ~"_s}));
    } else {
        QVERIFY2(refusal.startsWith(u"products.name: "_s), qPrintable(refusal.left(200)));
        QCOMPARE(changes(before, everyRow(venue)), QStringList());
    }
}

void TestHostileInput::orderLineTexts() {
    QFETCH(QString, text);
    QFETCH(bool, typed);
    TestVenue venue;
    const QString session = newSession(venue);
    await(venue.repo->addOrderItem(session, u"Cola"_s, 1, 2.0));

    const Rows before = everyRow(venue);
    QCOMPARE(refusalOf(venue.repo->addOrderItem(session, text, 2, 1.5)).isEmpty(), typed);
    if (!typed) {
        QCOMPARE(changes(before, everyRow(venue)), QStringList());
        return;
    }
    // The text as typed, then where it was served.
    QCOMPARE(lastLog(venue).detail, u"2 \u00D7 "_s + text + u" \u00B7 Bar"_s);
    // The same hand-typed item again joins its line: the name compares exactly.
    await(venue.repo->addOrderItem(session, text, 1, 1.5));
    const QList<OrderItem> lines = rowsOf(venue, tables::orderItems);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).nameSnapshot, u"Cola"_s);
    QCOMPARE(lines.at(0).quantity, qint64(1));
    QCOMPARE(lines.at(1).nameSnapshot, text);
    QCOMPARE(lines.at(1).quantity, qint64(3));
    QCOMPARE(changes(before, everyRow(venue)),
             (QStringList{u"activity_logs +"_s, u"order_items +"_s}));

    await(venue.repo->removeOrderItem(lines.at(1).id));
    QCOMPARE(lastLog(venue).detail, u"3 \u00D7 "_s + text + u" \u00B7 Bar"_s);
    QCOMPARE(rowsOf(venue, tables::orderItems), QList<OrderItem>{lines.at(0)});
}

void TestHostileInput::memberTexts() {
    QFETCH(QString, text);
    QFETCH(bool, typed);
    TestVenue venue;
    const QString ada = newMember(venue, u"Ada"_s, 5.0);

    Rows before = everyRow(venue);
    const QFuture<QString> phoned = venue.repo->createMember(u"Bo"_s, 0.0, text);
    QCOMPARE(refusalOf(phoned).isEmpty(), typed);
    if (typed)
        QCOMPARE(rowById(venue, tables::members, phoned.result()).phone, std::optional(text));
    QCOMPARE(changes(before, everyRow(venue)),
             (typed ? QStringList{u"activity_logs +"_s, u"members +"_s} : QStringList()));

    before = everyRow(venue);
    QCOMPARE(refusalOf(venue.repo->updateMember(ada, text, text)).isEmpty(), typed);
    if (!typed) {
        QCOMPARE(changes(before, everyRow(venue)), QStringList());
        QVERIFY(!refusalOf(venue.repo->createMember(text, 0.0)).isEmpty());
        QCOMPARE(changes(before, everyRow(venue)), QStringList());
        return;
    }
    const Member stored = rowById(venue, tables::members, ada);
    QCOMPARE(stored.name, text);
    QCOMPARE(stored.phone, std::optional(text));
    QCOMPARE(stored.walletBalance, 5.0);
    QCOMPARE(changes(before, everyRow(venue)), (QStringList{u"activity_logs +"_s, u"members ~"_s}));

    await(venue.repo->adjustWallet(ada, std::nullopt, 2.5));
    QCOMPARE(lastLog(venue).detail, text);
    QCOMPARE(await(venue.repo->findMember(ada))->name, text);
}

void TestHostileInput::campaignTexts() {
    QFETCH(QString, text);
    QFETCH(bool, typed);
    QFETCH(bool, copied);
    TestVenue venue;
    const QString ada = newMember(venue, u"Ada"_s);
    const Campaign plain = newCampaign(venue, u"Ten plus two"_s);

    Rows before = everyRow(venue);
    const QFuture<QString> created = venue.repo->createCampaign(text, 20.0, 5.0);
    QCOMPARE(refusalOf(created).isEmpty(), typed);
    if (typed) {
        QCOMPARE(rowById(venue, tables::campaigns, created.result()).name, text);
        QCOMPARE(changes(before, everyRow(venue)),
                 (QStringList{u"activity_logs +"_s, u"campaigns +"_s}));
        before = everyRow(venue);
        await(venue.repo->updateCampaign(plain.id, text, 10.0, 2.0, std::nullopt, true));
        QCOMPARE(rowById(venue, tables::campaigns, plain.id).name, text);
        QCOMPARE(lastLog(venue).detail, text);
        QCOMPARE(changes(before, everyRow(venue)),
                 (QStringList{u"activity_logs +"_s, u"campaigns ~"_s}));
    } else {
        QCOMPARE(changes(before, everyRow(venue)), QStringList());
        QVERIFY(
            !refusalOf(venue.repo->updateCampaign(plain.id, text, 10.0, 2.0, std::nullopt, true))
                 .isEmpty());
        QCOMPARE(changes(before, everyRow(venue)), QStringList());
    }

    // A sale goes by the offer as the cashier saw it, whose name has no length limit in the
    // purchase, the ledger and the log.
    before = everyRow(venue);
    const Campaign offer = copyWith(plain, &Campaign::name, text);
    QCOMPARE(refusalOf(venue.repo->purchaseCampaign(offer, std::nullopt, ada, PaymentMethod::cash))
                 .isEmpty(),
             copied);
    if (!copied) {
        QCOMPARE(changes(before, everyRow(venue)), QStringList());
        return;
    }
    QCOMPARE(rowsOf(venue, tables::campaignPurchases).constLast().nameSnapshot, text);
    QCOMPARE(rowsOf(venue, tables::walletTransactions).constLast().description, text);
    QCOMPARE(lastLog(venue).detail, u"Ada"_s + kDash + text);
    QCOMPARE(changes(before, everyRow(venue)),
             (QStringList{u"activity_logs +"_s, u"campaign_purchases +"_s, u"members ~"_s,
                          u"payments +"_s, u"wallet_transactions +"_s}));
}

void TestHostileInput::cashierTexts() {
    QFETCH(QString, text);
    QFETCH(bool, typed);
    QFETCH(bool, copied);
    TestVenue venue;
    const QString lee = await(venue.repo->createCashier(u"Lee"_s, u"1234"_s));

    Rows before = everyRow(venue);
    const QFuture<QString> created = venue.repo->createCashier(text, u"5678"_s);
    QCOMPARE(refusalOf(created).isEmpty(), typed);
    if (typed) {
        QCOMPARE(rowById(venue, tables::cashiers, created.result()).name, text);
        QCOMPARE(lastLog(venue).detail, text);
        before = everyRow(venue);
        await(venue.repo->updateCashier(lee, text + text));
        QCOMPARE(rowById(venue, tables::cashiers, lee).name, text + text);
        QCOMPARE(changes(before, everyRow(venue)),
                 (QStringList{u"activity_logs +"_s, u"cashiers ~"_s}));
    } else {
        QCOMPARE(changes(before, everyRow(venue)), QStringList());
        QVERIFY(!refusalOf(venue.repo->updateCashier(lee, text)).isEmpty());
        QCOMPARE(changes(before, everyRow(venue)), QStringList());
    }

    // The shift keeps the name the cashier had when it opened; it has no length limit.
    before = everyRow(venue);
    const Cashier signedIn = copyWith(rowById(venue, tables::cashiers, lee), &Cashier::name, text);
    const QFuture<QString> shift = venue.repo->openShift(signedIn);
    QCOMPARE(refusalOf(shift).isEmpty(), copied);
    if (!copied) {
        QCOMPARE(changes(before, everyRow(venue)), QStringList());
        return;
    }
    QCOMPARE(rowById(venue, tables::shifts, shift.result()).cashierName, text);
    QCOMPARE(lastLog(venue).detail, text);
    QCOMPARE(changes(before, everyRow(venue)), (QStringList{u"activity_logs +"_s, u"shifts +"_s}));
}

void TestHostileInput::transactionSearch() {
    QFETCH(QString, text);
    QFETCH(bool, copied);
    const bool valid = copied;
    TestVenue venue;
    const QString ada = newMember(venue, u"Ada"_s);
    // A question mark is what half a surrogate pair would turn into on its way to SQLite.
    const QString marks = newMember(venue, u"a?b?? \uFFFD"_s);
    await(venue.repo->adjustWallet(ada, std::nullopt, 5.0));
    await(venue.repo->adjustWallet(marks, std::nullopt, 7.0));
    const Campaign offer = copyWith(newCampaign(venue, u"Ten"_s), &Campaign::name, text);
    QCOMPARE(refusalOf(venue.repo->purchaseCampaign(offer, std::nullopt, ada, PaymentMethod::cash))
                 .isEmpty(),
             valid);

    const QStringList expected = valid ? QStringList{u"Ada"_s + kDash + text} : QStringList();
    const TransactionSearch search{text, {}};
    const auto detailsOf = [](const QList<ActivityLog> &entries) {
        QStringList details;
        for (const ActivityLog &entry : entries) details.append(entry.detail);
        return details;
    };
    QCOMPARE(detailsOf(await(venue.repo->findTransactions(std::nullopt, std::nullopt, search))),
             expected);
    const auto list = venue.repo->watchTransactions(std::nullopt, std::nullopt, 50, search);
    const auto totals = venue.repo->watchTransactionTotals(std::nullopt, std::nullopt, search);
    QTRY_VERIFY(list->value().has_value() && totals->value().has_value());
    QCOMPARE(detailsOf(*list->value()), expected);
    QCOMPARE(totals->value()->count, qint64(expected.size()));
    QCOMPARE(totals->value()->sum, valid ? 10.0 : 0.0);
}

// The largest amount, either way, that the data layer stores, and the largest that one
// operation takes from a caller.
constexpr double kLimit = 1e12;
constexpr double kCeiling = validation::kAmountCeiling;

// Whether each amount is taken as a price or rate (zero and up), as what a package costs
// (above zero), as a signed wallet amount, and as a value copied from a stored record (a
// package on sale), which only the books' limit bounds.
void TestHostileInput::amounts_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("asPrice");
    QTest::addColumn<bool>("asCost");
    QTest::addColumn<bool>("asSigned");
    QTest::addColumn<bool>("asCopied");
    constexpr double inf = std::numeric_limits<double>::infinity();
    const auto row = [](const char *name, double amount, bool price, bool cost, bool signedAmount,
                        bool copied) {
        QTest::newRow(name) << amount << price << cost << signedAmount << copied;
    };
    row("NaN", std::numeric_limits<double>::quiet_NaN(), false, false, false, false);
    row("+infinity", inf, false, false, false, false);
    row("-infinity", -inf, false, false, false, false);
    row("1e308", 1e308, false, false, false, false);
    row("-1e308", -1e308, false, false, false, false);
    row("just above the limit", std::nextafter(kLimit, inf), false, false, false, false);
    row("the limit", kLimit, false, false, false, true);
    row("minus the limit", -kLimit, false, false, false, true);
    row("a cent above the ceiling", 10'000'000.01, false, false, false, true);
    row("the ceiling", kCeiling, true, true, true, true);
    row("minus the ceiling", -kCeiling, false, false, true, true);
    row("negative zero", -0.0, false, false, false, false);
    row("zero", 0.0, true, false, true, true);
    row("cents", 12.5, true, true, true, true);
    row("negative", -3.25, false, false, true, true);
}

// Every operation that takes an amount either stores it as given or refuses it and writes
// nothing at all: no row, no log line, no ledger row.
void TestHostileInput::amounts() {
    QFETCH(double, amount);
    QFETCH(bool, asPrice);
    QFETCH(bool, asCost);
    QFETCH(bool, asSigned);
    QFETCH(bool, asCopied);
    TestVenue venue;
    const QString station = newStation(venue, u"Table 1"_s);
    const QString product = await(venue.repo->createProduct(u"Cola"_s, 2.0, {}, {}));
    const QString session = newSession(venue);
    const QString member = newMember(venue, u"Ada"_s);
    const Campaign campaign = newCampaign(venue, u"Ten plus two"_s);
    // Made before any snapshot: each is used once.
    const QString booth = newStation(venue, u"Booth"_s);
    const QString payer = newMember(venue, u"Bo"_s);
    const QString buyer = newMember(venue, u"Cy"_s);

    const auto check = [&](const char *operation, bool accepted, auto start, auto storedAs) {
        const Rows before = everyRow(venue);
        auto future = start();
        const QString refusal = refusalOf(future);
        if (refusal.isEmpty() != accepted) {
            qWarning("%s: %s", operation, qPrintable(refusal));
            return false;
        }
        if (!accepted) return changes(before, everyRow(venue)).isEmpty();
        const double stored = storedAs(future);
        if (stored == amount && !(stored == 0 && std::signbit(stored))) return true;
        qWarning("%s stored %.17g", operation, stored);
        return false;
    };
    const auto result = [](auto future) { return future.result(); };

    QVERIFY(check(
        "createStation", asPrice,
        [&] { return venue.repo->createStation(StationKind::playstation, u"New"_s, amount); },
        [&](auto future) { return rowById(venue, tables::stations, result(future)).hourlyRate; }));
    QVERIFY(check(
        "updateStation", asPrice,
        [&] {
            return venue.repo->updateStation(
                copyWith(rowById(venue, tables::stations, station), &Station::hourlyRate, amount));
        },
        [&](auto) { return rowById(venue, tables::stations, station).hourlyRate; }));
    QVERIFY(check(
        "createProduct", asPrice,
        [&] { return venue.repo->createProduct(u"Tea"_s, amount, {}, {}); },
        [&](auto future) { return rowById(venue, tables::products, result(future)).price; }));
    QVERIFY(check(
        "updateProduct", asPrice,
        [&] { return venue.repo->updateProduct(product, u"Cola"_s, amount, {}, {}, {}, true); },
        [&](auto) { return rowById(venue, tables::products, product).price; }));
    QVERIFY(check(
        "addOrderItem", asPrice,
        [&] { return venue.repo->addOrderItem(session, u"Snack"_s, 1, amount); },
        [&](auto) { return rowsOf(venue, tables::orderItems).constLast().unitPrice; }));
    QVERIFY(check(
        "createMember", asSigned, [&] { return venue.repo->createMember(u"Di"_s, amount); },
        [&](auto future) {
            return rowById(venue, tables::members, result(future)).walletBalance;
        }));
    QVERIFY(check(
        "adjustWallet", asSigned,
        [&] { return venue.repo->adjustWallet(member, std::nullopt, amount); },
        [&](auto) {
            const WalletTransaction row = rowsOf(venue, tables::walletTransactions).constLast();
            return row.balanceAfter == rowById(venue, tables::members, member).walletBalance
                       ? row.amount
                       : std::numeric_limits<double>::quiet_NaN();
        }));
    QVERIFY(check(
        "startSession", asPrice,
        [&] { return venue.repo->startSession(booth, 60, payer, true, amount); },
        [&](auto future) {
            return rowById(venue, tables::sessions, result(future)).prepaidAmount;
        }));
    QVERIFY(check(
        "createCampaign", asCost,
        [&] { return venue.repo->createCampaign(u"Pack"_s, amount, amount); },
        [&](auto future) {
            const Campaign stored = rowById(venue, tables::campaigns, result(future));
            return stored.payAmount == stored.bonusAmount ? stored.payAmount : -1.0;
        }));
    QVERIFY(check(
        "updateCampaign", asCost,
        [&] {
            return venue.repo->updateCampaign(campaign.id, u"Pack"_s, amount, amount, std::nullopt,
                                              true);
        },
        [&](auto) {
            const Campaign stored = rowById(venue, tables::campaigns, campaign.id);
            return stored.payAmount == stored.bonusAmount ? stored.payAmount : -1.0;
        }));
    QVERIFY(check(
        "purchaseCampaign", asCopied,
        [&] {
            Campaign offer = copyWith(campaign, &Campaign::payAmount, amount);
            offer.bonusAmount = 0.0;
            return venue.repo->purchaseCampaign(offer, std::nullopt, buyer, PaymentMethod::card);
        },
        [&](auto future) {
            const CampaignPurchase sale = rowsOf(venue, tables::campaignPurchases).constLast();
            return result(future) == sale.payAmount ? sale.payAmount : -1.0;
        }));
}

void TestHostileInput::amountRefusalSaysWhy_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("message");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN()
                         << u"stations.hourly_rate: Must be an amount, but was NaN."_s;
    QTest::newRow("infinity") << -std::numeric_limits<double>::infinity()
                              << u"stations.hourly_rate: Must be an amount, but was infinite."_s;
    QTest::newRow("too large")
        << 1e308 << u"stations.hourly_rate: Must be at most 10000000.00, but was 1e+308."_s;
    QTest::newRow("negative zero") << -0.0 << u"stations.hourly_rate: Must not be negative zero."_s;
}

void TestHostileInput::amountRefusalSaysWhy() {
    QFETCH(double, amount);
    QFETCH(QString, message);
    TestVenue venue;
    QCOMPARE(refusalOf(venue.repo->createStation(StationKind::billiards, u"Table"_s, amount)),
             message);
}

// A zero the repository computes is stored, never refused as a negative zero.
void TestHostileInput::amountsRoundedToZeroAreZero() {
    TestVenue venue;
    const QString emptied = newMember(venue, u"Ada"_s, 12.5);
    const QString crumbs = newMember(venue, u"Bo"_s, 0.004);
    await(venue.repo->adjustWallet(emptied, std::nullopt, -12.5));
    await(venue.repo->adjustWallet(crumbs, std::nullopt, -0.008));  // rounds from -0.004
    for (const QString &id : {emptied, crumbs}) {
        const double balance = rowById(venue, tables::members, id).walletBalance;
        QCOMPARE(balance, 0.0);
        QVERIFY(!std::signbit(balance));
    }
    // A free item is a zero in the log, added and taken back.
    const QString session = newSession(venue);
    await(venue.repo->addOrderItem(session, u"Water"_s, 1, 0.0));
    QCOMPARE(lastLog(venue).amount, std::optional(0.0));
    await(venue.repo->removeOrderItem(rowsOf(venue, tables::orderItems).constLast().id));
    QCOMPARE(lastLog(venue).type, LogType::orderRemove);
    QCOMPARE(lastLog(venue).amount, std::optional(0.0));
    QVERIFY(!std::signbit(*lastLog(venue).amount));
}

// The names try to leave the folder or to mean one thing to a check and another to the file
// system. From the backups folder, "a/../../b.sqlite" goes into a, back, and up once more, ending
// at the b.sqlite the test puts there.
void TestHostileInput::backupNamesStayInTheFolder_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("parent folder") << u"../x.sqlite"_s;
    QTest::newRow("absolute path") << u"/etc/passwd"_s;
    QTest::newRow("absolute backup path") << u"/tmp/x.sqlite"_s;
    QTest::newRow("down and up and out") << u"a/../../b.sqlite"_s;
    QTest::newRow("backslashes") << u"..\\x.sqlite"_s;
    // The whole string ends in .sqlite, but a C interface stops at the NUL and would open
    // "../x.sqlite", a file that exists in this test.
    QTest::newRow("NUL cutting the suffix") << u"../x.sqlite"_s + QChar(0) + u".sqlite"_s;
    QTest::newRow("NUL in a plain name") << u"x"_s + QChar(0) + u".sqlite"_s;
    QTest::newRow("lone surrogate") << u"x"_s + QChar(0xD800) + u".sqlite"_s;
}

// Neither a delete nor a restore reaches a file outside the backups folder, even one that
// exists and looks like a backup.
void TestHostileInput::backupNamesStayInTheFolder() {
    // Real copies of a backup are placed where the names would lead. A missing file could also
    // cause an error, so without these copies a refusal would prove little.
    QFETCH(QString, name);
    TestVenue venue;
    newMember(venue, u"Ada"_s);
    const QString backup = await(venue.repo->backupNow());
    const QDir outside(venue.dir.path());
    QVERIFY(QFile::copy(backup, outside.filePath(u"x.sqlite"_s)));
    QVERIFY(QFile::copy(backup, outside.filePath(u"b.sqlite"_s)));
    // What a lone surrogate turns into on its way to the file system.
    const QDir folder(venue.repo->backupsDir());
    QVERIFY(QFile::copy(backup, folder.filePath(u"x?.sqlite"_s)));
    // Both listings and the row snapshot are taken after the copies are in place, so that what is
    // compared at the end is the effect of the two calls alone.
    const QStringList filesBefore = outside.entryList(QDir::Files);
    const QStringList backupsBefore = folder.entryList(QDir::Files);
    const Rows before = everyRow(venue);

    // Both calls must fail with a DataError; another kind of exception, or none, fails the test.
    QVERIFY_THROWS_EXCEPTION(DataError, await(venue.repo->deleteBackup(name)));
    QVERIFY_THROWS_EXCEPTION(DataError, await(venue.repo->restoreBackup(name)));

    QCOMPARE(outside.entryList(QDir::Files), filesBefore);
    QCOMPARE(folder.entryList(QDir::Files), backupsBefore);
    // A refused restore must leave the open database in working order with the same rows, and the
    // log must not have gained a line either.
    QCOMPARE(await(venue.repo->integrityCheck()), u"ok"_s);
    QCOMPARE(changes(before, everyRow(venue)), QStringList());
}

// Supplies main() with a QCoreApplication, whose event loop the waiting in transactionSearch()
// relies on, and no GUI. The .moc file has to be included below because the Q_OBJECT class is
// defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestHostileInput)
#include "tst_hostile_input.moc"
