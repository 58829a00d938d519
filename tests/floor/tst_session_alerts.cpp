#include "data/session_bill.h"
#include "data/table_ops.h"
#include "floor/session_alerts.h"
#include "test_support.h"
#include "util/chime.h"
#include "venue_rows.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

namespace {

struct Shown {
    quint32 id;
    QString title;
    QString body;
};

// Keeps each notification instead of showing it. With fail set it throws before recording, so a
// failed call leaves no entry in shown.
class RecordingNotifier : public Notifier {
public:
    void notify(quint32 id, const QString &title, const QString &body) override {
        if (fail) throw std::runtime_error("notification service gone");
        shown.append(Shown{id, title, body});
    }
    QList<Shown> shown;
    bool fail = false;
};

// Owned by the monitor, so it counts into the test's floor.
class CountingChime : public Chime {
public:
    // Both arguments are held by reference: a test can switch the failure on after the monitor has
    // taken the chime, and the two variables must outlive the monitor.
    CountingChime(int &plays, const bool &fail) : m_plays(plays), m_fail(fail) {}
    void play() override {
        if (m_fail) throw std::runtime_error("no audio device");
        ++m_plays;
    }

private:
    int &m_plays;
    const bool &m_fail;
};

// Fixed start for the test clock; the tests state their times as second offsets from it, so 3600
// is the end of a 60 minute session started here.
const QDateTime kNoon(QDate(2026, 3, 7), QTime(12, 0, 0));

// A venue with a monitor whose inputs the test sets by hand: the sessions it sees are what
// reload() read from the database last, changed as a test likes.
struct Floor {
    TestVenue venue;
    // nullopt means that no query result has arrived yet, which the monitor treats differently
    // from an empty list.
    std::optional<QList<Session>> sessions;
    QList<Station> stations;
    bool soundOn = true;
    bool notifyOn = true;
    QString locale = QStringLiteral("en");
    // Expected on sessions the monitor closes; nullopt stands for no cashier.
    std::optional<QString> cashierId;
    RecordingNotifier notifier;
    int chimes = 0;
    bool chimeFails = false;
    QStringList messages;
    // Ids reported by autoCloseFinished, split by its flag: closed by the monitor here, left for
    // the staff in leftOpen.
    QStringList closed;
    QStringList leftOpen;
    // Declared last, so it is destroyed before the notifier, counters and lists it refers to.
    std::unique_ptr<SessionEndAlerts> alerts;

    Floor() {
        venue.clock.set(kNoon);
        // The lambdas read the members on each call, so a test changes a field and the next check
        // sees it. They capture this, so a Floor must stay at its address, as it does behind
        // m_floor.
        alerts = std::make_unique<SessionEndAlerts>(
            *venue.repo, venue.clock.clock(), [this] { return sessions; },
            [this] { return stations; },
            SessionAlertSettings{.soundOn = [this] { return soundOn; },
                                 .notifyOn = [this] { return notifyOn; },
                                 .localeCode = [this] { return locale; },
                                 .cashierId = [this] { return cashierId; }},
            notifier, std::make_unique<CountingChime>(chimes, chimeFails));
        // The monitor is both sender and context, so these connections end with it and cannot
        // reach a destroyed Floor.
        QObject::connect(alerts.get(), &SessionEndAlerts::inAppMessage, alerts.get(),
                         [this](const QString &body) { messages.append(body); });
        QObject::connect(
            alerts.get(), &SessionEndAlerts::autoCloseFinished, alerts.get(),
            [this](const QString &id, bool done) { (done ? closed : leftOpen).append(id); });
    }

    // Jobs the monitor started run to their end while the repository still exists.
    ~Floor() {
        // The monitor goes first, so it can start no further close; waiting for the database to
        // close then comes before the venue itself is destroyed.
        alerts.reset();
        await(venue.db->close());
    }

    // What the live queries would deliver now.
    void reload() {
        // Replaces the hand-made list with a snapshot of the active rows. Later database changes
        // stay invisible to the monitor until the next call. The query sets no order, so tests
        // must not assume one.
        sessions = venue.onConnection([](Connection &c) {
            return sql::select(c, tables::sessions, "WHERE \"status\" = ?", SessionStatus::active);
        });
        stations = venue.onConnection(
            [](Connection &c) { return sql::select(c, tables::stations, "ORDER BY \"name\""); });
    }

    // The default rate of 30 an hour makes a 60 minute booking cost exactly 30.0, the amount the
    // tests prepay for a settled session.
    QString station(const QString &name, double rate = 30.0) {
        return await(venue.repo->createStation(StationKind::playstation, name, rate));
    }

