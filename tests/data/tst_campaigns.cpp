#include "test_support.h"
#include "venue_rows.h"

#include "data/connection.h"
#include "data/errors.h"
#include "data/table_ops.h"

#include <QtTest>

#include <SQLiteCpp/Exception.h>

namespace {

// Returns a copy of the stored row, which tests also hand to purchaseCampaign. The copy goes stale
// once the campaign is edited or deleted, so fetch it again wherever the current values matter.
Campaign campaignById(TestVenue &venue, const QString &id) {
    return venue.onConnection([id](Connection &c) { return sql::byId(c, tables::campaigns, id); });
}

QList<Campaign> allCampaigns(TestVenue &venue) {
    return venue.onConnection(
        [](Connection &c) { return sql::select(c, tables::campaigns, "ORDER BY rowid ASC"); });
}

// Row order tells the first sale from the second even when the clock has not moved between them
// and both carry the same createdAt.
QList<CampaignPurchase> purchasesOf(TestVenue &venue) {
    return venue.onConnection([](Connection &c) {
        return sql::select(c, tables::campaignPurchases, "ORDER BY rowid ASC");
    });
}

// Until the first result arrives value() is empty, and the placeholder is returned instead of
// dereferencing it. It also differs from an empty list, so QTRY_COMPARE keeps polling until real
// names come in.
QStringList namesOf(const Live<QList<Campaign>> &live) {
    if (!live->value()) return {QStringLiteral("<nothing yet>")};
    QStringList names;
    for (const Campaign &campaign : *live->value()) names << campaign.name;
    return names;
}

}  // namespace

// Makes both types known to Qt's meta-type system, which addColumn and QFETCH use to carry them
// through the data tables.
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(PaymentMethod)

class TestCampaigns : public QObject {
    Q_OBJECT
private slots:
    // QTest runs a test once for each row added by the slot of the same name ending in _data. The
    // pairing goes by name alone, so rename both together.
    void createCampaignStoresFieldsAndLogs_data();
    void createCampaignStoresFieldsAndLogs();
    void campaignNameBounds_data();
    void campaignNameBounds();
    void updateCampaignReplacesValues_data();
    void updateCampaignReplacesValues();
    void updateCampaignOfUnknownIdFails();
    void deleteCampaignKeepsPurchases();
    void deleteCampaignOfUnknownIdDoesNothing();
    void setCampaignActiveWritesWithoutLog();
    void watchCampaignsNewestFirstAndRedelivers();

    void purchaseCreditsWallet_data();
    void purchaseCreditsWallet();
    void purchasesKeepTheNameTheyWereSoldUnder();
    void sellableRuleDoesNotGuardPurchase_data();
    void sellableRuleDoesNotGuardPurchase();
    void purchaseOfDeletedCampaignWritesNothing();
    void purchaseForUnknownMemberWritesNothing();
};

// The end date is an offset in seconds from the venue's clock, because the absolute time is known
// only once the venue exists; a missing value means no end date. The dated row ends one day later,
// 86400 seconds.
void TestCampaigns::createCampaignStoresFieldsAndLogs_data() {
    QTest::addColumn<std::optional<qint64>>("validForSecs");
    QTest::addColumn<bool>("active");

    QTest::newRow("open-ended, active") << std::optional<qint64>() << true;
    QTest::newRow("dated, inactive") << std::optional<qint64>(86400) << false;
}

