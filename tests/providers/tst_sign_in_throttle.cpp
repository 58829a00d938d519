#include "data/connection.h"
#include "providers/access_secrets.h"
#include "providers/settings_store.h"
#include "providers/sign_in_throttle.h"
#include "test_support.h"

#include <QtTest>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <limits>
#include <memory>

namespace {

const QString admin = SignInThrottle::adminAccount;
const QString mia = QStringLiteral("c7a1f0e2-mia");

// Counts from the time a new FakeClock shows, not from the wall clock; at(30) is 30,000 ms after
// that.
QDateTime at(qint64 seconds) {
    return FakeClock().now().addMSecs(seconds * 1000);
}

// A throttle over the access secrets of a fresh database in a temporary folder.
struct Fixture {
    TestVenue venue;
    std::shared_ptr<SettingsStore> store;
    std::unique_ptr<AccessSecrets> secrets;
    std::unique_ptr<SignInThrottle> throttle;

    Fixture() { reload(); }
    // The loader's future may hold the store a little longer: save before the folder goes.
    ~Fixture() {
        if (store) store->flush();
    }
    QString path() const { return venue.dir.filePath(QStringLiteral("settings.json")); }
    // As after a restart: the secrets read back from the database, a new throttle over them.
    void reload() {
        throttle.reset();
        secrets.reset();
        if (store) store->flush();
        store = await(SettingsStore::load(path()));
        secrets = std::make_unique<AccessSecrets>(*venue.repo, store);
        throttle = std::make_unique<SignInThrottle>(*secrets);
        secrets->load();
        if (!QTest::qWaitFor([this] { return throttle->loaded(); }, 10000))
            qFatal("the sign-in counts were not read");
    }
    // What the database holds for `account`, after every write queued before.
    std::optional<QString> stored(const QString &account) {
        const Secrets secrets = await(venue.repo->loadSecrets({}));
        const auto it = secrets.constFind(SignInThrottle::keyOf(account));
        return it == secrets.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
    // `count` wrong PINs, each typed as soon as the account may try again; returns when the
    // last one was typed.
    QDateTime failRepeatedly(const QString &account, int count, QDateTime now = at(0)) {
        for (int i = 0; i < count; ++i) {
            now = now.addSecs(throttle->remaining(account, now));
            throttle->recordFailure(account, now);
        }
        return now;
    }
};

}  // namespace

// Qt Test runs a slot ending in _data before its namesake and then runs the namesake once per row.
class TstSignInThrottle : public QObject {
    Q_OBJECT
private slots:
    void lockOutLength_data();
    void lockOutLength();
    void failuresInARow_data();
    void failuresInARow();
    void remainingRoundsUpToWholeSeconds();
    void failureWhileLockedOutIsNotCounted();
    void successStartsAfresh_data();
    void successStartsAfresh();
    void accountsAreIndependent();
    void survivesARestart_data();
    void survivesARestart();
    void clockSetBack_data();
    void clockSetBack();
    void unreadableEntryCountsAsNone_data();
    void unreadableEntryCountsAsNone();
};

// The first four failures cost nothing; from the fifth on the length doubles from 30 s, so the
// ninth gives 30 * 2^4 = 480 s.
void TstSignInThrottle::lockOutLength_data() {
    QTest::addColumn<int>("failures");
    QTest::addColumn<qint64>("seconds");
    QTest::newRow("none") << 0 << qint64(0);
    QTest::newRow("first") << 1 << qint64(0);
    QTest::newRow("fourth") << 4 << qint64(0);
    QTest::newRow("fifth") << 5 << qint64(30);
    QTest::newRow("sixth") << 6 << qint64(60);
    QTest::newRow("seventh") << 7 << qint64(120);
    QTest::newRow("eighth") << 8 << qint64(240);
    QTest::newRow("ninth") << 9 << qint64(480);
    // Doubling once more would give 960 s, so this is the first count the 900 s cap shortens.
    QTest::newRow("tenth: capped") << 10 << qint64(900);
    QTest::newRow("eleventh") << 11 << qint64(900);
    QTest::newRow("hundredth") << 100 << qint64(900);
    // Doubling 30 s this many times would overflow any integer, so the cap must hold without
    // computing the power.
    QTest::newRow("largest count") << std::numeric_limits<int>::max() << qint64(900);
}

void TstSignInThrottle::lockOutLength() {
    QFETCH(int, failures);
    QFETCH(qint64, seconds);
    QCOMPARE(SignInThrottle::lockOutSecondsAfter(failures), seconds);
}

void TstSignInThrottle::failuresInARow_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("lockedFor");
    QTest::newRow("four: still free") << 4 << qint64(0);
    QTest::newRow("five: 30 s") << 5 << qint64(30);
    QTest::newRow("six: 60 s") << 6 << qint64(60);
    QTest::newRow("seven: 2 min") << 7 << qint64(120);
    QTest::newRow("ten: 15 min") << 10 << qint64(900);
    QTest::newRow("twelve: still 15 min") << 12 << qint64(900);
}