    // A session started at `at` on a new station; the clock goes back to where it was.
    QString start(const QString &stationName, std::optional<qint64> limit, double prepaid,
                  const QDateTime &at = kNoon) {
        const QString stationId = station(stationName);
        const QDateTime before = venue.clock.now();
        // startSession is given no start time and takes it from the venue clock, so the clock is
        // moved first and put back only once the call has finished.
        venue.clock.set(at);
        const QString id =
            await(venue.repo->startSession(stationId, limit, std::nullopt, false, prepaid));
        venue.clock.set(before);
        return id;
    }

    // Reads the row from the database rather than from sessions, so it shows what a close has
    // written since the last reload.
    Session stored(const QString &id) {
        return venue.onConnection(
            [id](Connection &c) { return sql::byId(c, tables::sessions, id); });
    }

    // Checks with the clock at `at`.
    void checkAt(const QDateTime &at) {
        // The monitor's own timer is not started in a Floor, so checks happen only at the moments
        // a test picks.
        venue.clock.set(at);
        alerts->check();
    }
};

// English text spelled out here on its own, so a changed wording in the monitor makes the tests
// fail.
QString bodyFor(const QString &station) {
    return QStringLiteral("Session time for %1 has ended.").arg(station);
}

}  // namespace

class TestSessionAlerts : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init and cleanup around every data row, so each row gets a new venue and an
    // unprimed monitor.
    void init() { m_floor = std::make_unique<Floor>(); }
    void cleanup() { m_floor.reset(); }

    void alertsOnceAtFirstCheckAtOrAfterEnd_data();
    void alertsOnceAtFirstCheckAtOrAfterEnd();
    void switchesChooseWhatIsShownButSettledSessionsClose_data();
    void switchesChooseWhatIsShownButSettledSessionsClose();
    void twoSessionsEndingInTheSameSecondChimeOnce();
    void liftedLimitLeavesHandledSet();
    void sessionWithSomethingToPayStaysOpen_data();
    void sessionWithSomethingToPayStaysOpen();
    void orderLandingBeforeTheAutoCloseKeepsItRunning();
    void sessionsOverAtStartAreClosedWithoutAlert();
    void noResultYetDoesNotPrime();
    void missingStationIsQuestionMark();
    void textsInTheChosenLanguage_data();
    void textsInTheChosenLanguage();
    void failuresAreSwallowed_data();
    void failuresAreSwallowed();
    void autoCloseOfAnUnknownSessionIsIgnored();
    void notificationIdIsAFixedTextHash_data();
    void notificationIdIsAFixedTextHash();
    void runsOnLiveQueries();
    void pausedBookingWaitsAndTimeUpStays();

private:
    std::unique_ptr<Floor> m_floor;
};

void TestSessionAlerts::alertsOnceAtFirstCheckAtOrAfterEnd_data() {
    QTest::addColumn<int>("silentAt");  // seconds after the start
    QTest::addColumn<int>("alertAt");
    QTest::newRow("exactly at the end") << 3599 << 3600;
    QTest::newRow("first check after the end") << 3599 << 3604;
    // No check falls between 1800 and 4000, so the alert must depend on the end having passed and
    // not on a check hitting that second.
    QTest::newRow("checks skipped for a while") << 1800 << 4000;
}

void TestSessionAlerts::alertsOnceAtFirstCheckAtOrAfterEnd() {
    QFETCH(int, silentAt);
    QFETCH(int, alertAt);
    Floor &f = *m_floor;
    const QString id = f.start(QStringLiteral("PS5 #1"), 60, 0.0);
    // Running for five hours without a limit: it has no end, so it must add nothing to the counts
    // below.
    f.start(QStringLiteral("Open table"), std::nullopt, 0.0, kNoon.addSecs(-5 * 3600));
    f.reload();

    // Primes the monitor while nothing is over; otherwise the check at alertAt would be the first
    // one and stay silent.
    f.checkAt(kNoon);
    f.checkAt(kNoon.addSecs(silentAt));
    QCOMPARE(f.notifier.shown.size(), 0);
    QCOMPARE(f.chimes, 0);
    QVERIFY(f.messages.isEmpty());
    QVERIFY(f.alerts->handled().isEmpty());

    // No waiting is needed for these results: the alert is made inside check() itself.
    f.checkAt(kNoon.addSecs(alertAt));
    QCOMPARE(f.chimes, 1);
    QCOMPARE(f.messages, QStringList{bodyFor(QStringLiteral("PS5 #1"))});
    QCOMPARE(f.notifier.shown.size(), 1);
    QCOMPARE(f.notifier.shown[0].id, notificationIdFor(id));
    QCOMPARE(f.notifier.shown[0].title, QStringLiteral("Time is up"));
    QCOMPARE(f.notifier.shown[0].body, bodyFor(QStringLiteral("PS5 #1")));
    QCOMPARE(f.alerts->handled(), QSet<QString>{id});

    // The list still holds the session as active and over; only its id in handled() keeps these
    // checks quiet. The offset 0 repeats the very same second.
    for (int later : {0, 1, 60, 7200}) f.checkAt(kNoon.addSecs(alertAt + later));
    QCOMPARE(f.chimes, 1);
    QCOMPARE(f.notifier.shown.size(), 1);
    QCOMPARE(f.messages.size(), 1);

    // Nothing was paid in advance: the staff check it out.
    QTRY_COMPARE(f.leftOpen, QStringList{id});
    QVERIFY(f.closed.isEmpty());
    QCOMPARE(f.stored(id).status, SessionStatus::active);
}

