// The second backup folder: each backup copied there with its checksum, read back and checked,
// and every way a stick or a share lets the copy down told by its kind, with nothing left
// behind that could be taken for a good copy.

#include "data/backup_checksum.h"
#include "data/backup_copy.h"
#include "file_size_limit.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <SQLiteCpp/Database.h>

#include <unistd.h>

#include <cerrno>
#include <functional>

Q_DECLARE_METATYPE(BackupCopyFailure)
Q_DECLARE_METATYPE(std::optional<BackupCopyFailure>)

namespace {

QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeContent(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A venue with a backup of a few pages, and an empty folder standing for the stick.
struct CopyVenue : TestVenue {
    QTemporaryDir elsewhere;
    QString backupPath;
    QString name;

    CopyVenue() {
        QDir().mkpath(folder());
        // The schema alone takes a few dozen pages.
        for (int i = 0; i < 3; ++i)
            await(repo->createMember(QStringLiteral("Member %1").arg(i), i));
        backupPath = await(repo->backupNow());
        name = QFileInfo(backupPath).fileName();
    }
    ~CopyVenue() {
        // A folder a case made read-only must go with the rest.
        QFile::setPermissions(
            folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString folder() const { return elsewhere.filePath(QStringLiteral("stick")); }
    QString copyPath() const { return QDir(folder()).filePath(name); }
    // Everything in the folder, hidden files too.
    QStringList inFolder() const {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // The file system as it is, with `change` applied.
    void steps(const std::function<void(BackupCopySteps &)> &change) {
        BackupCopySteps steps = BackupCopySteps::real();
        change(steps);
        repo->setBackupCopySteps(std::move(steps));
    }
    // Gives the failure the copy ended with; none when it was verified.
    std::optional<BackupCopyFailure> copy(int keep = 10) {
        try {
            await(repo->copyBackup(name, folder(), keep));
            return std::nullopt;
        } catch (const BackupCopyError &error) {
            return error.failure();
        }
    }
};

// What a user meets in a folder with no write permission; root writes into any folder
// whatever its mode, so for it the kernel's refusal comes from the file system step instead.
void makeReadOnly(CopyVenue &venue) {
    QVERIFY(QFile::setPermissions(venue.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (::geteuid() != 0) return;
    const QByteArray inside = QFile::encodeName(venue.folder()) + '/';
    venue.steps([inside](BackupCopySteps &steps) {
        steps.create = [inside, real = steps.create](const QByteArray &path) {
            if (!path.startsWith(inside)) return real(path);
            errno = EACCES;
            return -1;
        };
    });
}

// A page in the middle of the copy turned to noise.
void damagePages(const QString &copy) {
    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.size() >= 3 * 4096);
    QVERIFY(file.seek(4096));
    QCOMPARE(file.write(QByteArray(4096, '\x5a')), 4096);
}

}  // namespace

class TestBackupCopy : public QObject {
    Q_OBJECT
private slots:
    void copyIsReadBackAndKeptWithItsChecksum();
    void backupWithoutChecksumGetsOneThere();
    void failedCopies_data();
    void failedCopies();
    void problemsSeenBeforeACopy_data();
    void problemsSeenBeforeACopy();
    void copiesBeyondTheNumberKeptGo();
    void failureNamesRoundTrip();
};

void TestBackupCopy::copyIsReadBackAndKeptWithItsChecksum() {
    CopyVenue venue;
    const BackupCopy copy = await(venue.repo->copyBackup(venue.name, venue.folder(), 10));
    QCOMPARE(copy.name, venue.name);
    QCOMPARE(copy.folder, venue.folder());
    QCOMPARE(copy.verifiedAt, venue.clock.now());
    // The same bytes and the same checksum line, and nothing half-written beside them.
    QCOMPARE(venue.inFolder(), (QStringList{venue.name, venue.name + QStringLiteral(".sha256")}));
    QCOMPARE(contentOf(venue.copyPath()), contentOf(venue.backupPath));
    QCOMPARE(contentOf(backup_checksum::fileFor(venue.copyPath())),
             contentOf(backup_checksum::fileFor(venue.backupPath)));
    // For the user alone, as the backups folder is.
    QCOMPARE(QFileInfo(venue.copyPath()).permissions() &
                 (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
    // A copy of the same backup again replaces the first.
    await(venue.repo->copyBackup(venue.name, venue.folder(), 10));
    QCOMPARE(venue.inFolder().size(), 2);
}

void TestBackupCopy::backupWithoutChecksumGetsOneThere() {
    CopyVenue venue;
    // As an older release left it.
    QVERIFY(QFile::remove(backup_checksum::fileFor(venue.backupPath)));
    await(venue.repo->copyBackup(venue.name, venue.folder(), 10));
    QFile copy(venue.copyPath());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QVERIFY(backup_checksum::verify(copy, venue.name));
    // The backup itself is left as it was.
    QVERIFY(!QFileInfo::exists(backup_checksum::fileFor(venue.backupPath)));
}

void TestBackupCopy::failedCopies_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<BackupCopyFailure>("failure");
    QTest::newRow("the folder is gone") << "gone" << BackupCopyFailure::folderMissing;
    QTest::newRow("a file where the folder was") << "file" << BackupCopyFailure::folderMissing;
    QTest::newRow("a read-only folder") << "read-only" << BackupCopyFailure::notWritable;
    QTest::newRow("the disk fills up during the copy") << "fills up" << BackupCopyFailure::full;
    QTest::newRow("the disk says it has no room") << "no room" << BackupCopyFailure::full;
    QTest::newRow("the copy reads back changed") << "changed" << BackupCopyFailure::checkFailed;
    // The checksum agrees with the damaged bytes: only SQLite's check of the pages finds it.
    QTest::newRow("damaged pages, a checksum that agrees")
        << "damaged pages" << BackupCopyFailure::checkFailed;
}

void TestBackupCopy::failedCopies() {
    QFETCH(QString, how);
    QFETCH(BackupCopyFailure, failure);
    CopyVenue venue;
    std::optional<BackupCopyFailure> met;
    if (how == u"gone") {
        QVERIFY(QDir(venue.folder()).removeRecursively());
        met = venue.copy();
        // Never made in its place: a missing mount point would fill the computer's own disk.
        QVERIFY(!QFileInfo::exists(venue.folder()));
    } else if (how == u"file") {
        QVERIFY(QDir(venue.folder()).removeRecursively());
        writeContent(venue.folder(), "not a folder");
        met = venue.copy();
        QCOMPARE(contentOf(venue.folder()), QByteArray("not a folder"));
    } else if (how == u"read-only") {
        makeReadOnly(venue);
        met = venue.copy();
    } else if (how == u"fills up") {
        // No file of this process grows past half the backup: the copy meets a full disk.
        FileSizeLimit full(QFileInfo(venue.backupPath).size() / 2);
        QVERIFY(full.active());
        met = venue.copy();
    } else if (how == u"no room") {
        venue.steps([](BackupCopySteps &steps) {
            steps.freeSpace = [](const QString &) { return std::optional<qint64>(100); };
        });
        met = venue.copy();
    } else if (how == u"changed") {
        venue.steps([](BackupCopySteps &steps) {
            steps.written = [](const QString &copy) {
                QFile file(copy);
                QVERIFY(file.open(QIODevice::ReadWrite));
                QVERIFY(file.seek(file.size() / 2));
                QCOMPARE(file.write("!"), 1);
            };
        });
        met = venue.copy();
    } else if (how == u"damaged pages") {
        venue.steps([](BackupCopySteps &steps) {
            steps.written = [](const QString &copy) {
                damagePages(copy);
                backup_checksum::write(copy);
            };
        });
        met = venue.copy();
    }
    QCOMPARE(met, std::optional<BackupCopyFailure>(failure));
    // Nothing there could be taken for a good copy, not even half a one.
    if (QFileInfo(venue.folder()).isDir()) QCOMPARE(venue.inFolder(), QStringList());
    // The backup itself is whole.
    QFile backup(venue.backupPath);
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QVERIFY(backup_checksum::verify(backup, venue.name));
}

void TestBackupCopy::problemsSeenBeforeACopy_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<std::optional<BackupCopyFailure>>("problem");
    QTest::newRow("a folder that serves") << "fine" << std::optional<BackupCopyFailure>();
    QTest::newRow("no folder") << "gone"
                               << std::optional<BackupCopyFailure>(
                                      BackupCopyFailure::folderMissing);
    QTest::newRow("a read-only folder")
        << "read-only" << std::optional<BackupCopyFailure>(BackupCopyFailure::notWritable);
    QTest::newRow("less room than a backup")
        << "no room" << std::optional<BackupCopyFailure>(BackupCopyFailure::full);
}

void TestBackupCopy::problemsSeenBeforeACopy() {
    QFETCH(QString, how);
    QFETCH(std::optional<BackupCopyFailure>, problem);
    CopyVenue venue;
    if (how == u"gone") QVERIFY(QDir(venue.folder()).removeRecursively());
    if (how == u"read-only") makeReadOnly(venue);
    if (how == u"no room") {
        venue.steps([](BackupCopySteps &steps) {
            steps.freeSpace = [](const QString &) { return std::optional<qint64>(4096); };
        });
    }
    QCOMPARE(await(venue.repo->backupCopyProblem(venue.folder(), 8192)), problem);
    // Looking leaves nothing behind.
    if (how != u"gone") QCOMPARE(venue.inFolder(), QStringList());
}

void TestBackupCopy::copiesBeyondTheNumberKeptGo() {
    CopyVenue venue;
    const QDir stick(venue.folder());
    QStringList older;
    for (int day = 1; day <= 4; ++day) {
        const QString copy = QStringLiteral("parlorbox_2026030%1_080000.sqlite").arg(day);
        writeContent(stick.filePath(copy), "an older copy");
        writeContent(stick.filePath(copy + QStringLiteral(".sha256")), "its checksum");
        older << copy;
    }
    // What the user keeps there besides.
    writeContent(stick.filePath(QStringLiteral("accounts.sqlite")), "the user's own");
    writeContent(stick.filePath(QStringLiteral("parlorbox_notes.txt")), "the user's own");

    await(venue.repo->copyBackup(venue.name, venue.folder(), 3));

    QCOMPARE(venue.inFolder(),
             (QStringList{
                 QStringLiteral("accounts.sqlite"), older[2], older[2] + QStringLiteral(".sha256"),
                 older[3], older[3] + QStringLiteral(".sha256"), venue.name,
                 venue.name + QStringLiteral(".sha256"), QStringLiteral("parlorbox_notes.txt")}));
}

void TestBackupCopy::failureNamesRoundTrip() {
    for (const BackupCopyFailure failure :
         {BackupCopyFailure::folderMissing, BackupCopyFailure::notWritable, BackupCopyFailure::full,
          BackupCopyFailure::checkFailed, BackupCopyFailure::copyFailed}) {
        QVERIFY(!nameOf(failure).isEmpty());
        QCOMPARE(backupCopyFailureNamed(nameOf(failure)), std::optional(failure));
    }
    QCOMPARE(backupCopyFailureNamed(QStringLiteral("melted")), std::nullopt);
}

QTEST_GUILESS_MAIN(TestBackupCopy)
#include "tst_backup_copy.moc"
