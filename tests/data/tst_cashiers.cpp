#include "test_support.h"
#include "venue_rows.h"

#include "data/connection.h"
#include "data/errors.h"
#include "data/pin.h"
#include "data/table_ops.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QString insertShift(TestVenue &venue, std::optional<QString> cashierId, const QString &name,
                    const QDateTime &openedAt, std::optional<QDateTime> closedAt) {
    // The values are positional and must follow the order of the members in Shift: id, cashier id,
    // name, opening time, closing time. An empty closing time means that the shift is open.
    const Shift shift{AppRepository::newId(), std::move(cashierId), name, openedAt,
                      std::move(closedAt)};
    venue.onConnection([shift](Connection &c) { sql::insertRecord(c, tables::shifts, shift); });
    return shift.id;
}

using Entry = std::pair<LogType, QString>;

// Drops time and amount so that a run of entries can be compared as a list. Entries before index
// from are skipped, and if from equals the size the result is empty.
QList<Entry> entriesOf(const QList<ActivityLog> &logs, qsizetype from = 0) {
    QList<Entry> entries;
    for (qsizetype i = from; i < logs.size(); ++i) entries.append({logs[i].type, logs[i].detail});
    return entries;
}

}  // namespace

class TestCashiers : public QObject {
    Q_OBJECT
private slots:
    void createCashierStoresHashedPin_data();
    void createCashierStoresHashedPin();
    void updateCashierKeepsWhatIsNotGiven_data();
    void updateCashierKeepsWhatIsNotGiven();
    void updateUnknownCashierFails();
    void pinEntriesHoldNothingOfThePin();
    void nameBounds_data();
    void nameBounds();
    void deleteCashier();
    void watchCashiersOrdersByName();
    void openShiftHandsOver();
    void openShiftForHolderWritesNothing();
    void openShiftClosesOthersInRowOrder();
    void shiftKeepsCashierName_data();
    void shiftKeepsCashierName();
    void closeShift_data();
    void closeShift();
    void watchActiveShift();
    void adminShiftHasNoAccount();
};

void TestCashiers::createCashierStoresHashedPin_data() {
    QTest::addColumn<std::optional<QString>>("pin");
    QTest::addColumn<bool>("isAdmin");
    QTest::newRow("four digits") << std::optional<QString>(u"1234"_s) << false;
    QTest::newRow("six digits, admin") << std::optional<QString>(u"987654"_s) << true;
    // A missing PIN must stay missing in the row and must not turn into the hash of an empty text.
    QTest::newRow("no PIN") << std::optional<QString>() << false;
}

void TestCashiers::createCashierStoresHashedPin() {
    QFETCH(std::optional<QString>, pin);
    QFETCH(bool, isAdmin);
    TestVenue venue;

    const QString id = await(venue.repo->createCashier(u"Eda"_s, pin, isAdmin));

    const Cashier cashier = cashierById(venue, id);
    QCOMPARE(cashier.id, id);
    QCOMPARE(cashier.name, u"Eda"_s);
    QCOMPARE(cashier.active, true);
    QCOMPARE(cashier.isAdmin, isAdmin);
    QCOMPARE(cashier.createdAt, venue.clock.now());
    QCOMPARE(cashier.updatedAt, venue.clock.now());
    QCOMPARE(cashier.pin.has_value(), pin.has_value());
    if (pin) {
        QVERIFY(*cashier.pin != *pin);
        QVERIFY(pinMatches(*cashier.pin, *pin));
        QVERIFY(!pinMatches(*cashier.pin, u"0000"_s));
    }
    // A PIN given is a PIN set: the log says so, naming the cashier and nothing of the PIN.
    QList<Entry> expected{{LogType::cashierCreate, u"Eda"_s}};
    if (pin) expected.append({LogType::cashierPinSet, u"Eda"_s});
    QCOMPARE(entriesOf(logsOf(venue)), expected);
    for (const ActivityLog &entry : logsOf(venue)) QCOMPARE(entry.amount, std::optional<double>());
}

