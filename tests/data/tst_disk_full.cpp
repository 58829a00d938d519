// A disk that fills up (or fails a write) in the middle of a checkout or a backup: the
// operation fails with SQLite's own error, nothing of it stays behind, and the next one
// works once space is back. The disk is a VFS that fails chosen writes or syncs.

#include "counter_stream.h"
#include "power_cut_vfs.h"
#include "venue_checks.h"

#include "data/connection.h"
#include "data/table_ops.h"

#include <QDir>
#include <QtTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

namespace {

using Op = PowerCutVfs::Op;

// Which call fails: the `n`th write or sync of the operation (0: its last write, as measured
// on the same operation before).
struct Failure {
    Op op = Op::write;
    int n = 1;
    int code = SQLITE_FULL;
};

// The error a future carried, as SQLite reported it; empty text if it carried none.
struct Caught {
    int code = SQLITE_OK;
    QString message;
};

template <class T>
Caught errorOf(QFuture<T> future) {
    try {
        future.waitForFinished();
    } catch (const SQLite::Exception &e) {
        return Caught{.code = e.getExtendedErrorCode(), .message = QString::fromUtf8(e.what())};
    } catch (const std::exception &e) {
        return Caught{.code = -1, .message = QString::fromUtf8(e.what())};
    }
    return {};
}

void addFailureRows() {
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("code");
    QTest::newRow("full at the first write") << int(Op::write) << 1 << SQLITE_FULL;
    QTest::newRow("full at the second write") << int(Op::write) << 2 << SQLITE_FULL;
    QTest::newRow("full at the last write") << int(Op::write) << 0 << SQLITE_FULL;
    QTest::newRow("write error") << int(Op::write) << 3 << SQLITE_IOERR_WRITE;
    QTest::newRow("sync error") << int(Op::sync) << 1 << SQLITE_IOERR_FSYNC;
}

Failure fetchFailure(std::int64_t lastWrite) {
    QFETCH(int, op);
    QFETCH(int, n);
    QFETCH(int, code);
    return Failure{.op = Op(op), .n = n == 0 ? int(lastWrite) : n, .code = code};
}

// What a checkout changes, read on the writing connection.
struct Observed {
    SessionStatus status;
    double balance;
    int checkoutLogs;
    int ledgerRows;
};

Observed observe(TestVenue &venue, const QString &sessionId, const QString &memberId) {
    return venue.onConnection([&](Connection &c) {
        SQLite::Database &db = c.database();
        return Observed{
            .status = sql::byId(c, tables::sessions, sessionId).status,
            .balance = sql::byId(c, tables::members, memberId).walletBalance,
            .checkoutLogs =
                db.execAndGet("SELECT COUNT(*) FROM activity_logs WHERE type = 'sessionCheckout'")
                    .getInt(),
            .ledgerRows = db.execAndGet("SELECT COUNT(*) FROM wallet_transactions").getInt(),
        };
    });
}

}  // namespace

class TestDiskFull : public QObject {
    Q_OBJECT

private slots:
    void failedCheckoutLeavesNothing_data() { addFailureRows(); }
    void failedCheckoutLeavesNothing();
    void failedBackupLeavesNoFile_data() { addFailureRows(); }
    void failedBackupLeavesNoFile();
};