void TestCampaigns::createCampaignStoresFieldsAndLogs() {
    QFETCH(std::optional<qint64>, validForSecs);
    QFETCH(bool, active);

    TestVenue venue;
    // Read before the call and later expected in createdAt and updatedAt, which works because the
    // clock stays put until advance() is called.
    const QDateTime t = venue.clock.now();
    const std::optional<QDateTime> validUntil =
        validForSecs ? std::optional<QDateTime>(t.addSecs(*validForSecs)) : std::nullopt;
    const QString id = await(
        venue.repo->createCampaign(QStringLiteral("Gold"), 1000.0, 200.0, validUntil, active));

    QCOMPARE(id.size(), 36);
    const Campaign expected{.id = id,
                            .name = QStringLiteral("Gold"),
                            .payAmount = 1000.0,
                            .bonusAmount = 200.0,
                            .validUntil = validUntil,
                            .active = active,
                            .createdAt = t,
                            .updatedAt = t};
    // Comparing the whole record covers every field at once. QVERIFY needs only ==, at the price
    // of not printing the differing values on failure.
    QVERIFY(campaignById(venue, id) == expected);
    // The expected list has a single entry, so this also shows that creation logs once, with the
    // price of 1000 and not the 1200 that price and bonus make together.
    QCOMPARE(describe(logsOf(venue)),
             QStringList{logLine(LogType::campaignCreate, QStringLiteral("Gold"), 1000.0)});
}

void TestCampaigns::campaignNameBounds_data() {
    QTest::addColumn<bool>("viaUpdate");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("reason");  // empty when accepted

    for (bool viaUpdate : {false, true}) {
        const char *op = viaUpdate ? "update" : "create";
        QTest::addRow("%s empty", op)
            << viaUpdate << 0 << QStringLiteral("Must not be empty or only white space.");
        QTest::addRow("%s 120 chars", op) << viaUpdate << 120 << QString();
        QTest::addRow("%s 121 chars", op)
            << viaUpdate << 121
            << QStringLiteral("Must be at most 120 characters long, but has 121.");
    }
}

void TestCampaigns::campaignNameBounds() {
    QFETCH(bool, viaUpdate);
    QFETCH(int, length);
    QFETCH(QString, reason);

    TestVenue venue;
    const QString name(length, QChar('x'));
    QString id;
    // The update rows need a campaign to rename, which leaves one log entry behind, while the
    // create rows start with none. The later checks therefore count from logsBefore and not from a
    // fixed number.
    if (viaUpdate) id = await(venue.repo->createCampaign(QStringLiteral("Old"), 10.0, 1.0));
    const qsizetype logsBefore = logsOf(venue).size();
    // Captures by reference so that a successful create stores the new id, which the check in the
    // accepted case then looks up.
    const auto write = [&] {
        if (viaUpdate) {
            await(venue.repo->updateCampaign(id, name, 20.0, 2.0, std::nullopt, true));
        } else {
            id = await(venue.repo->createCampaign(name, 20.0, 2.0));
        }
    };

    if (reason.isEmpty()) {
        write();
        QCOMPARE(campaignById(venue, id).name, name);
        QCOMPARE(logsOf(venue).size(), logsBefore + 1);
        return;
    }
    // QFAIL is reached only if nothing was thrown, and it leaves the test. Only InvalidValue is
    // caught, so an exception of another kind cannot pass for a refused name.
    try {
        write();
        QFAIL("the name was accepted");
    } catch (const InvalidValue &e) {
        QCOMPARE(e.reason(), reason);
    }
    // A refused name leaves no trace: no log entry, no row in the create case, and in the update
    // case one campaign still called Old.
    QCOMPARE(logsOf(venue).size(), logsBefore);
    const QList<Campaign> campaigns = allCampaigns(venue);
    QCOMPARE(campaigns.size(), viaUpdate ? 1 : 0);
    // front() may be called in the update case only, since a refused create leaves the list empty.
    if (viaUpdate) QCOMPARE(campaigns.front().name, QStringLiteral("Old"));
}

void TestCampaigns::updateCampaignReplacesValues_data() {
    QTest::addColumn<std::optional<qint64>>("initialValidForSecs");
    QTest::addColumn<std::optional<qint64>>("newValidForSecs");

    // An update states every value afresh, so a null end date removes the stored one and does not
    // mean "leave it alone".
    QTest::newRow("null clears the end date")
        << std::optional<qint64>(3600) << std::optional<qint64>();
    QTest::newRow("sets an end date") << std::optional<qint64>() << std::optional<qint64>(7200);
    // The new end lies an hour before the creation time, which shows that an end date already in
    // the past is accepted.
    QTest::newRow("moves the end date")
        << std::optional<qint64>(3600) << std::optional<qint64>(-3600);
}