void TestSessionAlerts::switchesChooseWhatIsShownButSettledSessionsClose_data() {
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("notify");
    QTest::addColumn<bool>("withCashier");
    // The cashier column varies with the switches so that closes with and without a cashier are
    // both covered.
    QTest::newRow("both on") << true << true << false;
    QTest::newRow("both off") << false << false << true;
    QTest::newRow("sound only") << true << false << true;
    QTest::newRow("notifications only") << false << true << false;
}

void TestSessionAlerts::switchesChooseWhatIsShownButSettledSessionsClose() {
    QFETCH(bool, sound);
    QFETCH(bool, notify);
    QFETCH(bool, withCashier);
    Floor &f = *m_floor;
    f.soundOn = sound;
    f.notifyOn = notify;
    if (withCashier) f.cashierId = await(f.venue.repo->createCashier(QStringLiteral("Ada"), {}));
    // 60 minutes at 30 an hour, paid in full.
    const QString id = f.start(QStringLiteral("PS5 #1"), 60, 30.0);
    f.reload();

    f.checkAt(kNoon);
    f.checkAt(kNoon.addSecs(3600));
    // The sound switch governs the chime alone; the notify switch governs both the in-app message
    // and the notification.
    QCOMPARE(f.chimes, sound ? 1 : 0);
    QCOMPARE(f.messages.size(), notify ? 1 : 0);
    QCOMPARE(f.notifier.shown.size(), notify ? 1 : 0);

    // The close does not depend on the switches: even with both off the settled session is checked
    // out.
    QTRY_COMPARE(f.closed, QStringList{id});
    const Session session = f.stored(id);
    QCOMPARE(session.status, SessionStatus::closed);
    QCOMPARE(session.paymentMethod, std::optional(PaymentMethod::cash));
    // Compares the optionals, so rows without a cashier require that none was stored.
    QCOMPARE(session.cashierId, f.cashierId);
    QCOMPARE(session.totalCost, std::optional(30.0));
    // The clock still stands at the second of the check, which is also the booked end.
    QCOMPARE(session.endedAt, std::optional(kNoon.addSecs(3600)));
}

void TestSessionAlerts::twoSessionsEndingInTheSameSecondChimeOnce() {
    Floor &f = *m_floor;
    const QString first = f.start(QStringLiteral("PS5 #1"), 60, 0.0);
    // Starts at 12:30 for 30 minutes, so it ends at 13:00 together with the first one.
    const QString second = f.start(QStringLiteral("Xbox #2"), 30, 0.0, kNoon.addSecs(1800));
    f.reload();

    // The priming check has to wait until both sessions have started and must come before their
    // shared end.
    f.checkAt(kNoon.addSecs(1800));
    f.checkAt(kNoon.addSecs(3600));
    // One chime per check however many sessions ended in it, but a message and a notification for
    // each session.
    QCOMPARE(f.chimes, 1);
    QCOMPARE(f.notifier.shown.size(), 2);
    QCOMPARE(f.messages.size(), 2);
    // In the order of the active sessions.
    const QList<Session> &active = *f.sessions;
    // The query gives no fixed order, so the expected name is picked by id.
    for (int i = 0; i < 2; ++i) {
        const QString name =
            active[i].id == first ? QStringLiteral("PS5 #1") : QStringLiteral("Xbox #2");
        QCOMPARE(f.notifier.shown[i].id, notificationIdFor(active[i].id));
        QCOMPARE(f.notifier.shown[i].body, bodyFor(name));
        QCOMPARE(f.messages[i], bodyFor(name));
    }
    QVERIFY(f.notifier.shown[0].id != f.notifier.shown[1].id);
    // The extra parentheses keep the comma inside the braces from splitting the macro argument.
    QCOMPARE(f.alerts->handled(), (QSet<QString>{first, second}));
}