// An absent optional means "keep what is stored". Each row starts from an active admin, so an
// expected column is false only where false is passed in.
void TestCashiers::updateCashierKeepsWhatIsNotGiven_data() {
    QTest::addColumn<bool>("legacyPin");  // stored "1234" in plain form, else hashed "4321"
    QTest::addColumn<std::optional<bool>>("active");
    QTest::addColumn<std::optional<bool>>("isAdmin");
    QTest::addColumn<std::optional<QString>>("pin");
    QTest::addColumn<bool>("expectedActive");
    QTest::addColumn<bool>("expectedAdmin");

    using B = std::optional<bool>;
    using P = std::optional<QString>;
    // Editing another field must not convert the PIN: the plain 1234 stays in plain form until a
    // new PIN is given.
    QTest::newRow("only active, legacy PIN") << true << B(false) << B() << P() << false << true;
    QTest::newRow("only active, hashed PIN") << false << B(false) << B() << P() << false << true;
    QTest::newRow("only admin off") << false << B() << B(false) << P() << true << false;
    QTest::newRow("nothing but the name") << true << B() << B() << P() << true << true;
    QTest::newRow("new PIN replaces legacy") << true << B() << B() << P(u"5678"_s) << true << true;
    QTest::newRow("everything") << false << B(false) << B(false) << P(u"567890"_s) << false
                                << false;
}

void TestCashiers::updateCashierKeepsWhatIsNotGiven() {
    QFETCH(bool, legacyPin);
    QFETCH(std::optional<bool>, active);
    QFETCH(std::optional<bool>, isAdmin);
    QFETCH(std::optional<QString>, pin);
    QFETCH(bool, expectedActive);
    QFETCH(bool, expectedAdmin);
    TestVenue venue;
    const QString storedPin = legacyPin ? u"1234"_s : hashPin(u"4321"_s);
    const QString id = insertCashier(venue, u"Eda"_s, storedPin, true);
    const QDateTime created = venue.clock.now();
    venue.clock.advance(600);

    await(venue.repo->updateCashier(id, u"Eda Y."_s, active, isAdmin, pin));

    const Cashier cashier = cashierById(venue, id);
    QCOMPARE(cashier.name, u"Eda Y."_s);
    QCOMPARE(cashier.active, expectedActive);
    QCOMPARE(cashier.isAdmin, expectedAdmin);
    QCOMPARE(cashier.createdAt, created);
    QCOMPARE(cashier.updatedAt, venue.clock.now());
    QVERIFY(cashier.pin.has_value());
    if (pin) {
        QVERIFY(*cashier.pin != *pin);
        QVERIFY(pinMatches(*cashier.pin, *pin));
        QVERIFY(!pinMatches(*cashier.pin, legacyPin ? u"1234"_s : u"4321"_s));
    } else {
        // Checked without QCOMPARE so that a failure never prints a stored PIN.
        QVERIFY(cashier.pin->toUtf8() == storedPin.toUtf8());
    }
    // The cashier had a PIN: a new one is a change.
    QList<Entry> expected{{LogType::cashierUpdate, u"Eda Y."_s}};
    if (pin) expected.append({LogType::cashierPinChange, u"Eda Y."_s});
    QCOMPARE(entriesOf(logsOf(venue)), expected);
    for (const ActivityLog &entry : logsOf(venue)) QCOMPARE(entry.amount, std::optional<double>());
}

// A PIN given to a cashier who had none is set, one given in place of another changed; the
// entries name the cashier, never a digit of the PIN nor its hash.
void TestCashiers::pinEntriesHoldNothingOfThePin() {
    TestVenue venue;
    const QString noPin = insertCashier(venue, u"Lea"_s, std::nullopt, false);
    venue.clock.advance(60);
    const QString mia = await(venue.repo->createCashier(u"Mia"_s, u"4821"_s));
    venue.clock.advance(60);
    await(venue.repo->updateCashier(noPin, u"Lea"_s, std::nullopt, std::nullopt, u"7390"_s));
    venue.clock.advance(60);
    await(venue.repo->updateCashier(mia, u"Mia"_s, std::nullopt, std::nullopt, u"365936"_s));
    venue.clock.advance(60);
    await(venue.repo->updateCashier(mia, u"Mia K"_s, false));

    QCOMPARE(entriesOf(logsOf(venue)), (QList<Entry>{{LogType::cashierCreate, u"Mia"_s},
                                                     {LogType::cashierPinSet, u"Mia"_s},
                                                     {LogType::cashierUpdate, u"Lea"_s},
                                                     {LogType::cashierPinSet, u"Lea"_s},
                                                     {LogType::cashierUpdate, u"Mia"_s},
                                                     {LogType::cashierPinChange, u"Mia"_s},
                                                     {LogType::cashierUpdate, u"Mia K"_s}}));
    const QString hash = *cashierById(venue, mia).pin;
    for (const ActivityLog &entry : logsOf(venue)) {
        const QString row = entry.detail + (entry.amount ? QString::number(*entry.amount) : "");
        // Not QCOMPARE: a failure must not print what it found.
        QVERIFY2(!row.contains(hash), enumName(entry.type).data());
        for (const QChar digit : u"4821"_s + u"7390"_s + u"365936"_s)
            QVERIFY2(!row.contains(digit), enumName(entry.type).data());
    }
}

