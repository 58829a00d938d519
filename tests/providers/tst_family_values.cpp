#include "live_settle.h"
#include "providers/app_state.h"
#include "state_fixture.h"
#include "test_support.h"

#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

enum class Family { session, orderItems, memberSessions, walletTransactions };
// Where a value stands when its container goes.
enum class Moment { resultArrived, firstRunOnItsWay, commitOnItsWay };

}  // namespace

Q_DECLARE_METATYPE(Family)
Q_DECLARE_METATYPE(Moment)

namespace {

// A station, a member with a wallet and a session of theirs, prepaid from the wallet.
struct Floor {
    QString station;
    QString member;
    QString session;
};

Floor openFloor(AppRepository &repo) {
    Floor floor;
    floor.station = await(repo.createStation(StationKind::xbox, u"Xbox"_qs, 10));
    floor.member = await(repo.createMember(u"Ada"_qs, 20));
    floor.session = await(repo.startSession(floor.station, std::nullopt, floor.member, true, 5));
    return floor;
}

// A cola for the floor's session, then checkout on the wallet: every family shows it.
void orderAndCheckOut(StateVenue &venue, const Floor &floor) {
    await(venue.repo().addOrderItem(floor.session, u"Cola"_qs, 1, 3));
    venue.clock.advance(3600);
    await(venue.repo().checkout(floor.session, PaymentMethod::wallet, std::nullopt));
}

std::shared_ptr<QObject> observe(AppState &state, Family family, const Floor &floor) {
    switch (family) {
        case Family::session:
            return state.familiesProvider()->sessionProvider(floor.session);
        case Family::orderItems:
            return state.familiesProvider()->orderItemsProvider(floor.session);
        case Family::memberSessions:
            return state.familiesProvider()->memberSessionsProvider(floor.member);
        case Family::walletTransactions:
            return state.familiesProvider()->walletTransactionsProvider(floor.member);
    }
    return nullptr;
}

// What the page shows of the value: the session's status, the first of the member's
// sessions' status, or the number of rows.
QString shown(Family family, QObject *value) {
    switch (family) {
        case Family::session:
            return static_cast<SessionValue *>(value)->sessionStatus();
        case Family::orderItems:
            return QString::number(static_cast<OrderItemsModel *>(value)->count());
        case Family::memberSessions: {
            const QList<Session> &rows = static_cast<SessionsModel *>(value)->items();
            return rows.isEmpty() ? QString() : enumNameString(rows.first().status);
        }
        case Family::walletTransactions:
            return QString::number(static_cast<WalletTransactionsModel *>(value)->count());
    }
    return {};
}

LiveStatus::Status statusOf(const QObject *value) {
    return value->property("status").value<LiveStatus::Status>();
}

// Calls `f` whenever the value's status changes.
template <class F>
void onStatusChanged(Family family, QObject *value, QObject *context, F f) {
    if (family == Family::session) {
        QObject::connect(qobject_cast<LiveValue *>(value), &LiveValue::statusChanged, context, f);
    } else {
        QObject::connect(qobject_cast<LiveListModelBase *>(value),
                         &LiveListModelBase::statusChanged, context, f);
    }
}

const std::pair<const char *, Family> kFamilies[] = {
    {"session", Family::session},
    {"order items", Family::orderItems},
    {"member sessions", Family::memberSessions},
    {"wallet transactions", Family::walletTransactions},
};

// Each family, with what it shows of the floor before and after orderAndCheckOut().
void familyRows() {
    QTest::addColumn<Family>("family");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("session") << Family::session << u"active"_qs << u"closed"_qs;
    QTest::newRow("order items") << Family::orderItems << u"0"_qs << u"1"_qs;
    QTest::newRow("member sessions") << Family::memberSessions << u"active"_qs << u"closed"_qs;
    // The prepayment, then the charge at checkout.
    QTest::newRow("wallet transactions") << Family::walletTransactions << u"1"_qs << u"2"_qs;
}

}  // namespace

class TestFamilyValues : public QObject {
    Q_OBJECT
private slots:
    void closedSessionViewsLeaveNoQueries();
    void observersOfAKeyShareOneValue_data() { familyRows(); }
    void observersOfAKeyShareOneValue();
    void valueLetGoOfMidRunDeliversNothing_data();
    void valueLetGoOfMidRunDeliversNothing();
    void freedValueIsRebuiltFromCurrentData_data() { familyRows(); }
    void freedValueIsRebuiltFromCurrentData();
    void valueLetGoOfInAnswerToItsOwnSignal_data() { familyRows(); }
    void valueLetGoOfInAnswerToItsOwnSignal();
    void handleOutlivesTheContainer_data();
    void handleOutlivesTheContainer();
};