void TestSessionAlerts::liftedLimitLeavesHandledSet() {
    Floor &f = *m_floor;
    const QString id = f.start(QStringLiteral("PS5 #1"), 60, 0.0);
    f.reload();
    f.checkAt(kNoon);
    f.checkAt(kNoon.addSecs(3600));
    QCOMPARE(f.notifier.shown.size(), 1);

    // Puts a changed copy in place of the list; the database row keeps its 60 minutes.
    auto withLimit = [&](std::optional<qint64> limit) {
        Session changed = f.sessions->at(0);
        changed.limitMinutes = limit;
        f.sessions = QList<Session>{changed};
    };

    withLimit(std::nullopt);
    // handled() holds only listed sessions that are past their limit. Without a limit there is no
    // end to be past, so the id is dropped.
    f.checkAt(kNoon.addSecs(3700));
    QVERIFY(f.alerts->handled().isEmpty());
    QCOMPARE(f.notifier.shown.size(), 1);

    // A limit set again that ends later waits for its end.
    withLimit(120);
    // 120 minutes end at second 7200, and this check is at 3800.
    f.checkAt(kNoon.addSecs(3800));
    QVERIFY(f.alerts->handled().isEmpty());
    QCOMPARE(f.notifier.shown.size(), 1);

    // One that has already passed alerts again, under the same notification id.
    withLimit(60);
    // The 60 minutes ended at second 3600 and the id had left the set, so this counts as a new end
    // and chimes a second time.
    f.checkAt(kNoon.addSecs(3900));
    QCOMPARE(f.chimes, 2);
    QCOMPARE(f.notifier.shown.size(), 2);
    QCOMPARE(f.notifier.shown[1].id, f.notifier.shown[0].id);
    QCOMPARE(f.alerts->handled(), QSet<QString>{id});

    // A closed session leaves the set too.
    f.sessions = QList<Session>{};
    f.checkAt(kNoon.addSecs(4000));
    QVERIFY(f.alerts->handled().isEmpty());
}

void TestSessionAlerts::sessionWithSomethingToPayStaysOpen_data() {
    QTest::addColumn<double>("prepaid");
    QTest::addColumn<int>("orderQuantity");
    // The hour costs 30: the rows leave 30, then 10, then 2 * 2.5 = 5 to pay.
    QTest::newRow("pay later") << 0.0 << 0;
    QTest::newRow("prepaid in part") << 20.0 << 0;
    QTest::newRow("prepaid, then orders") << 30.0 << 2;
}

void TestSessionAlerts::sessionWithSomethingToPayStaysOpen() {
    QFETCH(double, prepaid);
    QFETCH(int, orderQuantity);
    Floor &f = *m_floor;
    const QString id = f.start(QStringLiteral("PS5 #1"), 60, prepaid);
    if (orderQuantity > 0) {
        // Stored before the reload, so the order is already in the database when the monitor
        // decides.
        await(f.venue.repo->addOrderItem(id, QStringLiteral("Cola"), orderQuantity, 2.5));
    }
    f.reload();
    f.checkAt(kNoon);
    f.checkAt(kNoon.addSecs(3600));
    // An open balance stops only the close; the alert is sent all the same.
    QCOMPARE(f.notifier.shown.size(), 1);

    QTRY_COMPARE(f.leftOpen, QStringList{id});
    QVERIFY(f.closed.isEmpty());
    const Session session = f.stored(id);
    QCOMPARE(session.status, SessionStatus::active);
    // A payment method would show that a checkout had touched the row.
    QVERIFY(!session.paymentMethod.has_value());
}

