// The writer never checkpoints in a commit of its own: a thread beside it copies the log back
// into the database file. The log must still stay small under writes back to back, and what
// the checkpoints copy must hold every commit.

#include "test_support.h"

#include "data/connection.h"
#include "data/table_ops.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <SQLiteCpp/Database.h>

#include <algorithm>
#include <climits>

namespace {

const QDateTime t0(QDate(2026, 3, 7), QTime(12, 0, 0));

QFuture<void> writeStation(AppDatabase &db, int n) {
    return db.transaction([n](Connection &c) {
        const QString id = AppRepository::newId();
        sql::insertRecord(c, tables::stations,
                          Station{id,
                                  QStringLiteral("S%1").arg(n, 4, 10, QLatin1Char('0')),
                                  StationKind::xbox,
                                  10,
                                  n,
                                  {},
                                  t0,
                                  t0});
    });
}

int stationsIn(const QString &path) {
    SQLite::Database file(path.toStdString(), SQLite::OPEN_READONLY);
    return file.execAndGet("SELECT count(*) FROM stations").getInt();
}

// A page of the log: the page itself and its 24-byte frame header.
constexpr qint64 kFrameBytes = 4096 + 24;

}  // namespace

class TestCheckpoints : public QObject {
    Q_OBJECT
private slots:
    void logStaysBoundedUnderWritesBackToBack_data();
    void logStaysBoundedUnderWritesBackToBack();
    void checkpointOffTheWriterHoldsEveryCommit();
    void logStartsAfreshOnceAReaderLetsGo();
};

void TestCheckpoints::logStaysBoundedUnderWritesBackToBack_data() {
    QTest::addColumn<int>("checkpointPages");
    QTest::addColumn<bool>("bounded");
    QTest::newRow("checkpoints from 16 pages") << 16 << true;
    // The same writes with no checkpoint at all: what the bound is measured against.
    QTest::newRow("no checkpoints") << INT_MAX << false;
}

void TestCheckpoints::logStaysBoundedUnderWritesBackToBack() {
    QFETCH(int, checkpointPages);
    QFETCH(bool, bounded);
    TestVenue venue;
    venue.db->setCheckpointPages(checkpointPages);
    const QString wal = venue.path() + QStringLiteral("-wal");
    constexpr int kWrites = 300;
    qint64 largest = 0;
    for (int i = 0; i < kWrites; ++i) {
        await(writeStation(*venue.db, i));
        largest = std::max(largest, QFileInfo(wal).size());
    }
    // Four times the mark and one commit's pages, with room to spare: far below what the same
    // writes leave without checkpoints (several hundred pages).
    const qint64 bound = 160 * kFrameBytes;
    QVERIFY2((largest <= bound) == bounded,
             qPrintable(QStringLiteral("largest log %1 bytes, bound %2").arg(largest).arg(bound)));
    QCOMPARE(venue.count("SELECT count(*) FROM stations"), kWrites);
    venue.db->close().waitForFinished();
    QCOMPARE(stationsIn(venue.path()), kWrites);
}

void TestCheckpoints::checkpointOffTheWriterHoldsEveryCommit() {
    TestVenue venue;
    // Past the mark a commit asks for a checkpoint; the few writes below stay under four times
    // it, where the writer would copy the log back itself.
    venue.db->setCheckpointPages(8);
    const QString wal = venue.path() + QStringLiteral("-wal");
    await(writeStation(*venue.db, 0));  // the schema is in the file once it exists
    constexpr int kWrites = 6;
    for (int i = 1; i <= kWrites; ++i) await(writeStation(*venue.db, i));

    // The database file alone, without its log, once the checkpoint has copied it back: a copy
    // of it is a database of its own that must hold every commit the writer confirmed.
    const QString copy = venue.dir.filePath(QStringLiteral("file-alone.sqlite"));
    const auto copiedStations = [&] {
        QFile::remove(copy);
        if (!QFile::copy(venue.path(), copy)) return -1;
        try {
            return stationsIn(copy);
        } catch (const std::exception &) {
            return -1;  // a checkpoint was writing the file while it was copied
        }
    };
    QTRY_COMPARE_WITH_TIMEOUT(copiedStations(), kWrites + 1, 10000);
    // The writer is still open and its log not yet removed: no close did this copy.
    QVERIFY(QFileInfo::exists(wal));
    SQLite::Database file(copy.toStdString(), SQLite::OPEN_READONLY);
    QCOMPARE(file.execAndGet("PRAGMA integrity_check").getString(), std::string("ok"));
}

void TestCheckpoints::logStartsAfreshOnceAReaderLetsGo() {
    TestVenue venue;
    venue.db->setCheckpointPages(8);
    const QString wal = venue.path() + QStringLiteral("-wal");
    await(writeStation(*venue.db, 0));
    {
        // A reader on an old snapshot, as a backup of years of history is: the frames after
        // it cannot be copied back, so the log grows past the bound while it reads.
        SQLite::Database reader(venue.path().toStdString(), SQLite::OPEN_READONLY);
        reader.exec("BEGIN");
        QCOMPARE(reader.execAndGet("SELECT count(*) FROM stations").getInt(), 1);
        for (int i = 1; i <= 100; ++i) await(writeStation(*venue.db, i));
        QCOMPARE(reader.execAndGet("SELECT count(*) FROM stations").getInt(), 1);
        QVERIFY(QFileInfo(wal).size() > 100 * kFrameBytes);
        reader.exec("COMMIT");
    }
    // Once it has gone, the checkpointer catches up by itself and the writer starts the log
    // afresh: from then on writes land at its start instead of making it longer.
    const qint64 grown = QFileInfo(wal).size();
    QTest::qWait(1500);
    for (int i = 101; i <= 200; ++i) await(writeStation(*venue.db, i));
    QCOMPARE(QFileInfo(wal).size(), grown);
    venue.db->close().waitForFinished();
    QCOMPARE(stationsIn(venue.path()), 201);
}

QTEST_GUILESS_MAIN(TestCheckpoints)
#include "tst_checkpoints.moc"
