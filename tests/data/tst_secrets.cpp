#include "test_support.h"

#include "data/connection.h"
#include "data/schema.h"

#include <SQLiteCpp/Database.h>

#include <QFileInfo>
#include <QtTest>

namespace {

const QString pinName = QStringLiteral("app_pin");
const QString adminCount = QStringLiteral("signInFailures.admin");
const QString miaCount = QStringLiteral("signInFailures.c-mia");

qint64 stations(AppDatabase &db) {
    return await(db.run([](Connection &c) -> qint64 {
        return c.database().execAndGet("SELECT count(*) FROM stations").getInt64();
    }));
}

}  // namespace

class TstSecrets : public QObject {
    Q_OBJECT
private slots:
    void settingsAreMovedInOnce();
    void writesReachTheFile();
    void restoreKeepsTheLiveSecrets_data();
    void restoreKeepsTheLiveSecrets();
};

void TstSecrets::settingsAreMovedInOnce() {
    TestVenue venue;
    const Secrets first = await(venue.repo->loadSecrets({{pinName, "hash-a"}, {adminCount, "5"}}));
    QCOMPARE(first, (Secrets{{pinName, "hash-a"}, {adminCount, "5"}}));

    // What a settings file still holds later is older than the database: it is not taken.
    await(venue.repo->removeSecret(adminCount));
    const Secrets again = await(venue.repo->loadSecrets({{pinName, "hash-b"}, {adminCount, "9"}}));
    QCOMPARE(again, (Secrets{{pinName, "hash-a"}}));

    // Nor in a new run over the same file.
    const QString path = venue.path();
    venue.db->close().waitForFinished();
    AppDatabase reopened(path);
    AppRepository repo(reopened, venue.clock.clock());
    QCOMPARE(await(repo.loadSecrets({{pinName, "hash-c"}})), (Secrets{{pinName, "hash-a"}}));
}

void TstSecrets::writesReachTheFile() {
    TestVenue venue;
    await(venue.repo->loadSecrets({}));
    await(venue.repo->setSecret(pinName, "hash-a"));
    await(venue.repo->setSecret(pinName, "hash-b"));  // replaces
    await(venue.repo->setSecret(miaCount, "3"));
    await(venue.repo->removeSecret(miaCount));
    await(venue.repo->removeSecret("never there"));
    const QString path = venue.path();
    venue.db->close().waitForFinished();

    const std::optional<Secrets> inFile = secrets_file::read(path);
    QVERIFY(inFile);
    QCOMPARE(inFile->value(pinName), u"hash-b"_qs);
    QVERIFY(!inFile->contains(miaCount));
}

void TstSecrets::restoreKeepsTheLiveSecrets_data() {
    QTest::addColumn<bool>("backupBeforeTheTable");
    QTest::newRow("backup of this release") << false;
    QTest::newRow("backup of the release before") << true;
}

// A restore brings the venue's data back, not the admin PIN of that day (which somebody may
// have changed since, or which an old backup does not hold at all) nor its wrong PINs.
void TstSecrets::restoreKeepsTheLiveSecrets() {
    QFETCH(bool, backupBeforeTheTable);
    TestVenue venue;
    await(venue.repo->loadSecrets({}));
    await(venue.repo->setSecret(pinName, "hash-then"));
    await(venue.repo->setSecret(adminCount, "count-then"));
    const QString backup = await(venue.repo->backupNow());
    if (backupBeforeTheTable) {
        SQLite::Database raw(backup.toStdString(), SQLite::OPEN_READWRITE);
        asVersion10(raw);
        raw.exec("DROP TABLE app_security");
        raw.exec("PRAGMA user_version = 9");
        // The release before wrote no checksum beside its backups.
        QVERIFY(QFile::remove(backup + ".sha256"));
    }
    await(venue.repo->setSecret(pinName, "hash-now"));
    await(venue.repo->removeSecret(adminCount));
    await(venue.repo->setSecret(miaCount, "count-now"));
    await(venue.repo->createStation(StationKind::xbox, "After the backup", 10));

    await(venue.repo->restoreBackup(QFileInfo(backup).fileName()));

    AppDatabase reopened(venue.path());
    QCOMPARE(stations(reopened), 0);  // the backup's data
    AppRepository repo(reopened, venue.clock.clock());
    // The move from the settings was done before: the restored file knows it too.
    QCOMPARE(await(repo.loadSecrets({{pinName, "hash-settings"}})),
             (Secrets{{pinName, "hash-now"}, {miaCount, "count-now"}}));
    QCOMPARE(await(reopened.run([](Connection &c) { return schema::userVersion(c); })),
             schema::version);
}

QTEST_GUILESS_MAIN(TstSecrets)
#include "tst_secrets.moc"