void TestFamilyValues::closedSessionViewsLeaveNoQueries() {
    StateVenue venue;
    AppRepository &repo = venue.repo();
    const int baseline = venue.state->database().liveQueryCount();
    QStringList sessions;
    for (int i = 0; i < 200; ++i) {
        const QString station =
            await(repo.createStation(StationKind::playstation, u"PS5 #%1"_qs.arg(i + 1), 60));
        sessions << await(repo.startSession(station, std::nullopt, std::nullopt, false, 0));
    }

    // A session page holds the session and its order items.
    struct View {
        std::shared_ptr<SessionValue> session;
        std::shared_ptr<OrderItemsModel> items;
    };
    std::vector<View> views;
    for (const QString &id : sessions) {
        views.push_back({venue.state->familiesProvider()->sessionProvider(id),
                         venue.state->familiesProvider()->orderItemsProvider(id)});
    }
    QCOMPARE(venue.state->database().liveQueryCount(), baseline + 400);
    for (int i = 0; i < 200; ++i) {
        QTRY_COMPARE(views[i].session->sessionId(), sessions[i]);
        QTRY_COMPARE(views[i].items->status(), LiveStatus::Ready);
    }
    views.clear();
    QCOMPARE(venue.state->database().liveQueryCount(), baseline);

    // Pages closed again before their first result, as when the cashier clicks through.
    for (const QString &id : sessions) {
        const View view{venue.state->familiesProvider()->sessionProvider(id),
                        venue.state->familiesProvider()->orderItemsProvider(id)};
        QCOMPARE(venue.state->database().liveQueryCount(), baseline + 2);
    }
    QCOMPARE(venue.state->database().liveQueryCount(), baseline);

    // A checkout afterwards wakes no query of a closed page; one opened again is current.
    venue.clock.advance(3600);
    await(repo.checkout(sessions.first(), PaymentMethod::cash, std::nullopt));
    QVERIFY(settle(venue.state->database()));
    QCOMPARE(venue.state->database().liveQueryCount(), baseline);
    const auto reopened = venue.state->familiesProvider()->sessionProvider(sessions.first());
    QTRY_COMPARE(reopened->sessionStatus(), u"closed"_qs);
    QCOMPARE(venue.state->database().liveQueryCount(), baseline + 1);
}

void TestFamilyValues::observersOfAKeyShareOneValue() {
    QFETCH(Family, family);
    QFETCH(QString, before);
    QFETCH(QString, after);
    StateVenue venue;
    const Floor floor = openFloor(venue.repo());
    const int baseline = venue.state->database().liveQueryCount();

    auto first = observe(*venue.state, family, floor);
    auto second = observe(*venue.state, family, floor);
    QCOMPARE(first, second);
    QCOMPARE(venue.state->database().liveQueryCount(), baseline + 1);
    QTRY_COMPARE(shown(family, second.get()), before);

    // The value stays with the second observer and keeps following its rows.
    const QPointer<QObject> value = first.get();
    first.reset();
    QVERIFY(value);
    QCOMPARE(observe(*venue.state, family, floor), second);
    orderAndCheckOut(venue, floor);
    QTRY_COMPARE(shown(family, second.get()), after);
    QCOMPARE(venue.state->database().liveQueryCount(), baseline + 1);

    second.reset();
    QVERIFY(!value);
    QCOMPARE(venue.state->database().liveQueryCount(), baseline);
}

void TestFamilyValues::valueLetGoOfMidRunDeliversNothing_data() {
    QTest::addColumn<Family>("family");
    QTest::addColumn<bool>("firstRun");
    for (const auto &[name, family] : kFamilies) {
        QTest::addRow("%s, first run", name) << family << true;
        QTest::addRow("%s, run after a commit", name) << family << false;
    }
}

void TestFamilyValues::valueLetGoOfMidRunDeliversNothing() {
    QFETCH(Family, family);
    QFETCH(bool, firstRun);
    StateVenue venue;
    AppDatabase &db = venue.state->database();
    const Floor floor = openFloor(venue.repo());
    const int baseline = db.liveQueryCount();

    std::optional<ReadGate> gate;
    if (firstRun) gate.emplace(db);
    auto held = observe(*venue.state, family, floor);
    if (!firstRun) {
        QTRY_COMPARE(statusOf(held.get()), LiveStatus::Ready);
        gate.emplace(db);
        orderAndCheckOut(venue, floor);
        // Twice round the writer: the commit reaches the query, which then queues its run.
        QVERIFY(roundTrip(db.run([](Connection &) {})));
        QVERIFY(roundTrip(db.run([](Connection &) {})));
    }
    QSignalSpy statusChanges(held.get(), SIGNAL(statusChanged()));
    QSignalSpy destroyed(held.get(), &QObject::destroyed);

    held.reset();
    QCOMPARE(destroyed.count(), 1);  // at once, with its query
    QCOMPARE(db.liveQueryCount(), baseline);

    gate->release();
    QVERIFY(settle(db));
    QCOMPARE(statusChanges.count(), 0);
    QCOMPARE(db.liveQueryCount(), baseline);
}