void TestCampaigns::updateCampaignReplacesValues() {
    QFETCH(std::optional<qint64>, initialValidForSecs);
    QFETCH(std::optional<qint64>, newValidForSecs);

    TestVenue venue;
    const QDateTime created = venue.clock.now();
    // Offsets are resolved against created and not the current clock, so the expected end date
    // stays the same after time has moved on.
    const auto at = [&](std::optional<qint64> secs) {
        return secs ? std::optional<QDateTime>(created.addSecs(*secs)) : std::nullopt;
    };
    const QString id = await(venue.repo->createCampaign(QStringLiteral("Gold"), 1000.0, 200.0,
                                                        at(initialValidForSecs), true));
    // Separates the two times: createdAt must stay where it was while updatedAt lands 120 seconds
    // later. Without this step both would be equal and a wrongly written one would go unnoticed.
    venue.clock.advance(120);
    await(venue.repo->updateCampaign(id, QStringLiteral("Platinum"), 1500.0, 450.0,
                                     at(newValidForSecs), false));

    const Campaign expected{.id = id,
                            .name = QStringLiteral("Platinum"),
                            .payAmount = 1500.0,
                            .bonusAmount = 450.0,
                            .validUntil = at(newValidForSecs),
                            .active = false,
                            .createdAt = created,
                            .updatedAt = created.addSecs(120)};
    QVERIFY(campaignById(venue, id) == expected);
    // The log describes the campaign as it is after the update, Platinum at 1500, not the former
    // Gold at 1000.
    QCOMPARE(describe(logsOf(venue)).last(),
             logLine(LogType::campaignUpdate, QStringLiteral("Platinum"), 1500.0));
}

// The real campaign is there to reveal an update that hits the wrong row. The failed call must add
// no log entry, create no row for Ghost and leave Gold as it was.
void TestCampaigns::updateCampaignOfUnknownIdFails() {
    TestVenue venue;
    const QString id = await(venue.repo->createCampaign(QStringLiteral("Gold"), 1000.0, 200.0));
    const Campaign before = campaignById(venue, id);
    const qsizetype logsBefore = logsOf(venue).size();

    QVERIFY_THROWS_EXCEPTION(RowNotFound, await(venue.repo->updateCampaign(
                                              AppRepository::newId(), QStringLiteral("Ghost"), 1.0,
                                              0.0, std::nullopt, true)));
    QCOMPARE(logsOf(venue).size(), logsBefore);
    QCOMPARE(allCampaigns(venue).size(), 1);
    QVERIFY(campaignById(venue, id) == before);
}

// Deleting a campaign keeps its sales: the purchase loses its campaignId link but retains the name
// and price copied at the time of sale.
void TestCampaigns::deleteCampaignKeepsPurchases() {
    TestVenue venue;
    const QString member = insertMember(venue, QStringLiteral("Ayla"), 0.0);
    const QString id = await(venue.repo->createCampaign(QStringLiteral("Gold"), 1000.0, 200.0));
    // The sale has to come before the deletion, since buying a campaign that is already gone
    // fails, as purchaseOfDeletedCampaignWritesNothing shows.
    await(venue.repo->purchaseCampaign(campaignById(venue, id), std::nullopt, member,
                                       PaymentMethod::cash));

    await(venue.repo->deleteCampaign(id));

    QCOMPARE(allCampaigns(venue).size(), 0);
    const QList<CampaignPurchase> purchases = purchasesOf(venue);
    QCOMPARE(purchases.size(), 1);
    QVERIFY(!purchases.front().campaignId);
    QCOMPARE(purchases.front().nameSnapshot, QStringLiteral("Gold"));
    QCOMPARE(purchases.front().payAmount, 1000.0);
    // Creation, purchase and deletion share one timestamp here, so last() finds the deletion only
    // because logsOf falls back on rowid. The entry carries the name but no amount.
    QCOMPARE(describe(logsOf(venue)).last(),
             logLine(LogType::campaignDelete, QStringLiteral("Gold"), std::nullopt));
}