void TestDiskFull::failedCheckoutLeavesNothing() {
    TestVenue venue;
    {
        // Opened with the first job, the connection uses the failing disk.
        PowerCutVfs vfs;
        AppRepository &repo = *venue.repo;
        const QString stationId =
            await(repo.createStation(StationKind::playstation, QStringLiteral("Table 1"), 12));
        const QString spareId =
            await(repo.createStation(StationKind::playstation, QStringLiteral("Table 2"), 12));
        const QString memberId =
            await(repo.createMember(QStringLiteral("Dana"), kStreamOpeningBalance));
        const auto play = [&](const QString &station) {
            const QString id = await(repo.startSession(station, std::nullopt, memberId, false, 0));
            await(repo.addOrderItem(id, QStringLiteral("Cola"), 2, 2.5, std::nullopt));
            venue.clock.advance(45 * 60);
            return id;
        };

        // The same checkout once without trouble, to learn how many writes one takes.
        const QString measured = play(spareId);
        const std::int64_t writesBefore = vfs.count(Op::write);
        const Charge paid = await(repo.checkout(measured, PaymentMethod::wallet, std::nullopt));
        const std::int64_t writesOfCheckout = vfs.count(Op::write) - writesBefore;
        QVERIFY(writesOfCheckout >= 2);
        const double balance = kStreamOpeningBalance - paid.total;

        const QString sessionId = play(stationId);
        const Failure failure = fetchFailure(writesOfCheckout);
        vfs.failAt(failure.op, failure.n, failure.code);
        const Caught caught =
            errorOf(repo.checkout(sessionId, PaymentMethod::wallet, std::nullopt));
        QCOMPARE(vfs.failed(), 1);
        QCOMPARE(caught.code, failure.code);
        QVERIFY2(!caught.message.isEmpty(), "the caller is told nothing");

        // Still running, the wallet as it was, no log or ledger row beyond the first checkout.
        Observed seen = observe(venue, sessionId, memberId);
        QCOMPARE(seen.status, SessionStatus::active);
        QCOMPARE(seen.balance, balance);
        QCOMPARE(seen.checkoutLogs, 1);
        QCOMPARE(seen.ledgerRows, 1);

        // Space is back: the same checkout goes through.
        const Charge charge = await(repo.checkout(sessionId, PaymentMethod::wallet, std::nullopt));
        QVERIFY(charge.total > 0);
        seen = observe(venue, sessionId, memberId);
        QCOMPARE(seen.status, SessionStatus::closed);
        QCOMPARE(seen.balance, balance - charge.total);
        QCOMPARE(seen.checkoutLogs, 2);
        QCOMPARE(seen.ledgerRows, 2);
        await(venue.db->close());
    }
    // Reopened without the failing disk, the file is whole and the wallet adds up.
    const QStringList problems = checkFile(venue.path(), {});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TestDiskFull::failedBackupLeavesNoFile() {
    PowerCutVfs vfs;
    TestVenue venue;
    AppRepository &repo = *venue.repo;
    for (int i = 0; i < 40; ++i) {
        await(repo.createMember(QStringLiteral("Member %1").arg(i), kStreamOpeningBalance));
    }
    const QDir backups(venue.dir.filePath(QStringLiteral("backups")));

    // A backup without trouble, to learn how many writes one takes.
    std::int64_t writesBefore = vfs.count(Op::write, backups.path());
    const QString first = await(repo.backupNow());
    const std::int64_t writesOfBackup = vfs.count(Op::write, backups.path()) - writesBefore;
    QVERIFY(writesOfBackup >= 2);
    QVERIFY(QFile::remove(first));
    QVERIFY(QFile::remove(first + QStringLiteral(".sha256")));

    venue.clock.advance(60);
    const Failure failure = fetchFailure(writesOfBackup);
    vfs.failAt(failure.op, failure.n, failure.code, 1, backups.path());
    const Caught caught = errorOf(repo.backupNow());
    QCOMPARE(vfs.failed(), 1);
    QCOMPARE(caught.code, failure.code);
    QCOMPARE(backups.entryList(QDir::Files | QDir::Hidden), QStringList());

    // Space is back.
    venue.clock.advance(60);
    const QString second = await(repo.backupNow());
    QCOMPARE(backups.entryList(QDir::Files | QDir::Hidden),
             (QStringList{QFileInfo(second).fileName(),
                          QFileInfo(second).fileName() + QStringLiteral(".sha256")}));
}

QTEST_GUILESS_MAIN(TestDiskFull)
#include "tst_disk_full.moc"