void TestSessionAlerts::orderLandingBeforeTheAutoCloseKeepsItRunning() {
    Floor &f = *m_floor;
    const QString id = f.start(QStringLiteral("PS5 #1"), 60, 30.0);  // the hour paid in advance
    f.reload();
    f.checkAt(kNoon);

    // The database thread is busy when the monitor sees the session run out, settled; the
    // counter's order is committed after that moment and before the monitor's close runs.
    QSemaphore gate;
    // Holds the database thread at the gate. The job refers to gate on this stack, so the test
    // awaits it before returning.
    QFuture<void> counter = f.venue.db->run([&gate, id](Connection &c) {
        gate.acquire();
        OrderItemsCompanion line;
        line.id = AppRepository::newId();
        line.sessionId = id;
        line.nameSnapshot = QStringLiteral("Cola");
        line.unitPrice = 2.5;
        line.quantity = 2;
        // One second before the booked end, so the order belongs to the running session.
        line.createdAt = kNoon.addSecs(3599);
        sql::insert(c, tables::orderItems, line);
    });
    // Works while the database is blocked because the list is a snapshot; the close it starts has
    // to queue behind the counter's job.
    f.checkAt(kNoon.addSecs(3600));
    QCOMPARE(f.notifier.shown.size(), 1);
    // Must come after the check: released earlier, the order could be committed before the monitor
    // saw the session as settled.
    gate.release();
    await(counter);

    // Nobody collected the cola: the staff check the session out.
    QTRY_COMPARE(f.leftOpen, QStringList{id});
    QVERIFY(f.closed.isEmpty());
    const Session session = f.stored(id);
    QCOMPARE(session.status, SessionStatus::active);
    QVERIFY(!session.paymentMethod.has_value());
    // The log is counted as well, since an active status alone would not rule out a recorded
    // checkout.
    const qint64 checkouts = f.venue.onConnection([](Connection &c) {
        return c.database()
            .execAndGet("SELECT COUNT(*) FROM \"activity_logs\" WHERE \"type\" = 'sessionCheckout'")
            .getInt64();
    });
    QCOMPARE(checkouts, qint64(0));
}

void TestSessionAlerts::sessionsOverAtStartAreClosedWithoutAlert() {
    Floor &f = *m_floor;
    // An hour from 10:00 ends at 11:00, before the first check at noon; the third session started
    // at 11:30 and ends at 12:30.
    const QDateTime tenOClock = kNoon.addSecs(-2 * 3600);
    const QString settled = f.start(QStringLiteral("PS5 #1"), 60, 30.0, tenOClock);
    const QString owing = f.start(QStringLiteral("PS5 #2"), 60, 0.0, tenOClock);
    const QString running = f.start(QStringLiteral("PS5 #3"), 60, 0.0, kNoon.addSecs(-1800));
    f.reload();

    f.checkAt(kNoon);
    QVERIFY(f.alerts->isPrimed());
    QCOMPARE(f.chimes, 0);
    QVERIFY(f.messages.isEmpty());
    QCOMPARE(f.notifier.shown.size(), 0);
    // Both finished sessions are handled without an alert, whether paid or not; the running one is
    // not.
    QCOMPARE(f.alerts->handled(), (QSet<QString>{settled, owing}));

    // Priming silences the alert but still tries to close, with the usual rule that only the
    // settled one goes through.
    QTRY_COMPARE(f.closed, QStringList{settled});
    QTRY_COMPARE(f.leftOpen, QStringList{owing});
    QCOMPARE(f.stored(settled).status, SessionStatus::closed);
    QCOMPARE(f.stored(owing).status, SessionStatus::active);

    // The closed one drops out; the other stays handled and silent.
    f.reload();
    // After the reload the closed session is no longer listed, so its id is pruned from the set.
    f.checkAt(kNoon.addSecs(1));
    QCOMPARE(f.alerts->handled(), QSet<QString>{owing});
    QCOMPARE(f.notifier.shown.size(), 0);

    // Sessions ending after the first check are announced as usual.
    f.checkAt(kNoon.addSecs(1800));
    QCOMPARE(f.notifier.shown.size(), 1);
    QCOMPARE(f.notifier.shown[0].id, notificationIdFor(running));
    QCOMPARE(f.chimes, 1);
}

void TestSessionAlerts::noResultYetDoesNotPrime() {
    Floor &f = *m_floor;
    const QString id = f.start(QStringLiteral("PS5 #1"), 60, 0.0);
    // Back to no result, although the session exists in the database.
    f.sessions.reset();
    f.checkAt(kNoon);
    f.checkAt(kNoon.addSecs(3600));
    // Two checks went by, one of them at the end of the session, yet without a list neither counts
    // as the first.
    QVERIFY(!f.alerts->isPrimed());
    QVERIFY(f.alerts->handled().isEmpty());

    // The first result arrives after the end: it only primes.
    f.reload();
    f.checkAt(kNoon.addSecs(3601));
    QVERIFY(f.alerts->isPrimed());
    QCOMPARE(f.alerts->handled(), QSet<QString>{id});
    QCOMPARE(f.notifier.shown.size(), 0);
    QCOMPARE(f.chimes, 0);
    // The priming check also tried the close, which failed for lack of payment.
    QTRY_COMPARE(f.leftOpen, QStringList{id});
}