// An unknown id is no error here: the call completes and logs nothing, whereas updateCampaign
// throws RowNotFound for one.
void TestCampaigns::deleteCampaignOfUnknownIdDoesNothing() {
    TestVenue venue;
    await(venue.repo->createCampaign(QStringLiteral("Gold"), 1000.0, 200.0));
    const qsizetype logsBefore = logsOf(venue).size();

    await(venue.repo->deleteCampaign(AppRepository::newId()));

    QCOMPARE(logsOf(venue).size(), logsBefore);
    QCOMPARE(allCampaigns(venue).size(), 1);
}

// Switching a campaign on or off changes active and updatedAt but writes no log entry, so
// logsBefore must still hold after all the calls below.
void TestCampaigns::setCampaignActiveWritesWithoutLog() {
    TestVenue venue;
    const QString id = await(venue.repo->createCampaign(QStringLiteral("Gold"), 1000.0, 200.0));
    const Campaign before = campaignById(venue, id);
    const qsizetype logsBefore = logsOf(venue).size();

    venue.clock.advance(45);
    await(venue.repo->setCampaignActive(id, false));
    Campaign after = campaignById(venue, id);
    QCOMPARE(after.active, false);
    QCOMPARE(after.updatedAt, before.updatedAt.addSecs(45));
    // Puts active and updatedAt back to their former values in a copy and compares that with the
    // earlier row; equality shows that no other field has moved.
    QVERIFY(copyWith(copyWith(after, &Campaign::active, true), &Campaign::updatedAt,
                     before.updatedAt) == before);

    venue.clock.advance(45);
    await(venue.repo->setCampaignActive(id, true));
    after = campaignById(venue, id);
    QCOMPARE(after.active, true);
    // updatedAt follows the clock at each call: 45 seconds after creation for the first switch, 45
    // + 45 = 90 for the second.
    QCOMPARE(after.updatedAt, before.updatedAt.addSecs(90));

    // An unknown id passes without an exception and must leave the existing campaign untouched.
    await(venue.repo->setCampaignActive(AppRepository::newId(), false));
    QVERIFY(campaignById(venue, id) == after);
    QCOMPARE(logsOf(venue).size(), logsBefore);
}

// The live query is opened once and must then follow creation, editing, switching and deletion
// without being asked again. Results may arrive a little after the write, so each check polls with
// QTRY_COMPARE.
void TestCampaigns::watchCampaignsNewestFirstAndRedelivers() {
    TestVenue venue;
    await(venue.repo->createCampaign(QStringLiteral("Bronze"), 100.0, 10.0));
    // Without this minute Bronze and Silver would share a creation time, and newest-first would
    // not settle which of them leads.
    venue.clock.advance(60);
    const QString silver = await(venue.repo->createCampaign(QStringLiteral("Silver"), 500.0, 75.0));

    const auto live = venue.repo->watchCampaigns();
    QTRY_COMPARE(namesOf(live), (QStringList{QStringLiteral("Silver"), QStringLiteral("Bronze")}));

    venue.clock.advance(60);
    await(venue.repo->createCampaign(QStringLiteral("Gold"), 1000.0, 200.0));
    QTRY_COMPARE(namesOf(live), (QStringList{QStringLiteral("Gold"), QStringLiteral("Silver"),
                                             QStringLiteral("Bronze")}));

    // Editing does not move a campaign: the order is by creation.
    venue.clock.advance(60);
    await(venue.repo->updateCampaign(silver, QStringLiteral("Silver+"), 500.0, 100.0, std::nullopt,
                                     true));
    QTRY_COMPARE(namesOf(live), (QStringList{QStringLiteral("Gold"), QStringLiteral("Silver+"),
                                             QStringLiteral("Bronze")}));

    await(venue.repo->setCampaignActive(silver, false));
    // The order is now Gold, Silver+, Bronze, so index 1 is the campaign just switched off. The
    // check before this one has already seen three items arrive, so value() and at(1) can be used
    // directly.
    QTRY_COMPARE(live->value()->at(1).active, false);

    await(venue.repo->deleteCampaign(silver));
    QTRY_COMPARE(namesOf(live), (QStringList{QStringLiteral("Gold"), QStringLiteral("Bronze")}));
}

