// A disk that fills up (or fails a write) in the middle of a checkout or a backup: the
// operation fails with SQLite's own error, nothing of it stays behind, and the next one
// works once space is back. The disk is a VFS that fails chosen writes or syncs, or a real
// file-size limit, under which every write the counter starts fails as a full disk.

#include "counter_stream.h"
#include "file_size_limit.h"
#include "power_cut_vfs.h"
#include "venue_checks.h"

#include "data/connection.h"
#include "data/errors.h"
#include "data/table_ops.h"
#include "data/write_failure.h"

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

// Every row of every table, as text: two equal snapshots mean nothing was written between.
QStringList snapshot(TestVenue &venue) {
    return venue.onConnection([](Connection &c) {
        SQLite::Database &db = c.database();
        QStringList rows;
        SQLite::Statement tables(
            db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (tables.executeStep()) {
            const std::string table = tables.getColumn(0).getString();
            SQLite::Statement all(db, "SELECT * FROM \"" + table + "\" ORDER BY rowid");
            while (all.executeStep()) {
                QStringList values{QString::fromStdString(table)};
                for (int i = 0; i < all.getColumnCount(); ++i)
                    values.append(QString::fromStdString(all.getColumn(i).getString()));
                rows.append(values.join(QLatin1Char('|')));
            }
        }
        return rows;
    });
}

}  // namespace

Q_DECLARE_METATYPE(WriteFailure)

class TestDiskFull : public QObject {
    Q_OBJECT

private slots:
    void failedCheckoutLeavesNothing_data() { addFailureRows(); }
    void failedCheckoutLeavesNothing();
    void failedBackupLeavesNoFile_data() { addFailureRows(); }
    void failedBackupLeavesNoFile();
    void writesOnAFullDiskSayDiskFull_data();
    void writesOnAFullDiskSayDiskFull();
    void kindOfEachCause_data();
    void kindOfEachCause();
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

void TestDiskFull::writesOnAFullDiskSayDiskFull_data() {
    QTest::addColumn<QString>("operation");
    QTest::newRow("session start") << QStringLiteral("startSession");
    QTest::newRow("checkout") << QStringLiteral("checkout");
    QTest::newRow("shift opening") << QStringLiteral("openShift");
    QTest::newRow("wallet top-up") << QStringLiteral("adjustWallet");
    QTest::newRow("new member") << QStringLiteral("createMember");
}

void TestDiskFull::writesOnAFullDiskSayDiskFull() {
    QFETCH(QString, operation);
    TestVenue venue;
    AppRepository &repo = *venue.repo;
    const QString idle =
        await(repo.createStation(StationKind::billiards, QStringLiteral("Table 1"), 40));
    const QString busy =
        await(repo.createStation(StationKind::billiards, QStringLiteral("Table 2"), 40));
    const QString memberId =
        await(repo.createMember(QStringLiteral("Dana"), kStreamOpeningBalance));
    const QString cashierId = await(repo.createCashier(QStringLiteral("Ines"), std::nullopt));
    const Cashier cashier = venue.onConnection(
        [&](Connection &c) { return sql::byId(c, tables::cashiers, cashierId); });
    const QString sessionId = await(repo.startSession(busy, 60, memberId, false, 0));
    await(repo.addOrderItem(sessionId, QStringLiteral("Tea"), 2, 3.0));
    venue.clock.advance(30 * 60);
    const auto write = [&]() -> QFuture<void> {
        if (operation == QLatin1String("startSession"))
            return QFuture<void>(repo.startSession(idle, 90, memberId, true, 60));
        if (operation == QLatin1String("checkout"))
            return QFuture<void>(repo.checkout(sessionId, PaymentMethod::wallet, cashierId));
        if (operation == QLatin1String("openShift"))
            return QFuture<void>(repo.openShift(cashier, 100));
        if (operation == QLatin1String("adjustWallet"))
            return repo.adjustWallet(memberId, cashierId, 20);
        return QFuture<void>(repo.createMember(QStringLiteral("Noor"), kStreamOpeningBalance));
    };

    // The log grows with every commit; from its present end on, the disk is full.
    const QFileInfo log(venue.path() + QStringLiteral("-wal"));
    const qint64 logSize = log.size();
    QVERIFY(logSize > 0);
    const QStringList before = snapshot(venue);
    {
        FileSizeLimit full(logSize);
        QVERIFY(full.active());
        try {
            await(write());
            QFAIL("the write went through on a full disk");
        } catch (const DatabaseFailure &failure) {
            QCOMPARE(failure.kind(), WriteFailure::diskFull);
            QCOMPARE(failure.systemErrno(), EFBIG);
            // Still SQLite's own error, message and all.
            QVERIFY2(QString::fromUtf8(failure.what()).contains(QLatin1String("disk I/O error")),
                     failure.what());
        }
        // Nothing of it stays behind, in the tables or in the log.
        QCOMPARE(snapshot(venue), before);
        QCOMPARE(QFileInfo(log.filePath()).size(), logSize);
    }
    // Space is back: the same write goes through.
    await(write());
    QVERIFY(snapshot(venue) != before);
    await(venue.db->close());
    const QStringList problems = checkFile(venue.path(), {});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TestDiskFull::kindOfEachCause_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("systemErrno");
    QTest::addColumn<WriteFailure>("kind");
    QTest::newRow("disk full") << SQLITE_FULL << 0 << WriteFailure::diskFull;
    QTest::newRow("write: no space") << SQLITE_IOERR_WRITE << ENOSPC << WriteFailure::diskFull;
    QTest::newRow("sync: quota") << SQLITE_IOERR_FSYNC << EDQUOT << WriteFailure::diskFull;
    QTest::newRow("shm: no space") << SQLITE_IOERR_SHMSIZE << ENOSPC << WriteFailure::diskFull;
    QTest::newRow("write: read-only disk") << SQLITE_IOERR_WRITE << EROFS << WriteFailure::readOnly;
    QTest::newRow("read-only file") << SQLITE_READONLY << 0 << WriteFailure::readOnly;
    QTest::newRow("log cannot be opened") << SQLITE_CANTOPEN << EACCES << WriteFailure::readOnly;
    QTest::newRow("file moved") << SQLITE_READONLY_DBMOVED << 0 << WriteFailure::fileGone;
    QTest::newRow("folder gone") << SQLITE_CANTOPEN << ENOENT << WriteFailure::fileGone;
    QTest::newRow("disk unplugged") << SQLITE_IOERR_READ << EIO << WriteFailure::fileGone;
    QTest::newRow("stale share") << SQLITE_IOERR_FSTAT << ESTALE << WriteFailure::fileGone;
    QTest::newRow("out of memory") << SQLITE_IOERR_NOMEM << 0 << WriteFailure::other;
    QTest::newRow("refused value") << SQLITE_CONSTRAINT_CHECK << 0 << WriteFailure::other;
    QTest::newRow("damaged file") << SQLITE_CORRUPT << 0 << WriteFailure::other;
}

void TestDiskFull::kindOfEachCause() {
    QFETCH(int, code);
    QFETCH(int, systemErrno);
    QFETCH(WriteFailure, kind);
    QCOMPARE(writeFailureOf(code, systemErrno), kind);
}

QTEST_GUILESS_MAIN(TestDiskFull)
#include "tst_disk_full.moc"