void TestFamilyValues::freedValueIsRebuiltFromCurrentData() {
    QFETCH(Family, family);
    QFETCH(QString, before);
    QFETCH(QString, after);
    StateVenue venue;
    const Floor floor = openFloor(venue.repo());
    const int baseline = venue.state->database().liveQueryCount();

    auto held = observe(*venue.state, family, floor);
    QTRY_COMPARE(shown(family, held.get()), before);
    const QPointer<QObject> old = held.get();
    held.reset();
    QVERIFY(!old);

    orderAndCheckOut(venue, floor);
    QVERIFY(settle(venue.state->database()));
    held = observe(*venue.state, family, floor);
    // A new value, waiting for its first result instead of showing a kept one.
    QCOMPARE(statusOf(held.get()), LiveStatus::Loading);
    QTRY_COMPARE(statusOf(held.get()), LiveStatus::Ready);
    QCOMPARE(shown(family, held.get()), after);
    QCOMPARE(venue.state->database().liveQueryCount(), baseline + 1);
}

void TestFamilyValues::valueLetGoOfInAnswerToItsOwnSignal() {
    QFETCH(Family, family);
    QFETCH(QString, before);
    StateVenue venue;
    const Floor floor = openFloor(venue.repo());
    const int baseline = venue.state->database().liveQueryCount();

    // The page closes as soon as the value has its first result, and opens again at once.
    auto held = observe(*venue.state, family, floor);
    const QPointer<QObject> value = held.get();
    std::shared_ptr<QObject> again;
    bool aliveWhenLetGo = false;
    onStatusChanged(family, held.get(), this, [&] {
        if (!held) return;
        held.reset();
        aliveWhenLetGo = !value.isNull();
        again = observe(*venue.state, family, floor);
    });
    QTRY_VERIFY(again);
    // The value finished telling before it went; its key was free for a new value at once.
    QVERIFY(aliveWhenLetGo);
    QTRY_VERIFY(!value);
    QTRY_COMPARE(shown(family, again.get()), before);
    QCOMPARE(venue.state->database().liveQueryCount(), baseline + 1);
    again.reset();
    QCOMPARE(venue.state->database().liveQueryCount(), baseline);
}

void TestFamilyValues::handleOutlivesTheContainer_data() {
    QTest::addColumn<Family>("family");
    QTest::addColumn<Moment>("moment");
    for (const auto &[name, family] : kFamilies) {
        QTest::addRow("%s, with its result", name) << family << Moment::resultArrived;
        QTest::addRow("%s, first run on its way", name) << family << Moment::firstRunOnItsWay;
        QTest::addRow("%s, commit on its way", name) << family << Moment::commitOnItsWay;
    }
}

void TestFamilyValues::handleOutlivesTheContainer() {
    QFETCH(Family, family);
    QFETCH(Moment, moment);
    StateVenue venue;
    const Floor floor = openFloor(venue.repo());

    auto held = observe(*venue.state, family, floor);
    QString last;
    if (moment != Moment::firstRunOnItsWay) {
        QTRY_COMPARE(statusOf(held.get()), LiveStatus::Ready);
        // The floor's own commits may still be on their way to the value: let them arrive.
        QVERIFY(settle(venue.state->database()));
        last = shown(family, held.get());
    }
    // Without turning the event loop, so the news of the commit is still on its way.
    if (moment == Moment::commitOnItsWay) orderAndCheckOut(venue, floor);
    const QString wal = venue.databasePath() + u"-wal"_qs;
    venue.state.reset();
    // The container still closes the database under the handle.
    QVERIFY(!QFileInfo::exists(wal));

    switch (moment) {
        case Moment::resultArrived:
            QCoreApplication::processEvents();
            QCOMPARE(statusOf(held.get()), LiveStatus::Ready);
            QCOMPARE(shown(family, held.get()), last);
            break;
        case Moment::firstRunOnItsWay:
            // It ran before the database closed, or was refused.
            QTRY_VERIFY(statusOf(held.get()) != LiveStatus::Loading);
            break;
        case Moment::commitOnItsWay:
            // The run the commit calls for finds the database closed.
            QTRY_COMPARE(statusOf(held.get()), LiveStatus::Error);
            QVERIFY(!held->property("errorMessage").toString().isEmpty());
            break;
    }
    const QPointer<QObject> value = held.get();
    held.reset();
    QVERIFY(!value);

    // The next run opens the same file afresh.
    venue.restart();
    const auto next = observe(*venue.state, family, floor);
    QTRY_COMPARE(statusOf(next.get()), LiveStatus::Ready);
}

QTEST_GUILESS_MAIN(TestFamilyValues)
#include "tst_family_values.moc"