void TestCampaigns::purchaseCreditsWallet_data() {
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("pay");
    QTest::addColumn<double>("bonus");
    QTest::addColumn<PaymentMethod>("method");
    QTest::addColumn<bool>("withCashier");
    // What the call returns, with balanceAfter as the wallet once it is added. Both are literals,
    // so a new row needs them worked out by hand: 1000 + 200 = 1200, and 30 + 1200 = 1230.
    QTest::addColumn<double>("credit");
    QTest::addColumn<double>("balanceAfter");

    QTest::newRow("cash") << 30.0 << 1000.0 << 200.0 << PaymentMethod::cash << true << 1200.0
                          << 1230.0;
    // The payment method is recorded but does not alter the sums. Paying by wallet takes nothing
    // off, so 30 becomes 1230 just as it does with cash.
    QTest::newRow("wallet") << 30.0 << 1000.0 << 200.0 << PaymentMethod::wallet << true << 1200.0
                            << 1230.0;
    QTest::newRow("card, no cashier")
        << 30.0 << 1000.0 << 200.0 << PaymentMethod::card << false << 1200.0 << 1230.0;
    // 10.004 + 0.003 = 10.007 is credited as 10.01, and 5.001 + 10.01 = 15.011 leaves 15.01 in the
    // wallet. The purchase row still keeps 10.004 and 0.003 as given.
    QTest::newRow("credit rounded to cents")
        << 5.001 << 10.004 << 0.003 << PaymentMethod::cash << true << 10.01 << 15.01;
    // A negative balance is made up by plain addition: -50 + 100 = 50.
    QTest::newRow("negative balance")
        << -50.0 << 100.0 << 0.0 << PaymentMethod::cash << true << 100.0 << 50.0;
}

void TestCampaigns::purchaseCreditsWallet() {
    QFETCH(double, balance);
    QFETCH(double, pay);
    QFETCH(double, bonus);
    QFETCH(PaymentMethod, method);
    QFETCH(bool, withCashier);
    QFETCH(double, credit);
    QFETCH(double, balanceAfter);

    TestVenue venue;
    const QString member = insertMember(venue, QStringLiteral("Ayla"), balance);
    const std::optional<QString> cashier =
        withCashier ? std::optional<QString>(insertCashier(venue, QStringLiteral("Deniz")))
                    : std::nullopt;
    const QString id = await(venue.repo->createCampaign(QStringLiteral("Gold"), pay, bonus));
    const Campaign campaign = campaignById(venue, id);
    // Campaign and member now date from 300 seconds ago, so a time equal to t can only have been
    // written by the purchase.
    venue.clock.advance(300);
    const QDateTime t = venue.clock.now();

    const double result = await(venue.repo->purchaseCampaign(campaign, cashier, member, method));

    QCOMPARE(exact(result), exact(credit));
    const Member after = memberById(venue, member);
    QCOMPARE(exact(after.walletBalance), exact(balanceAfter));
    QCOMPARE(after.updatedAt, t);

    const QList<WalletTransaction> ledger = ledgerOf(venue);
    // One sale makes one ledger entry, with price and bonus summed in its amount; the purchase row
    // is where the two are kept apart.
    QCOMPARE(ledger.size(), 1);
    QCOMPARE(ledger.front().kind, WalletTxnKind::campaign);
    QCOMPARE(ledger.front().memberId, member);
    QCOMPARE(exact(ledger.front().amount), exact(credit));
    // balanceAfter is optional. QVERIFY leaves the test if it is empty, so the next line never
    // dereferences a missing value.
    QVERIFY(ledger.front().balanceAfter);
    QCOMPARE(exact(*ledger.front().balanceAfter), exact(balanceAfter));
    QCOMPARE(ledger.front().description, QStringLiteral("Gold"));
    QVERIFY(ledger.front().cashierId == cashier);
    QCOMPARE(ledger.front().createdAt, t);

    const QList<CampaignPurchase> purchases = purchasesOf(venue);
    QCOMPARE(purchases.size(), 1);
    // The repository makes the id and the test cannot foresee it, so it is copied from the row
    // itself. That lets one comparison cover all the remaining fields, and the length of the id is
    // checked separately.
    const CampaignPurchase expected{.id = purchases.front().id,
                                    .campaignId = id,
                                    .memberId = member,
                                    .cashierId = cashier,
                                    .nameSnapshot = QStringLiteral("Gold"),
                                    .payAmount = pay,
                                    .bonusAmount = bonus,
                                    .paymentMethod = method,
                                    .createdAt = t};
    QVERIFY(purchases.front() == expected);
    QCOMPARE(purchases.front().id.size(), 36);

    // The detail joins member and campaign with an em dash. The amount is the price paid, 1000 in
    // the first row, not the 1200 credited.
    QCOMPARE(describe(logsOf(venue)).last(),
             logLine(LogType::campaignPurchase, QStringLiteral("Ayla \u2014 Gold"), pay));
}