void TestSessionAlerts::missingStationIsQuestionMark() {
    Floor &f = *m_floor;
    f.start(QStringLiteral("PS5 #1"), 60, 0.0);
    f.reload();
    // The session still carries its station id, but the lookup now finds nothing; the alert must
    // go out with a placeholder name.
    f.stations.clear();
    f.checkAt(kNoon);
    f.checkAt(kNoon.addSecs(3600));
    QCOMPARE(f.messages, QStringList{bodyFor(QStringLiteral("?"))});
    QCOMPARE(f.notifier.shown.size(), 1);
    QCOMPARE(f.notifier.shown[0].body, bodyFor(QStringLiteral("?")));
}

void TestSessionAlerts::textsInTheChosenLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("body");
    QTest::newRow("en") << "en"
                        << "Time is up"
                        << "Session time for PS5 #1 has ended.";
    QTest::newRow("tr") << "tr"
                        << "Süre doldu"
                        << "PS5 #1 için seans süresi doldu.";
    QTest::newRow("de") << "de"
                        << "Zeit abgelaufen"
                        << "Die Session-Zeit für PS5 #1 ist abgelaufen.";
}

void TestSessionAlerts::textsInTheChosenLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, title);
    QFETCH(QString, body);
    Floor &f = *m_floor;
    f.start(QStringLiteral("PS5 #1"), 60, 0.0);
    f.reload();
    f.checkAt(kNoon);
    // Read when the alert is made, not when the monitor was.
    f.locale = locale;
    f.checkAt(kNoon.addSecs(3600));
    QCOMPARE(f.notifier.shown.size(), 1);
    QCOMPARE(f.notifier.shown[0].title, title);
    QCOMPARE(f.notifier.shown[0].body, body);
    QCOMPARE(f.messages, QStringList{body});
}

void TestSessionAlerts::failuresAreSwallowed_data() {
    QTest::addColumn<bool>("notifierFails");
    QTest::addColumn<bool>("chimeFails");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("chimes");
    // Two sessions end together, so 2 messages and 1 chime are the full count; a throwing notifier
    // costs only its own notifications.
    QTest::newRow("notification service fails") << true << false << "en" << 2 << 0 << 1;
    QTest::newRow("sound fails") << false << true << "en" << 2 << 2 << 0;
    // Without texts for the language there is nothing to show, but the chime needs no text and
    // still sounds.
    QTest::newRow("unknown language") << false << false << "xx" << 0 << 0 << 1;
}

void TestSessionAlerts::failuresAreSwallowed() {
    QFETCH(bool, notifierFails);
    QFETCH(bool, chimeFails);
    QFETCH(QString, locale);
    QFETCH(int, messages);
    QFETCH(int, shown);
    QFETCH(int, chimes);
    Floor &f = *m_floor;
    f.notifier.fail = notifierFails;
    f.chimeFails = chimeFails;
    f.locale = locale;
    // One paid and one owing session, so both outcomes of the close are seen after each failure.
    const QString paid = f.start(QStringLiteral("PS5 #1"), 60, 30.0);
    f.start(QStringLiteral("PS5 #2"), 60, 0.0);
    f.reload();

    f.checkAt(kNoon);
    f.checkAt(kNoon.addSecs(3600));
    QCOMPARE(f.messages.size(), messages);
    QCOMPARE(f.notifier.shown.size(), shown);
    QCOMPARE(f.chimes, chimes);
    // A failed alert still counts as handled and is not repeated at the next check.
    QCOMPARE(f.alerts->handled().size(), 2);
    QTRY_COMPARE(f.closed, QStringList{paid});
    QTRY_COMPARE(f.leftOpen.size(), 1);
}

void TestSessionAlerts::autoCloseOfAnUnknownSessionIsIgnored() {
    Floor &f = *m_floor;
    const QString stationId = f.station(QStringLiteral("PS5 #1"));
    f.reload();
    // Exists only in the list handed to the monitor, so the close finds no row and must report
    // false rather than fail.
    Session ghost;
    ghost.id = QStringLiteral("3f2b8a4e-9c1d-4e7a-b6f0-2d5c8e1a9b47");
    ghost.stationId = stationId;
    ghost.startedAt = kNoon;
    ghost.limitMinutes = 60;
    f.sessions = QList<Session>{ghost};

    f.checkAt(kNoon);
    f.checkAt(kNoon.addSecs(3600));
    QCOMPARE(f.notifier.shown.size(), 1);
    QTRY_COMPARE(f.leftOpen, QStringList{ghost.id});
    // Not tried again while it stays handled.
    f.checkAt(kNoon.addSecs(3601));
    // Lets a result that is already queued arrive before the count is compared.
    QCoreApplication::processEvents();
    QCOMPARE(f.leftOpen.size(), 1);
}