void TestCashiers::updateUnknownCashierFails() {
    TestVenue venue;
    const Cashier known = createCashier(venue, u"Known"_s);

    QVERIFY_THROWS_EXCEPTION(
        RowNotFound, await(venue.repo->updateCashier(AppRepository::newId(), u"Ghost"_s, false)));

    QCOMPARE(logsOf(venue).size(), 1);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM cashiers"), 1);
    QCOMPARE(cashierById(venue, known.id), known);
}

void TestCashiers::nameBounds_data() {
    QTest::addColumn<bool>("update");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("reason");
    for (const bool update : {false, true}) {
        const char *op = update ? "update" : "create";
        QTest::addRow("%s 120", op) << update << 120 << QString();
        QTest::addRow("%s 121", op)
            << update << 121 << u"Must be at most 120 characters long, but has 121."_s;
        QTest::addRow("%s empty", op) << update << 0 << u"Must not be empty or only white space."_s;
    }
}

void TestCashiers::nameBounds() {
    QFETCH(bool, update);
    QFETCH(int, length);
    QFETCH(QString, reason);
    TestVenue venue;
    const Cashier existing = createCashier(venue, u"Existing"_s);
    const QString name(length, QChar(u'c'));

    QString refusedWith;
    try {
        if (update) {
            await(venue.repo->updateCashier(existing.id, name));
        } else {
            await(venue.repo->createCashier(name, std::nullopt));
        }
    } catch (const InvalidValue &error) {
        refusedWith = error.reason();
    }

    QCOMPARE(refusedWith, reason);
    const bool accepted = reason.isEmpty();
    QCOMPARE(logsOf(venue).size(), accepted ? 2 : 1);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM cashiers"), (accepted && !update) ? 2 : 1);
    QCOMPARE(cashierById(venue, existing.id).name, (accepted && update) ? name : u"Existing"_s);
}

void TestCashiers::deleteCashier() {
    TestVenue venue;
    const Cashier leaving = createCashier(venue, u"Leaving"_s);
    const Cashier staying = createCashier(venue, u"Staying"_s);

    await(venue.repo->deleteCashier(leaving.id));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM cashiers"), 1);
    QCOMPARE(cashierById(venue, staying.id), staying);
    QList<ActivityLog> entries = logsOf(venue);
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[2].type, LogType::cashierDelete);
    QCOMPARE(entries[2].detail, u"Leaving"_s);
    QCOMPARE(entries[2].amount, std::optional<double>());

    // Gone or never there: completes without a trace.
    await(venue.repo->deleteCashier(leaving.id));
    await(venue.repo->deleteCashier(AppRepository::newId()));
    QCOMPARE(logsOf(venue).size(), 3);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM cashiers"), 1);
}

void TestCashiers::watchCashiersOrdersByName() {
    TestVenue venue;
    // Created in the reverse of the expected order, so a list in row order cannot pass for one
    // sorted by name.
    const Cashier zeynep = createCashier(venue, u"zeynep"_s);
    createCashier(venue, u"Mert"_s);
    const auto cashiers = venue.repo->watchCashiers();
    // Dereferences value() without a check, so it must not run before the first result is there.
    // Waiting for the ready state just below makes sure of that.
    const auto names = [&] {
        QStringList list;
        for (const Cashier &cashier : *cashiers->value()) {
            list.append(cashier.name + (cashier.active ? u""_s : u" (inactive)"_s));
        }
        return list;
    };
    QTRY_COMPARE(cashiers->state(), LiveQueryBase::State::ready);
    QCOMPARE(names(), (QStringList{u"Mert"_s, u"zeynep"_s}));

    // The name argument is required, so the present one is passed again. An inactive cashier stays
    // in the watched list and keeps its place.
    await(venue.repo->updateCashier(zeynep.id, zeynep.name, false));
    QTRY_COMPARE(names(), (QStringList{u"Mert"_s, u"zeynep (inactive)"_s}));

    await(venue.repo->createCashier(u"Ada"_s, std::nullopt));
    QTRY_COMPARE(names(), (QStringList{u"Ada"_s, u"Mert"_s, u"zeynep (inactive)"_s}));
}