void TestCampaigns::purchasesKeepTheNameTheyWereSoldUnder() {
    TestVenue venue;
    const QString member = insertMember(venue, QStringLiteral("Ayla"), 0.0);
    const QString id = await(venue.repo->createCampaign(QStringLiteral("Gold"), 1000.0, 200.0));
    await(venue.repo->purchaseCampaign(campaignById(venue, id), std::nullopt, member,
                                       PaymentMethod::cash));

    // Name, price and bonus change between two sales. Each purchase and ledger entry must show the
    // values of its own sale, so this edit may not reach back into the first.
    await(venue.repo->updateCampaign(id, QStringLiteral("Gold 2026"), 1100.0, 250.0, std::nullopt,
                                     true));
    // Fetches the campaign again so that the second sale is made from the edited values.
    await(venue.repo->purchaseCampaign(campaignById(venue, id), std::nullopt, member,
                                       PaymentMethod::card));

    const QList<CampaignPurchase> purchases = purchasesOf(venue);
    QCOMPARE(purchases.size(), 2);
    QCOMPARE(purchases.at(0).nameSnapshot, QStringLiteral("Gold"));
    QCOMPARE(purchases.at(0).payAmount, 1000.0);
    QCOMPARE(purchases.at(0).bonusAmount, 200.0);
    QCOMPARE(purchases.at(1).nameSnapshot, QStringLiteral("Gold 2026"));
    QCOMPARE(purchases.at(1).payAmount, 1100.0);
    // Both credits add up from an empty wallet: (1000 + 200) + (1100 + 250) = 2550.
    QCOMPARE(exact(memberById(venue, member).walletBalance), exact(2550.0));
    const QList<WalletTransaction> ledger = ledgerOf(venue);
    QCOMPARE(ledger.size(), 2);
    QCOMPARE(ledger.at(0).description, QStringLiteral("Gold"));
    QCOMPARE(ledger.at(1).description, QStringLiteral("Gold 2026"));
}

void TestCampaigns::sellableRuleDoesNotGuardPurchase_data() {
    QTest::addColumn<bool>("active");
    QTest::addColumn<std::optional<qint64>>("validForSecs");
    QTest::addColumn<bool>("sellable");

    // The rows at -1, 0 and 1 second pin down the boundary: a campaign ending exactly now is no
    // longer sellable, so its end must lie strictly later. An inactive campaign is not sellable
    // whatever its end date.
    QTest::newRow("ended one second ago") << true << std::optional<qint64>(-1) << false;
    QTest::newRow("ends right now") << true << std::optional<qint64>(0) << false;
    QTest::newRow("inactive without end date") << false << std::optional<qint64>() << false;
    QTest::newRow("inactive with future end date") << false << std::optional<qint64>(3600) << false;
    QTest::newRow("active without end date") << true << std::optional<qint64>() << true;
    QTest::newRow("active, ends in one second") << true << std::optional<qint64>(1) << true;
    QTest::newRow("active, ends next month") << true << std::optional<qint64>(30 * 86400) << true;
}