void TestSessionAlerts::notificationIdIsAFixedTextHash_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("id");
    // FNV-1a 32-bit reference values, top bit cleared.
    QTest::newRow("empty") << "" << quint32(0x811c9dc5u & 0x7fffffffu);
    // The plain hash is 0xe40c292c; with the top bit cleared it becomes 0x640c292c.
    QTest::newRow("a") << "a" << quint32(0x640c292cu);
    QTest::newRow("foobar") << "foobar" << quint32(0xbf9cf968u & 0x7fffffffu);
    // The letter is two bytes in UTF-8, so this row fails if the hash runs over UTF-16 units
    // instead.
    QTest::newRow("UTF-8") << "ü" << quint32(0x119dd44au);
    QTest::newRow("session id") << "3f2b8a4e-9c1d-4e7a-b6f0-2d5c8e1a9b47" << quint32(0x4ff3b743u);
}

void TestSessionAlerts::notificationIdIsAFixedTextHash() {
    QFETCH(QString, text);
    QFETCH(quint32, id);
    QCOMPARE(notificationIdFor(text), id);
    // With the top bit clear the id stays non-negative when read as a signed 32-bit number.
    QVERIFY(static_cast<qint32>(notificationIdFor(text)) >= 0);
}

void TestSessionAlerts::runsOnLiveQueries() {
    TestVenue venue;
    venue.clock.set(kNoon);
    RecordingNotifier notifier;
    int chimes = 0;
    // A named variable because the chime keeps a reference to it; like chimes it is declared
    // before the monitor and so outlives it.
    const bool never = false;
    // Unlike in Floor, the lists come from the repository's live queries, so no reload is
    // involved.
    SessionEndAlerts alerts(
        *venue.repo, venue.clock.clock(), latestActiveSessions(venue.repo->watchActiveSessions()),
        latestStations(venue.repo->watchStations()),
        SessionAlertSettings{.soundOn = [] { return true; },
                             .notifyOn = [] { return true; },
                             .localeCode = [] { return QStringLiteral("en"); },
                             .cashierId = [] { return std::optional<QString>(); }},
        notifier, std::make_unique<CountingChime>(chimes, never));
    QSignalSpy closed(&alerts, &SessionEndAlerts::autoCloseFinished);

    // No result before the queries delivered: the check waits.
    alerts.check();
    QVERIFY(!alerts.isPrimed());

    const QString stationId =
        await(venue.repo->createStation(StationKind::billiards, QStringLiteral("Table 3"), 30.0));
    // 30.0 prepaid covers 60 minutes at 30, so the session will be closed by the monitor.
    const QString id = await(venue.repo->startSession(stationId, 60, std::nullopt, false, 30.0));
    // The comma expression repeats the check on every retry until a query result has been
    // delivered and primes the monitor.
    QTRY_VERIFY((alerts.check(), alerts.isPrimed()));
    QVERIFY(alerts.handled().isEmpty());

    alerts.start();
    QVERIFY(alerts.isRunning());
    // Only the test clock jumps an hour; the timer runs in real time and finds the session over at
    // its next tick.
    venue.clock.set(kNoon.addSecs(3600));
    // The one-second timer makes the check.
    QTRY_COMPARE_WITH_TIMEOUT(notifier.shown.size(), 1, 5000);
    QCOMPARE(notifier.shown[0].body, bodyFor(QStringLiteral("Table 3")));
    QTRY_COMPARE(closed.size(), 1);
    // The spy stores the signal's arguments in order: the session id, then whether it was closed.
    QCOMPARE(closed[0][0].toString(), id);
    QCOMPARE(closed[0][1].toBool(), true);
    // The closed session leaves the live list and then the handled set.
    QTRY_VERIFY((alerts.check(), alerts.handled().isEmpty()));
    // Still one, although both the timer and the retries above kept calling check().
    QCOMPARE(chimes, 1);
}