void TestCashiers::openShiftHandsOver() {
    TestVenue venue;
    const Cashier a = createCashier(venue, u"Aylin"_s);
    const Cashier b = createCashier(venue, u"Burak"_s);
    const QDateTime t0 = venue.clock.now();

    const QString shiftA = await(venue.repo->openShift(a));
    QCOMPARE(shiftById(venue, shiftA), (Shift{shiftA, a.id, a.name, t0, std::nullopt}));

    venue.clock.advance(3600);
    const QDateTime t1 = venue.clock.now();
    const qsizetype before = logsOf(venue).size();
    const QString shiftB = await(venue.repo->openShift(b));

    QVERIFY(shiftB != shiftA);
    QCOMPARE(shiftById(venue, shiftA), (Shift{shiftA, a.id, a.name, t0, t1}));
    QCOMPARE(shiftById(venue, shiftB), (Shift{shiftB, b.id, b.name, t1, std::nullopt}));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM shifts"), 2);

    const QList<ActivityLog> all = logsOf(venue);
    QCOMPARE(entriesOf(all, before),
             (QList<Entry>{{LogType::shiftClose, u"Aylin"_s}, {LogType::shiftOpen, u"Burak"_s}}));
    QCOMPARE(all[before].ts, t1);
    QCOMPARE(all[before + 1].ts, t1);
    QCOMPARE(entriesOf(all).at(before - 1), (Entry{LogType::shiftOpen, u"Aylin"_s}));
}

void TestCashiers::openShiftForHolderWritesNothing() {
    TestVenue venue;
    const Cashier a = createCashier(venue, u"Aylin"_s);
    const QDateTime t0 = venue.clock.now();
    const QString shift = await(venue.repo->openShift(a));
    const qsizetype before = logsOf(venue).size();
    venue.clock.advance(1800);

    QCOMPARE(await(venue.repo->openShift(a)), shift);

    QCOMPARE(venue.count("SELECT COUNT(*) FROM shifts"), 1);
    QCOMPARE(shiftById(venue, shift), (Shift{shift, a.id, a.name, t0, std::nullopt}));
    QCOMPARE(logsOf(venue).size(), before);
}

// Open shifts are walked in row order: every other cashier's shift met before the holder's
// is closed; the holder's is returned without a new one.
void TestCashiers::openShiftClosesOthersInRowOrder() {
    TestVenue venue;
    const Cashier a = createCashier(venue, u"Aylin"_s);
    const Cashier b = createCashier(venue, u"Burak"_s);
    const QDateTime t0 = venue.clock.now();
    // Written by other means: several open at once, and opened_at against the row order.
    const QString orphan =
        insertShift(venue, std::nullopt, u"Former"_s, t0.addSecs(-60), std::nullopt);
    const QString other = insertShift(venue, b.id, b.name, t0.addSecs(-3600), std::nullopt);
    const QString held = insertShift(venue, a.id, a.name, t0.addSecs(-7200), std::nullopt);
    const qsizetype before = logsOf(venue).size();
    venue.clock.advance(30);
    const QDateTime t1 = venue.clock.now();

    QCOMPARE(await(venue.repo->openShift(a)), held);

    QCOMPARE(shiftById(venue, orphan).closedAt, std::optional<QDateTime>(t1));
    QCOMPARE(shiftById(venue, other).closedAt, std::optional<QDateTime>(t1));
    QCOMPARE(shiftById(venue, held).closedAt, std::optional<QDateTime>());
    QCOMPARE(venue.count("SELECT COUNT(*) FROM shifts"), 3);
    QCOMPARE(entriesOf(logsOf(venue), before),
             (QList<Entry>{{LogType::shiftClose, u"Former"_s}, {LogType::shiftClose, u"Burak"_s}}));
}

void TestCashiers::shiftKeepsCashierName_data() {
    QTest::addColumn<bool>("remove");
    QTest::newRow("cashier renamed") << false;
    QTest::newRow("cashier deleted") << true;
}

// A shift carries its own copy of the name, taken when it was opened. Renaming the cashier leaves
// that copy and the link alone; deleting the cashier empties cashierId but neither closes nor
// removes the shift.
void TestCashiers::shiftKeepsCashierName() {
    QFETCH(bool, remove);
    TestVenue venue;
    const Cashier a = createCashier(venue, u"Aylin"_s);
    const QString shift = await(venue.repo->openShift(a));

    if (remove) {
        await(venue.repo->deleteCashier(a.id));
    } else {
        await(venue.repo->updateCashier(a.id, u"Aylin D."_s));
    }

    const Shift stored = shiftById(venue, shift);
    QCOMPARE(stored.cashierName, u"Aylin"_s);
    QCOMPARE(stored.cashierId, remove ? std::optional<QString>() : std::optional<QString>(a.id));
    QCOMPARE(stored.closedAt, std::optional<QDateTime>());
}