// campaignSellable() is a question for the caller to ask, and purchaseCampaign does not apply it:
// rows where the rule says false still sell. Code that must not sell such campaigns has to check
// before it calls.
void TestCampaigns::sellableRuleDoesNotGuardPurchase() {
    QFETCH(bool, active);
    QFETCH(std::optional<qint64>, validForSecs);
    QFETCH(bool, sellable);

    TestVenue venue;
    const QDateTime t = venue.clock.now();
    const std::optional<QDateTime> validUntil =
        validForSecs ? std::optional<QDateTime>(t.addSecs(*validForSecs)) : std::nullopt;
    const QString id =
        await(venue.repo->createCampaign(QStringLiteral("Promo"), 50.0, 5.0, validUntil, active));
    const Campaign campaign = campaignById(venue, id);

    // The time is passed in, so the check uses the very instant from which validUntil was counted
    // and the one-second rows stay exact.
    QCOMPARE(campaignSellable(campaign, t), sellable);

    const QString member = insertMember(venue, QStringLiteral("Ayla"), 0.0);
    // Price plus bonus, 50 + 5 = 55, is credited in every row, sellable or not.
    QCOMPARE(
        await(venue.repo->purchaseCampaign(campaign, std::nullopt, member, PaymentMethod::cash)),
        55.0);
    QCOMPARE(memberById(venue, member).walletBalance, 55.0);
    QCOMPARE(purchasesOf(venue).size(), 1);
}

// The copy in shown outlives its row. Buying from it fails with an SQLite exception, and wallet,
// ledger, purchases and log must all be as before, so no part of the work may survive the failure.
void TestCampaigns::purchaseOfDeletedCampaignWritesNothing() {
    TestVenue venue;
    const QString member = insertMember(venue, QStringLiteral("Ayla"), 30.0);
    const QString id = await(venue.repo->createCampaign(QStringLiteral("Gold"), 1000.0, 200.0));
    const Campaign shown = campaignById(venue, id);
    await(venue.repo->deleteCampaign(id));
    const Member before = memberById(venue, member);
    const qsizetype logsBefore = logsOf(venue).size();

    // Moves time on, so that a member row rewritten by the failed purchase would also give itself
    // away through updatedAt.
    venue.clock.advance(10);
    QVERIFY_THROWS_EXCEPTION(
        SQLite::Exception,
        await(venue.repo->purchaseCampaign(shown, std::nullopt, member, PaymentMethod::cash)));

    QVERIFY(memberById(venue, member) == before);
    QCOMPARE(ledgerOf(venue).size(), 0);
    QCOMPARE(purchasesOf(venue).size(), 0);
    QCOMPARE(logsOf(venue).size(), logsBefore);
}

// Here the campaign exists and the member does not, and the failure is RowNotFound instead of an
// SQLite exception. A caller that handles failed purchases has to expect both types.
void TestCampaigns::purchaseForUnknownMemberWritesNothing() {
    TestVenue venue;
    const QString id = await(venue.repo->createCampaign(QStringLiteral("Gold"), 1000.0, 200.0));
    const qsizetype logsBefore = logsOf(venue).size();

    QVERIFY_THROWS_EXCEPTION(RowNotFound, await(venue.repo->purchaseCampaign(
                                              campaignById(venue, id), std::nullopt,
                                              AppRepository::newId(), PaymentMethod::cash)));

    QCOMPARE(ledgerOf(venue).size(), 0);
    QCOMPARE(purchasesOf(venue).size(), 0);
    QCOMPARE(logsOf(venue).size(), logsBefore);
}

// Sets up a QCoreApplication without any GUI, which is enough for the event processing that
// QTRY_COMPARE does while it waits.
QTEST_GUILESS_MAIN(TestCampaigns)
#include "tst_campaigns.moc"