void TestSessionAlerts::pausedBookingWaitsAndTimeUpStays() {
    TestVenue venue;
    venue.clock.set(kNoon);
    RecordingNotifier notifier;
    int chimes = 0;
    const bool never = false;
    const auto live = venue.repo->watchActiveTimelines();
    SessionEndAlerts alerts(
        *venue.repo, venue.clock.clock(), latestActiveTimelines(live),
        latestStations(venue.repo->watchStations()),
        SessionAlertSettings{.soundOn = [] { return true; },
                             .notifyOn = [] { return true; },
                             .localeCode = [] { return QStringLiteral("en"); },
                             .cashierId = [] { return std::optional<QString>(); }},
        notifier, std::make_unique<CountingChime>(chimes, never));
    QSignalSpy closed(&alerts, &SessionEndAlerts::autoCloseFinished);
    QSignalSpy timeUpChanged(&alerts, &SessionEndAlerts::timeUpChanged);
    // The live list once it shows the session with `stretches` stretches and `changes` changes.
    const auto delivered = [&](const QString &id, qsizetype stretches, qsizetype changes = 0) {
        for (const SessionTimeline &t : live->value().value_or(QList<SessionTimeline>())) {
            if (t.session.id == id) {
                return t.segments.size() == stretches && t.changes.size() == changes;
            }
        }
        return false;
    };
    const QString table =
        await(venue.repo->createStation(StationKind::billiards, QStringLiteral("Table 3"), 30.0));
    const QString other =
        await(venue.repo->createStation(StationKind::billiards, QStringLiteral("Table 4"), 30.0));
    // An hour booked and paid in advance, and one booked with nothing paid.
    const QString paid = await(venue.repo->startSession(table, 60, std::nullopt, false, 30.0));
    const QString owing = await(venue.repo->startSession(other, 60, std::nullopt, false, 0));
    QTRY_VERIFY(delivered(paid, 1) && delivered(owing, 1));
    alerts.check();
    QVERIFY(alerts.isPrimed());

    // Both pause half an hour in and stay away for an hour: past the hour the clock first
    // gave them, nobody is told and nothing closes.
    venue.clock.set(kNoon.addSecs(1800));
    await(venue.repo->pauseSession(paid));
    await(venue.repo->pauseSession(owing));
    QTRY_VERIFY(delivered(paid, 2) && delivered(owing, 2));
    venue.clock.set(kNoon.addSecs(5400));
    for (int i = 0; i < 3; ++i) alerts.check();
    QTest::qWait(50);
    QCOMPARE(notifier.shown.size(), 0);
    QCOMPARE(closed.size(), 0);
    QVERIFY(alerts.timeUp().isEmpty());
    // Their end moved on by the pause, and keeps moving while it lasts.
    const SessionTimeline paused = await(venue.repo->timelineFor(paid));
    QCOMPARE(bookedEnd(billInputOf(paused, {}), venue.clock.now()),
             std::optional(kNoon.addSecs(5400 + 1800)));

    // Back at 13:30: thirty minutes left, up at 14:00.
    await(venue.repo->resumeSession(paid));
    await(venue.repo->resumeSession(owing));
    QTRY_VERIFY(delivered(paid, 3) && delivered(owing, 3));
    venue.clock.set(kNoon.addSecs(7199));
    alerts.check();
    QCOMPARE(notifier.shown.size(), 0);
    venue.clock.set(kNoon.addSecs(7200));
    alerts.check();
    QCOMPARE(notifier.shown.size(), 2);
    QCOMPARE(chimes, 1);
    QCOMPARE(alerts.timeUp(), (QSet<QString>{paid, owing}));
    QVERIFY(timeUpChanged.size() >= 1);
    // The paid one closes by itself; the other stays "time up" until it is dealt with.
    QTRY_COMPARE(closed.size(), 2);
    venue.clock.set(kNoon.addSecs(7800));
    QTRY_VERIFY((alerts.check(), alerts.timeUp() == QSet<QString>{owing}));

    // Extended by half an hour at 14:10: no longer up, and told again when that runs out.
    await(venue.repo->extendSession(owing, 30));
    QTRY_VERIFY(delivered(owing, 3, 1));
    alerts.check();
    QVERIFY(alerts.timeUp().isEmpty());
    venue.clock.set(kNoon.addSecs(8999));
    alerts.check();
    QVERIFY(alerts.timeUp().isEmpty());
    venue.clock.set(kNoon.addSecs(9000));
    alerts.check();
    QVERIFY(alerts.isTimeUp(owing));
    QCOMPARE(notifier.shown.size(), 3);
    await(venue.repo->checkout(owing, PaymentMethod::cash, std::nullopt));
    QTRY_VERIFY((alerts.check(), alerts.timeUp().isEmpty()));
}

// Supplies a QCoreApplication without a GUI; its event loop delivers the timer ticks and the
// results the QTRY macros wait for.
QTEST_GUILESS_MAIN(TestSessionAlerts)
#include "tst_session_alerts.moc"