// Checks both edges of the lock-out: one second before its end the account is still blocked, at
// the end itself it is free.
void TstSignInThrottle::failuresInARow() {
    QFETCH(int, count);
    QFETCH(qint64, lockedFor);

    Fixture f;
    const QDateTime last = f.failRepeatedly(admin, count);
    QCOMPARE(f.throttle->failures(admin), count);
    QCOMPARE(f.throttle->remaining(admin, last), lockedFor);
    QCOMPARE(f.throttle->isBlocked(admin, last), lockedFor > 0);
    // Skipped for an unlocked row, where lockedFor - 1 would ask about an instant before the last
    // failure.
    if (lockedFor > 0) {
        QCOMPARE(f.throttle->remaining(admin, last.addSecs(lockedFor - 1)), qint64(1));
        QVERIFY(f.throttle->isBlocked(admin, last.addSecs(lockedFor - 1)));
    }
    QCOMPARE(f.throttle->remaining(admin, last.addSecs(lockedFor)), qint64(0));
    QVERIFY(!f.throttle->isBlocked(admin, last.addSecs(lockedFor)));
}

// The fifth failure locks for 30,000 ms. After 29,001 ms, 999 ms are left and count as 1 s.
// Rounding down would report 0 while the account is still blocked, and failRepeatedly, which waits
// by this number, would type too early.
void TstSignInThrottle::remainingRoundsUpToWholeSeconds() {
    Fixture f;
    const QDateTime fifth = f.failRepeatedly(mia, 5);
    QCOMPARE(f.throttle->remaining(mia, fifth.addMSecs(1)), qint64(30));
    QCOMPARE(f.throttle->remaining(mia, fifth.addMSecs(29'001)), qint64(1));
    QCOMPARE(f.throttle->remaining(mia, fifth.addMSecs(29'999)), qint64(1));
    QCOMPARE(f.throttle->remaining(mia, fifth.addMSecs(30'000)), qint64(0));
}

void TstSignInThrottle::failureWhileLockedOutIsNotCounted() {
    Fixture f;
    const QDateTime fifth = f.failRepeatedly(mia, 5);
    // Attached after the five failures, so it sees just the signals of what follows.
    QSignalSpy changed(f.throttle.get(), &SignInThrottle::changed);
    f.throttle->recordFailure(mia, fifth.addSecs(10));
    QCOMPARE(f.throttle->failures(mia), 5);
    // 30 - 10 = 20: the ignored attempt neither restarts nor lengthens the lock-out.
    QCOMPARE(f.throttle->remaining(mia, fifth.addSecs(10)), qint64(20));
    QCOMPARE(changed.count(), 0);

    // Once it ends, the next wrong PIN is the sixth.
    f.throttle->recordFailure(mia, fifth.addSecs(30));
    QCOMPARE(f.throttle->failures(mia), 6);
    // The sixth lock-out runs from its own failure, so the full 60 s are left here.
    QCOMPARE(f.throttle->remaining(mia, fifth.addSecs(30)), qint64(60));
}

void TstSignInThrottle::successStartsAfresh_data() {
    QTest::addColumn<int>("failuresBefore");
    QTest::newRow("after three") << 3;
    QTest::newRow("after a lock-out ended") << 5;
    QTest::newRow("after the longest lock-out") << 11;
}

void TstSignInThrottle::successStartsAfresh() {
    QFETCH(int, failuresBefore);

    Fixture f;
    QDateTime now = f.failRepeatedly(mia, failuresBefore);
    now = now.addSecs(f.throttle->remaining(mia, now));
    QSignalSpy changed(f.throttle.get(), &SignInThrottle::changed);
    f.throttle->recordSuccess(mia);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), mia);
    QCOMPARE(f.throttle->failures(mia), 0);
    QCOMPARE(f.stored(mia), std::nullopt);

    // Four more wrong PINs are free again; the fifth locks for the first length.
    now = f.failRepeatedly(mia, 4, now);
    QVERIFY(!f.throttle->isBlocked(mia, now));
    now = f.failRepeatedly(mia, 1, now);
    QCOMPARE(f.throttle->remaining(mia, now), qint64(30));

    // A success with nothing to clear leaves the store and the listeners alone.
    f.throttle->recordSuccess(admin);
    QCOMPARE(changed.count(), 1 + 5);
    QCOMPARE(f.stored(admin), std::nullopt);
}

void TstSignInThrottle::accountsAreIndependent() {
    Fixture f;
    // This account never gets an entry, so it shows what the throttle answers for one it has not
    // seen.
    const QString ada = QStringLiteral("0b9d-ada");
    const QDateTime fifth = f.failRepeatedly(admin, 5);
    f.throttle->recordFailure(mia, fifth);

    QVERIFY(f.throttle->isBlocked(admin, fifth));
    QVERIFY(!f.throttle->isBlocked(mia, fifth));
    QVERIFY(!f.throttle->isBlocked(ada, fifth));
    QCOMPARE(f.throttle->failures(mia), 1);
    QCOMPARE(f.throttle->failures(ada), 0);

    f.throttle->recordSuccess(mia);
    QVERIFY(f.throttle->isBlocked(admin, fifth));
    QCOMPARE(f.throttle->failures(admin), 5);
    // Still at the instant of the fifth failure: a success ends a lock-out that has its full 30 s
    // to run.
    f.throttle->recordSuccess(admin);
    QVERIFY(!f.throttle->isBlocked(admin, fifth));
}

void TstSignInThrottle::survivesARestart_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("laterSeconds");  // after the last wrong PIN, at the restart
    QTest::addColumn<qint64>("remaining");
    QTest::newRow("counted, not locked") << 3 << qint64(5) << qint64(0);
    QTest::newRow("locked, restarted at once") << 5 << qint64(0) << qint64(30);
    // The sixth failure locks for 60 s; 45 s later 15 s are left, so time spent restarting counts
    // towards the lock-out.
    QTest::newRow("locked, restarted midway") << 6 << qint64(45) << qint64(15);
    QTest::newRow("lock-out over by the restart") << 7 << qint64(600) << qint64(0);
}

void TstSignInThrottle::survivesARestart() {
    QFETCH(int, count);
    QFETCH(qint64, laterSeconds);
    QFETCH(qint64, remaining);

    Fixture f;
    const QDateTime last = f.failRepeatedly(mia, count);
    f.reload();
    const QDateTime restart = last.addSecs(laterSeconds);
    QCOMPARE(f.throttle->failures(mia), count);
    QCOMPARE(f.throttle->remaining(mia, restart), remaining);

    // The count goes on from where it was.
    const QDateTime next = restart.addSecs(remaining);
    // `next` is the end of any lock-out still running, so this failure is counted. With count 5 it
    // is the sixth and locks for 60 s; with count 3 it is the fourth and locks for nothing.
    f.throttle->recordFailure(mia, next);
    QCOMPARE(f.throttle->remaining(mia, next), SignInThrottle::lockOutSecondsAfter(count + 1));
}

void TstSignInThrottle::clockSetBack_data() {
    QTest::addColumn<qint64>("backSeconds");  // how far behind the lock-out's start
    QTest::newRow("a second") << qint64(1);
    QTest::newRow("an hour") << qint64(3600);
    QTest::newRow("a year") << qint64(365) * 24 * 3600;
}

// A clock set back behind a lock-out's start does not stretch the lock-out until the clock
// catches up: it runs its own length once more from the new time, then ends.
void TstSignInThrottle::clockSetBack() {
    QFETCH(qint64, backSeconds);

    Fixture f;
    const QDateTime sixth = f.failRepeatedly(mia, 6);  // locked for 60 s
    const QDateTime back = sixth.addSecs(-backSeconds);
    // Asked first at `back`, so that the lock-out restarts there; the checks below measure from
    // that start. Without the restart the one-second row would give 61 here, and the one-year row
    // over a year.
    QCOMPARE(f.throttle->remaining(mia, back), qint64(60));
    QCOMPARE(f.throttle->remaining(mia, back.addSecs(59)), qint64(1));
    QVERIFY(!f.throttle->isBlocked(mia, back.addSecs(60)));

    // The start it moved to is kept across a restart too.
    f.reload();
    // 60 - 20 = 40. Had the old start come back from the file, the one-second row would give 41,
    // and the longer rows, again behind that start, 60.
    QCOMPARE(f.throttle->remaining(mia, back.addSecs(20)), qint64(40));
    QCOMPARE(f.throttle->failures(mia), 6);
}

// The last two rows carry a usable count of 7 beside unusable instants: the entry is dropped as a
// whole, not read in part.
void TstSignInThrottle::unreadableEntryCountsAsNone_data() {
    QTest::addColumn<QByteArray>("stored");  // under the account's key, as text
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("5 failures");
    QTest::newRow("empty object") << QByteArray("{}");
    QTest::newRow("a list") << QByteArray("[5, \"0\", \"1\"]");
    QTest::newRow("negative count")
        << QByteArray(R"({"failures":-3,"lockedFrom":"0","lockedUntil":"9"})");
    QTest::newRow("instant not a number")
        << QByteArray(R"({"failures":7,"lockedFrom":"soon","lockedUntil":"later"})");
    QTest::newRow("ends before it starts")
        << QByteArray(R"({"failures":7,"lockedFrom":"9000","lockedUntil":"100"})");
}

void TstSignInThrottle::unreadableEntryCountsAsNone() {
    QFETCH(QByteArray, stored);

    Fixture f;
    await(f.secrets->set(SignInThrottle::keyOf(mia), QString::fromUtf8(stored)));
    QCOMPARE(f.throttle->failures(mia), 0);
    QVERIFY(!f.throttle->isBlocked(mia, at(0)));
    f.throttle->recordFailure(mia, at(0));
    QCOMPARE(f.throttle->failures(mia), 1);

    // A value of another type in the row reads as none as well.
    f.venue.onConnection([](Connection &c) {
        SQLite::Statement insert(c.database(),
                                 "INSERT INTO app_security (id, value) VALUES (?, 9)");
        insert.bind(1, SignInThrottle::keyOf(admin).toStdString());
        insert.exec();
    });
    f.reload();
    QCOMPARE(f.throttle->failures(admin), 0);
    QVERIFY(!f.throttle->isBlocked(admin, at(0)));
    QCOMPARE(f.throttle->failures(mia), 1);
}

QTEST_GUILESS_MAIN(TstSignInThrottle)
#include "tst_sign_in_throttle.moc"