void TestCashiers::closeShift_data() {
    // Holds a word and not an id, because the ids exist only after the test has inserted its
    // shifts.
    QTest::addColumn<QString>("which");
    QTest::newRow("open shift") << u"open"_s;
    QTest::newRow("already closed") << u"closed"_s;
    QTest::newRow("unknown id") << u"unknown"_s;
}

void TestCashiers::closeShift() {
    QFETCH(QString, which);
    TestVenue venue;
    const QDateTime t0 = venue.clock.now();
    const QDateTime earlier = t0.addSecs(-600);
    const QString open = insertShift(venue, std::nullopt, u"Aylin"_s, t0.addSecs(-3600), {});
    const QString closed = insertShift(venue, std::nullopt, u"Burak"_s, t0.addSecs(-7200), earlier);
    venue.clock.advance(120);

    const QString id = which == u"open"_s     ? open
                       : which == u"closed"_s ? closed
                                              : AppRepository::newId();
    await(venue.repo->closeShift(id));

    const QList<ActivityLog> entries = logsOf(venue);
    QCOMPARE(shiftById(venue, closed).closedAt, std::optional<QDateTime>(earlier));
    if (which == u"open"_s) {
        QCOMPARE(shiftById(venue, open).closedAt, std::optional<QDateTime>(venue.clock.now()));
        QCOMPARE(entriesOf(entries), (QList<Entry>{{LogType::shiftClose, u"Aylin"_s}}));
        QCOMPARE(entries[0].ts, venue.clock.now());
    } else {
        QCOMPARE(shiftById(venue, open).closedAt, std::optional<QDateTime>());
        QCOMPARE(entries.size(), 0);
    }
    QCOMPARE(venue.count("SELECT COUNT(*) FROM shifts"), 2);
}

void TestCashiers::watchActiveShift() {
    TestVenue venue;
    const QDateTime t0 = venue.clock.now();
    insertShift(venue, std::nullopt, u"Old"_s, t0.addDays(-1), t0.addSecs(-3600));
    const auto active = venue.repo->watchActiveShift();
    QTRY_COMPARE(active->state(), LiveQueryBase::State::ready);
    // There are two layers: value() tells whether a result has arrived, and the optional inside it
    // whether a shift is open. An empty inner value is therefore a real answer, here because the
    // only shift is closed.
    QCOMPARE(*active->value(), std::optional<Shift>());

    // Two open at once; the newer is inserted first so that row order does not decide.
    const QString newer = insertShift(venue, std::nullopt, u"Newer"_s, t0.addSecs(-60), {});
    const QString older = insertShift(venue, std::nullopt, u"Older"_s, t0.addSecs(-600), {});
    // The latest opening wins, 60 seconds ago against 600. With no open shift value_or() supplies
    // a default Shift, whose id cannot equal newer, so polling goes on instead of dereferencing an
    // empty optional.
    QTRY_COMPARE(active->value()->value_or(Shift{}).id, newer);
    QCOMPARE(**active->value(), shiftById(venue, newer));

    // With the newer shift closed, the older one, open all along, becomes the active shift.
    await(venue.repo->closeShift(newer));
    QTRY_COMPARE(active->value()->value_or(Shift{}).id, older);

    await(venue.repo->closeShift(older));
    QTRY_COMPARE(*active->value(), std::optional<Shift>());
}

// The admin signed in with the admin PIN holds a shift under no cashier account; a cashier
// signing in later takes the counter over as from anyone.
void TestCashiers::adminShiftHasNoAccount() {
    TestVenue venue;
    QCOMPARE(await(venue.repo->findActiveShift()), std::optional<Shift>());
    const QDateTime t0 = venue.clock.now();
    const QString admin = await(venue.repo->openShift(Cashier{.name = u"Admin"_s}, 40));
    Shift expected{admin, std::nullopt, u"Admin"_s, t0, std::nullopt};
    expected.openingFloat = 40;
    QCOMPARE(shiftById(venue, admin), expected);
    QCOMPARE(await(venue.repo->findActiveShift()), std::optional(expected));
    QCOMPARE(entriesOf(logsOf(venue)), (QList<Entry>{{LogType::shiftOpen, u"Admin"_s}}));

    venue.clock.advance(600);
    const Cashier a = createCashier(venue, u"Aylin"_s);
    const QString shiftA = await(venue.repo->openShift(a));
    QCOMPARE(shiftById(venue, admin).closedAt, std::optional(venue.clock.now()));
    QCOMPARE(await(venue.repo->findActiveShift())->id, shiftA);
}

QTEST_GUILESS_MAIN(TestCashiers)
#include "tst_cashiers.moc"
