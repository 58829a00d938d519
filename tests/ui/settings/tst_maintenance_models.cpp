#include "data/connection.h"
#include "data/errors.h"
#include "database_gates.h"
#include "file_size_limit.h"
#include "live_settle.h"
#include "providers/maintenance_config.h"
#include "screen_venue.h"
#include "stdout_capture.h"
#include "ui/settings/backup_list_model.h"
#include "ui/settings/byte_size_text.h"
#include "ui/settings/maintenance_section_model.h"
#include "util/formatting.h"
#include "view_model_inputs.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include <cerrno>

namespace {

const QString kBackupSaved = QStringLiteral("Backup created");
const QString kBackupMissing = QStringLiteral("Backup not found. The list has been refreshed.");

// The maintenance group over a real database, its backups in the test's own folder.
struct Section : ScreenVenue {
    MaintenanceConfigSetting config{store};
    BackupCopySetting copies{store};
    // Null until open(), so a case can first place backup files or change the stored schedule and
    // have the first read find them.
    std::unique_ptr<MaintenanceSectionModel> model;
    std::unique_ptr<QSignalSpy> refreshed;
    std::unique_ptr<QSignalSpy> toasts;

    Section() {
        // Each case starts without backups; the folder belongs to this test program.
        QDir(backupsDir()).removeRecursively();
        // The folder has to exist again before addBackupFile(), because QFile creates a file but
        // not its missing parent folders.
        QDir().mkpath(backupsDir());
    }
    ~Section() {
        // The model goes first: it was given the state by reference, and the base class that owns
        // the state is destroyed only after this body.
        model.reset();
        QDir(backupsDir()).removeRecursively();
    }

    QString backupsDir() { return repo->backupsDir(); }

    // Opens the group; it reads its figures at once, `probe` standing for the disk.
    void open(
        MaintenanceSectionModel::FreeSpaceProbe probe = MaintenanceSectionModel::storageFreeSpace) {
        model = std::make_unique<MaintenanceSectionModel>();
        model->setFreeSpaceProbe(std::move(probe));
        withInputs(*model, {{"repository", repo.get()},
                            {"config", &config},
                            {"language", &language},
                            {"copies", &copies}});
        refreshed = std::make_unique<QSignalSpy>(model.get(), &MaintenanceSectionModel::refreshed);
        toasts =
            std::make_unique<QSignalSpy>(model.get(), &MaintenanceSectionModel::toastRequested);
    }
    // Waits for the next refresh to store its figures.
    bool nextRefresh() {
        const qsizetype before = refreshed->count();
        return QTest::qWaitFor([&] { return refreshed->count() > before; }, 10000);
    }
    // Waits until the busy job has ended and its refresh has come back.
    bool jobEnded() {
        const qsizetype before = refreshed->count();
        return QTest::qWaitFor([&] { return !model->busy() && refreshed->count() > before; },
                               10000);
    }
    QStringList toastTexts() const {
        QStringList texts;
        for (const QList<QVariant> &toast : *toasts) texts.append(toast.at(0).toString());
        return texts;
    }

    QStringList backupFiles() {
        // Read from the disk, independently of what the model lists, and sorted by name, whereas
        // the model puts the newest first.
        return QDir(backupsDir()).entryList({QStringLiteral("*.sqlite")}, QDir::Files, QDir::Name);
    }
    // A backup put there by hand, `age` seconds older than now.
    void addBackupFile(const QString &name, qint64 age, qint64 size = 100) {
        // A failed QVERIFY in this helper returns from the helper alone; the test is marked as
        // failed, but the calling case runs on.
        QFile file(QDir(backupsDir()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray(size, 'x')) == size);
        // The bytes must reach the file before its time is set. Left in the buffer, they would be
        // written on close and move the modification time back to now. The file also has to be
        // open for setFileTime() to work.
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-age),
                                 QFileDevice::FileModificationTime));
    }
};

QString ltr(const QString &text) {
    return QChar(0x2066) + text + QChar(0x2069);
}

QString isolate(const QString &text) {
    return QChar(0x2068) + text + QChar(0x2069);
}

// What a user meets in a folder with no write permission; root writes into any folder whatever
// its mode, so for it the kernel's refusal comes from the file system step instead.
void makeReadOnly(AppRepository &repo, const QString &folder) {
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (::geteuid() != 0) return;
    BackupCopySteps steps = BackupCopySteps::real();
    const QByteArray inside = QFile::encodeName(folder) + '/';
    steps.create = [inside, real = steps.create](const QByteArray &path) {
        if (!path.startsWith(inside)) return real(path);
        errno = EACCES;
        return -1;
    };
    repo.setBackupCopySteps(std::move(steps));
}

QString statusOf(int backups, const QString &size) {
    return QString::number(backups) +
           (backups == 1 ? QStringLiteral(" backup") : QStringLiteral(" backups")) +
           QStringLiteral("  ·  Database size: ") + size;
}

}  // namespace

Q_DECLARE_METATYPE(std::optional<qint64>)

class TstMaintenanceModels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void byteSizes_data();
    void byteSizes();
    void backupRows();
    void statusBeforeAndAfterRefresh();
    void listHeight_data();
    void listHeight();
    void scheduleChoices();
    void scheduleChanges_data();
    void scheduleChanges();
    void secondBackupPressWhileBusyStartsNothing();
    void backupKeepsRetentionNewestFirst();
    void failingJobClearsBusyRefreshesAndReports();
    void backupOnAFullDiskSaysWhy();
    void freeSpaceAndItsWarning_data();
    void freeSpaceAndItsWarning();
    void integrityAndLogCleanupRunWhileBusy();
    void deleteBackupAtOnce();
    void restoreSaysRestored();
    void restoreNotesSayWhereTheDataWentAndHowTheBalancesAre_data();
    void restoreNotesSayWhereTheDataWentAndHowTheBalancesAre();
    void changedBackupIsRefused();
    void vanishedBackupIsToldAndListed();
    void leavingTheGroupDropsLateResults();
    void statusCountsBackupsInTheLanguagesForms_data();
    void statusCountsBackupsInTheLanguagesForms();
    void restoreQuestionNamesTheBackupsDateAndTime();
    void secondFolder_data();
    void secondFolder();
    void aCopyThatServesAgainClearsTheWarning();
    void choosingAFolderCopiesTheNewestAtOnce();
};

void TstMaintenanceModels::byteSizes_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << QStringLiteral("0 B");
    QTest::newRow("just below 1 KiB") << qint64(1023) << QStringLiteral("1023 B");
    QTest::newRow("1 KiB") << qint64(1024) << QStringLiteral("1 KB");
    // 1536 / 1024 is exactly 1.5 and becomes 2, while 1535 / 1024 is about 1.499 and becomes 1. KB
    // are shown without decimals, MB with one.
    QTest::newRow("half rounds up") << qint64(1536) << QStringLiteral("2 KB");
    QTest::newRow("below half rounds down") << qint64(1535) << QStringLiteral("1 KB");
    // The unit is chosen from the bytes before rounding: 1048575 is still below 1 MiB, so its
    // 1023.999 KB round to "1024 KB" and do not move up to "1.0 MB".
    QTest::newRow("just below 1 MiB") << qint64(1048575) << QStringLiteral("1024 KB");
    QTest::newRow("1 MiB") << qint64(1048576) << QStringLiteral("1.0 MB");
    QTest::newRow("1.5 MiB") << qint64(1572864) << QStringLiteral("1.5 MB");
    // MB is the largest unit, hence 5 × 1024 = 5120. The qint64 on the first factor makes the
    // whole product 64-bit; as int it would overflow.
    QTest::newRow("several GiB stay in MB")
        << qint64(5) * 1024 * 1024 * 1024 << QStringLiteral("5120.0 MB");
}

void TstMaintenanceModels::byteSizes() {
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(byteSizeText(bytes), text);
}

void TstMaintenanceModels::backupRows() {
    BackupListModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy counted(&list, &BackupListModel::countChanged);
    const QDateTime modified(QDate(2025, 3, 9), QTime(14, 5, 7));
    list.setItems(
        {BackupEntry{modified, QStringLiteral("parlorbox_20250309_140507.sqlite"), 1536, true},
         BackupEntry{modified.addDays(-1), QStringLiteral("old.sqlite"), 12}});
    QCOMPARE(list.rowCount(), 2);
    QCOMPARE(counted.count(), 1);
    QCOMPARE(list.data(list.index(0), BackupListModel::NameRole).toString(),
             QStringLiteral("parlorbox_20250309_140507.sqlite"));
    QCOMPARE(list.data(list.index(0), BackupListModel::DetailRole).toString(),
             QStringLiteral("2 KB · 09.03.2025 14:05"));
    QCOMPARE(list.data(list.index(1), BackupListModel::DetailRole).toString(),
             QStringLiteral("12 B · 08.03.2025 14:05"));
    QCOMPARE(list.data(list.index(0), BackupListModel::HasChecksumRole).toBool(), true);
    QCOMPARE(list.data(list.index(1), BackupListModel::HasChecksumRole).toBool(), false);
    list.setItems({});
    QCOMPARE(list.rowCount(), 0);
    QCOMPARE(counted.count(), 2);
}

void TstMaintenanceModels::statusBeforeAndAfterRefresh() {
    Section venue;
    venue.addBackupFile(QStringLiteral("a.sqlite"), 60);
    venue.addBackupFile(QStringLiteral("b.sqlite"), 30);
    const qint64 size = await(venue.repo->databaseSizeBytes());
    {
        // Held back until the figures have been looked at before their first read.
        DatabaseGate gate(*venue.db);
        venue.open();
        QCOMPARE(venue.model->statusText(), statusOf(0, QStringLiteral("—")));
        QVERIFY(!venue.model->databaseSize());
    }
    QVERIFY(venue.nextRefresh());
    QCOMPARE(venue.model->databaseSize(), std::optional<qint64>(size));
    QCOMPARE(venue.model->statusText(), statusOf(2, byteSizeText(size)));
    QCOMPARE(venue.model->backups()->items().front().name, QStringLiteral("b.sqlite"));
}

// A row takes 58 and the list stops growing at 240: four rows need 4 × 58 = 232 and fit, five
// would need 290 and are cut to 240, with the rest left to scrolling.
void TstMaintenanceModels::listHeight_data() {
    QTest::addColumn<int>("backups");
    QTest::addColumn<int>("height");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("one") << 1 << 58;
    QTest::newRow("four") << 4 << 232;
    QTest::newRow("five would be 290") << 5 << 240;
    QTest::newRow("twelve") << 12 << 240;
}

void TstMaintenanceModels::listHeight() {
    QFETCH(int, backups);
    QFETCH(int, height);
    Section venue;
    for (int i = 0; i < backups; ++i)
        venue.addBackupFile(QStringLiteral("b%1.sqlite").arg(i), 60 * (i + 1));
    venue.open();
    QVERIFY(venue.nextRefresh());
    QCOMPARE(venue.model->backups()->count(), backups);
    QCOMPARE(venue.model->listHeight(), height);
}

void TstMaintenanceModels::scheduleChoices() {
    Section venue;
    venue.open();
    const auto values = [](const QVariantList &choices) {
        QVariantList found;
        for (const QVariant &choice : choices) found.append(choice.toMap().value("value"));
        return found;
    };
    const auto labels = [](const QVariantList &choices) {
        QStringList found;
        for (const QVariant &choice : choices)
            found.append(choice.toMap().value("label").toString());
        return found;
    };
    QCOMPARE(values(venue.model->frequencyChoices()),
             (QVariantList{QStringLiteral("daily"), QStringLiteral("weekly"),
                           QStringLiteral("monthly")}));
    QCOMPARE(labels(venue.model->frequencyChoices()),
             (QStringList{QStringLiteral("Daily"), QStringLiteral("Weekly"),
                          QStringLiteral("Monthly")}));
    QCOMPARE(values(MaintenanceSectionModel::retentionChoices()), (QVariantList{5, 10, 20, 50}));
    QCOMPARE(labels(MaintenanceSectionModel::retentionChoices()),
             (QStringList{QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20"),
                          QStringLiteral("50")}));
    QCOMPARE(values(MaintenanceSectionModel::logsRetentionChoices()),
             (QVariantList{30, 60, 90, 180, 365}));

    QSignalSpy texts(venue.model.get(), &MaintenanceSectionModel::textsChanged);
    venue.language.setLanguage(QStringLiteral("de"));
    QVERIFY(texts.count() > 0);
    QCOMPARE(labels(venue.model->frequencyChoices()).front(), QStringLiteral("Täglich"));
    QVERIFY(venue.model->statusText().contains(QStringLiteral("Datenbankgröße: ")));
}

// Every value here differs from the one in a fresh store, for example 20 against 10 and 365
// against 90. A row with an equal value could not show that anything changed.
void TstMaintenanceModels::scheduleChanges_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("automatic backup") << QStringLiteral("autoBackup") << QVariant(true);
    QTest::newRow("automatic maintenance") << QStringLiteral("autoMaintenance") << QVariant(true);
    QTest::newRow("frequency") << QStringLiteral("frequency") << QVariant(QStringLiteral("daily"));
    QTest::newRow("backups kept") << QStringLiteral("backupRetention") << QVariant(20);
    QTest::newRow("log days") << QStringLiteral("logsRetentionDays") << QVariant(365);
}

void TstMaintenanceModels::scheduleChanges() {
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    Section venue;
    venue.open();
    MaintenanceSectionModel &model = *venue.model;
    // A fresh store: off, off, weekly, 10, 90.
    const QVariantList before{false, false, QStringLiteral("weekly"), 10, 90};
    const QStringList fields{QStringLiteral("autoBackup"), QStringLiteral("autoMaintenance"),
                             QStringLiteral("frequency"), QStringLiteral("backupRetention"),
                             QStringLiteral("logsRetentionDays")};
    // Read by property name, so `fields` has to match the names the model exposes and has to keep
    // the same order as `before`.
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(model.property(fields[i].toLatin1()), before[i]);
    QSignalSpy changed(&model, &MaintenanceSectionModel::configChanged);

    if (field == u"autoBackup") model.setAutoBackup(value.toBool());
    if (field == u"autoMaintenance") model.setAutoMaintenance(value.toBool());
    if (field == u"frequency") model.setFrequency(value.toString());
    if (field == u"backupRetention") model.setBackupRetention(value.toInt());
    if (field == u"logsRetentionDays") model.setLogsRetentionDays(value.toInt());

    // One call, one signal; the loop after it shows that the other four settings kept their
    // values.
    QCOMPARE(changed.count(), 1);
    for (int i = 0; i < fields.size(); ++i) {
        QCOMPARE(model.property(fields[i].toLatin1()), fields[i] == field ? value : before[i]);
    }
    // The schedule is the stored one, which the start-up maintenance reads.
    const MaintenanceConfig stored = MaintenanceConfig::read(*venue.store);
    QCOMPARE(stored.frequency, model.frequency());
    QCOMPARE(stored.backupRetention, model.backupRetention());
    QCOMPARE(stored.logsRetentionDays, model.logsRetentionDays());
    QCOMPARE(stored.autoBackup, model.autoBackup());
    QCOMPARE(stored.autoMaintenance, model.autoMaintenance());
}

void TstMaintenanceModels::secondBackupPressWhileBusyStartsNothing() {
    Section venue;
    venue.open();
    QVERIFY(venue.nextRefresh());
    QSignalSpy busy(venue.model.get(), &MaintenanceSectionModel::busyChanged);
    {
        // The first backup cannot have finished while the second press comes.
        DatabaseGate gate(*venue.db);
        venue.model->runJob(QStringLiteral("backupNow"));
        QVERIFY(venue.model->busy());
        venue.model->runJob(QStringLiteral("backupNow"));
        venue.model->runJob(QStringLiteral("vacuum"));
    }
    QVERIFY(venue.jobEnded());
    QCOMPARE(venue.backupFiles(), QStringList{QStringLiteral("parlorbox_20260307_120000.sqlite")});
    QCOMPARE(busy.count(), 2);
    QCOMPARE(venue.toastTexts(), QStringList{kBackupSaved});
    QCOMPARE(venue.model->backups()->count(), 1);
    QVERIFY(venue.model->statusText().startsWith(QStringLiteral("1 backup  ·")));
}

void TstMaintenanceModels::backupKeepsRetentionNewestFirst() {
    Section venue;
    for (int i = 1; i <= 5; ++i)
        venue.addBackupFile(QStringLiteral("parlorbox_2026030%1_080000.sqlite").arg(i), 3600 * i);
    venue.config.setBackupRetention(5);
    venue.open();
    QVERIFY(venue.nextRefresh());
    QCOMPARE(venue.model->backups()->count(), 5);

    venue.model->runJob(QStringLiteral("backupNow"));
    QVERIFY(venue.jobEnded());

    QCOMPARE(venue.backupFiles().size(), 5);
    const QList<BackupEntry> listed = venue.model->backups()->items();
    QCOMPARE(listed.size(), 5);
    QCOMPARE(listed.front().name, QStringLiteral("parlorbox_20260307_120000.sqlite"));
    // The oldest by modification time went.
    QVERIFY(!venue.backupFiles().contains(QStringLiteral("parlorbox_20260305_080000.sqlite")));
    QCOMPARE(venue.toastTexts(), QStringList{kBackupSaved});
}

void TstMaintenanceModels::failingJobClearsBusyRefreshesAndReports() {
    Section venue;
    venue.open();
    QVERIFY(venue.nextRefresh());
    venue.model->runJob(QStringLiteral("backupNow"));
    QVERIFY(venue.jobEnded());
    QCOMPARE(venue.toasts->count(), 1);
    // A second backup within the same second would need the first one's file name.
    StdoutCapture capture;
    // The clock has not moved since the first backup, so this one fails on the taken name. The
    // capture begins just before it and holds the output of this job alone.
    venue.model->runJob(QStringLiteral("backupNow"));
    QVERIFY(venue.model->busy());
    // jobEnded() needs a refresh too, so this line fails if a job that went wrong skipped it.
    QVERIFY(venue.jobEnded());
    const QString reported = capture.finish();

    QVERIFY(!venue.model->busy());
    QVERIFY2(reported.startsWith(QStringLiteral("maintenance: ")), qPrintable(reported));
    QCOMPARE(venue.toasts->count(), 1);  // no done message
    QCOMPARE(venue.backupFiles().size(), 1);
    QCOMPARE(venue.model->backups()->count(), 1);
    // The group stays usable.
    venue.clock.advance(1);
    // With the clock one second further the new file gets a name of its own, and the same model
    // finishes the job normally.
    venue.model->runJob(QStringLiteral("backupNow"));
    QVERIFY(venue.jobEnded());
    QCOMPARE(venue.toastTexts(), (QStringList{kBackupSaved, kBackupSaved}));
}

void TstMaintenanceModels::backupOnAFullDiskSaysWhy() {
    Section venue;
    venue.open();
    QVERIFY(venue.nextRefresh());
    QSignalSpy failed(venue.model.get(), &MaintenanceSectionModel::writeFailed);
    {
        // No file of this process grows past 4 KB: the copy fails as on a full disk.
        FileSizeLimit full(4096);
        QVERIFY(full.active());
        StdoutCapture capture;
        venue.model->runJob(QStringLiteral("backupNow"));
        QVERIFY(venue.jobEnded());
        const QString reported = capture.finish();
        QVERIFY2(reported.startsWith(QStringLiteral("maintenance: ")), qPrintable(reported));
    }
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(),
             QStringLiteral("The disk is full: nothing was saved. Free some space and try "
                            "again."));
    QCOMPARE(venue.toasts->count(), 0);  // no done message
    QCOMPARE(venue.backupFiles(), QStringList());
}

void TstMaintenanceModels::freeSpaceAndItsWarning_data() {
    QTest::addColumn<std::optional<qint64>>("free");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("warning");
    // Sizes keep their own direction inside the sentence.
    const auto size = [](const char *text) {
        return QChar(0x2066) + QString::fromLatin1(text) + QChar(0x2069);
    };
    const QString on = QStringLiteral("Free space on the database's disk: ");
    const auto warning = [&](const char *free) {
        return QStringLiteral("Only ") + size(free) +
               QStringLiteral(" left on the database's disk, less than ") + size("200.0 MB") +
               QStringLiteral(": backups, and then checkouts, may soon fail. Free some space.");
    };
    QTest::newRow("plenty") << std::optional<qint64>(qint64(123) << 27) << on + size("15.4 GB")
                            << QString();
    QTest::newRow("just enough") << std::optional<qint64>(qint64(200) << 20)
                                 << on + size("200.0 MB") << QString();
    QTest::newRow("a byte short") << std::optional<qint64>((qint64(200) << 20) - 1)
                                  << on + size("200.0 MB") << warning("200.0 MB");
    QTest::newRow("nearly full") << std::optional<qint64>(qint64(3) << 20) << on + size("3.0 MB")
                                 << warning("3.0 MB");
    QTest::newRow("the disk does not say") << std::optional<qint64>() << QString() << QString();
}

void TstMaintenanceModels::freeSpaceAndItsWarning() {
    QFETCH(std::optional<qint64>, free);
    QFETCH(QString, text);
    QFETCH(QString, warning);
    Section venue;
    QStringList asked;
    venue.open([&](const QString &folder) {
        asked.append(folder);
        return free;
    });
    QTRY_VERIFY(venue.model->databaseSize().has_value());
    // The disk asked about is the database's own.
    QCOMPARE(asked, QStringList{QFileInfo(venue.db->path()).absolutePath()});
    QCOMPARE(venue.model->freeSpace(), free);
    QCOMPARE(venue.model->freeSpaceText(), text);
    QCOMPARE(venue.model->freeSpaceLow(), !warning.isEmpty());
    QCOMPARE(venue.model->freeSpaceWarning(), warning);

    // Twice the file once that is more: room for a backup and for compaction.
    QCOMPARE(MaintenanceSectionModel::lowSpaceThreshold(qint64(10) << 20), qint64(200) << 20);
    QCOMPARE(MaintenanceSectionModel::lowSpaceThreshold(qint64(300) << 20), qint64(600) << 20);
}

void TstMaintenanceModels::integrityAndLogCleanupRunWhileBusy() {
    Section venue;
    venue.open();
    QVERIFY(venue.nextRefresh());
    DatabaseGate gate(*venue.db);
    venue.model->runJob(QStringLiteral("optimize"));
    QVERIFY(venue.model->busy());
    venue.model->runJob(QStringLiteral("integrity"));
    // The check reads on a connection of its own: it ends while the writer is still held.
    QTRY_COMPARE(venue.toastTexts(), QStringList{QStringLiteral("Integrity: ok")});
    venue.model->runJob(QStringLiteral("cleanupLogs"));
    gate.release();
    QTRY_COMPARE(venue.toasts->count(), 3);
    QCOMPARE(venue.toastTexts(),
             (QStringList{QStringLiteral("Integrity: ok"), QStringLiteral("Done"),
                          QStringLiteral("0 logs deleted")}));
    QTRY_VERIFY(!venue.model->busy());
}

void TstMaintenanceModels::deleteBackupAtOnce() {
    Section venue;
    venue.addBackupFile(QStringLiteral("keep.sqlite"), 60);
    venue.addBackupFile(QStringLiteral("go.sqlite"), 30);
    venue.open();
    QVERIFY(venue.nextRefresh());
    venue.model->deleteBackup(QStringLiteral("go.sqlite"));
    QVERIFY(venue.nextRefresh());
    QCOMPARE(venue.toastTexts(), QStringList{QStringLiteral("Backup deleted")});
    QCOMPARE(venue.backupFiles(), QStringList{QStringLiteral("keep.sqlite")});
    QCOMPARE(venue.model->backups()->count(), 1);
    QVERIFY(venue.model->statusText().startsWith(QStringLiteral("1 backup  ·")));
}

void TstMaintenanceModels::restoreSaysRestored() {
    Section venue;
    venue.open();
    QVERIFY(venue.nextRefresh());
    venue.model->runJob(QStringLiteral("backupNow"));
    QVERIFY(venue.jobEnded());
    QSignalSpy restored(venue.model.get(), &MaintenanceSectionModel::restored);

    venue.model->restoreBackup(venue.backupFiles().front());

    QVERIFY(restored.wait(10000));
    QCOMPARE(venue.toasts->count(), 1);  // only the backup's
    QVERIFY_THROWS_EXCEPTION(DatabaseClosed, await(venue.repo->integrityCheck()));
}

void TstMaintenanceModels::restoreNotesSayWhereTheDataWentAndHowTheBalancesAre_data() {
    QTest::addColumn<bool>("balanceEdited");
    QTest::addColumn<bool>("withChecksum");
    QTest::newRow("a sound backup") << false << true;
    QTest::newRow("an edited balance in an older release's backup") << true << false;
}

void TstMaintenanceModels::restoreNotesSayWhereTheDataWentAndHowTheBalancesAre() {
    QFETCH(bool, balanceEdited);
    QFETCH(bool, withChecksum);
    Section venue;
    const QString ada = await(venue.repo->createMember(QStringLiteral("Ada"), 50.0));
    await(venue.repo->adjustWallet(ada, std::nullopt, 25.5));
    if (balanceEdited) {
        await(venue.db->run(
            [](Connection &c) { c.execute("UPDATE members SET wallet_balance = 7500.5"); }));
    }
    venue.open();
    QVERIFY(venue.nextRefresh());
    venue.model->runJob(QStringLiteral("backupNow"));
    QVERIFY(venue.jobEnded());
    const QString name = venue.backupFiles().front();
    if (!withChecksum) QVERIFY(QFile::remove(QDir(venue.backupsDir()).filePath(name + ".sha256")));
    QSignalSpy restored(venue.model.get(), &MaintenanceSectionModel::restored);

    venue.model->restoreBackup(name);

    QVERIFY(restored.wait(10000));
    const QString isolate = QString(QChar(0x2068));
    const QString end = QString(QChar(0x2069));
    QStringList notes{QStringLiteral("The data it replaced is kept as ") + QChar(0x2066) +
                      venue.path() + QStringLiteral(".before-restore-20260307_120000") + end +
                      u'.'};
    if (balanceEdited) {
        notes << QStringLiteral(
                     "This backup was made by an older release without a checksum, so only its "
                     "integrity check was run.")
              << QStringLiteral(
                     "These members' balances do not equal their initial balance plus their "
                     "transactions:")
              << QStringLiteral("%1Ada%2: balance %1%3%2, expected %1%4%2")
                     .arg(isolate, end, money(7500.5), money(75.5));
    } else {
        notes << QStringLiteral(
            "Wallet balances checked: each member's balance equals their initial balance plus "
            "their transactions.");
    }
    QCOMPARE(venue.model->restoreNotes().split(u'\n'), notes);
}

void TstMaintenanceModels::changedBackupIsRefused() {
    Section venue;
    venue.open();
    QVERIFY(venue.nextRefresh());
    venue.model->runJob(QStringLiteral("backupNow"));
    QVERIFY(venue.jobEnded());
    const QString name = venue.backupFiles().front();
    {
        QFile file(QDir(venue.backupsDir()).filePath(name));
        QVERIFY(file.open(QIODevice::Append));
        QCOMPARE(file.write("x"), 1);
    }
    QSignalSpy restored(venue.model.get(), &MaintenanceSectionModel::restored);
    QSignalSpy refused(venue.model.get(), &MaintenanceSectionModel::restoreRefused);

    StdoutCapture capture;
    venue.model->restoreBackup(name);

    QVERIFY(refused.wait(10000));
    QCOMPARE(refused.front().front().toString(),
             QStringLiteral("This backup no longer matches the checksum saved when it was made: "
                            "it has been changed or damaged since. Nothing was restored."));
    QCOMPARE(restored.count(), 0);
    QVERIFY(capture.finish().contains(
        QStringLiteral("maintenance: backup does not match its checksum: ") + name));
    QVERIFY(venue.model->holdingText().isEmpty());
    // The live database is still the one in use.
    await(venue.repo->createMember(QStringLiteral("Ada"), 0));
    QCOMPARE(await(venue.repo->integrityCheck()), QStringLiteral("ok"));
}

void TstMaintenanceModels::vanishedBackupIsToldAndListed() {
    Section venue;
    venue.addBackupFile(QStringLiteral("other.sqlite"), 120);
    venue.open();
    QVERIFY(venue.nextRefresh());
    venue.model->runJob(QStringLiteral("backupNow"));
    QVERIFY(venue.jobEnded());
    QCOMPARE(venue.model->backups()->count(), 2);
    const QString gone = venue.model->backups()->items().front().name;
    QVERIFY(QFile::remove(QDir(venue.backupsDir()).filePath(gone)));
    QSignalSpy restored(venue.model.get(), &MaintenanceSectionModel::restored);

    StdoutCapture capture;
    venue.model->restoreBackup(gone);
    QVERIFY(venue.nextRefresh());

    QCOMPARE(capture.finish(), QString());  // told, not reported
    QCOMPARE(restored.count(), 0);
    QCOMPARE(venue.toastTexts().last(), kBackupMissing);
    QCOMPARE(venue.model->backups()->count(), 1);
    QCOMPARE(venue.model->backups()->items().front().name, QStringLiteral("other.sqlite"));
    // The live database is still the one in use.
    QCOMPARE(await(venue.repo->integrityCheck()), QStringLiteral("ok"));
    await(venue.repo->createMember(QStringLiteral("Ada"), 0));
}

void TstMaintenanceModels::leavingTheGroupDropsLateResults() {
    Section venue;
    venue.open();
    QVERIFY(venue.nextRefresh());
    {
        DatabaseGate gate(*venue.db);
        venue.model->runJob(QStringLiteral("backupNow"));
        venue.model->runJob(QStringLiteral("integrity"));
        venue.model->restoreBackup(QStringLiteral("gone.sqlite"));
        venue.model.reset();
    }
    // The jobs run to their end; their results find no group and are dropped.
    QVERIFY(::settle(*venue.db));
    QCoreApplication::processEvents();
    // The copy and the check read beside the writer and may end after it.
    QTRY_COMPARE(venue.backupFiles().size(), 1);
    QCOMPARE(await(venue.repo->integrityCheck()), QStringLiteral("ok"));
}

void TstMaintenanceModels::statusCountsBackupsInTheLanguagesForms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("backups");
    QTest::addColumn<QString>("count");
    QTest::newRow("none") << "en" << 0 << "0 backups";
    QTest::newRow("one") << "en" << 1 << "1 backup";
    QTest::newRow("two") << "en" << 2 << "2 backups";
    QTest::newRow("one in German") << "de" << 1 << "1 Sicherung";
    QTest::newRow("two in Russian") << "ru" << 2 << QStringLiteral("2 резервные копии");
    QTest::newRow("five in Russian") << "ru" << 5 << QStringLiteral("5 резервных копий");
}

void TstMaintenanceModels::statusCountsBackupsInTheLanguagesForms() {
    QFETCH(QString, language);
    QFETCH(int, backups);
    QFETCH(QString, count);
    Section venue;
    for (int i = 0; i < backups; ++i)
        venue.addBackupFile(QStringLiteral("b%1.sqlite").arg(i), 60 * (i + 1));
    venue.language.setLanguage(language);
    venue.open();
    QVERIFY(venue.nextRefresh());
    QCOMPARE(venue.model->statusText().section(QStringLiteral("  ·  "), 0, 0), count);
}

void TstMaintenanceModels::restoreQuestionNamesTheBackupsDateAndTime() {
    Section venue;
    // Copied back by hand a week after it was taken: its name still says when.
    venue.addBackupFile(QStringLiteral("parlorbox_20260301_093005.sqlite"), 3600);
    venue.addBackupFile(QStringLiteral("before the upgrade.sqlite"), 7200);
    venue.open();
    QVERIFY(venue.nextRefresh());
    const auto question = [](const QString &when) {
        return QStringLiteral("All current data will be replaced with the backup of ") + when +
               QStringLiteral(
                   ". The current file is kept under another name, so the restore "
                   "can be undone.");
    };
    QCOMPARE(venue.model->restoreQuestion(QStringLiteral("parlorbox_20260301_093005.sqlite")),
             question(ltr(QStringLiteral("01.03.2026 09:30"))));
    // A name that says nothing: when its file was written.
    const BackupEntry handMade = venue.model->backups()->items().back();
    QCOMPARE(handMade.name, QStringLiteral("before the upgrade.sqlite"));
    QCOMPARE(venue.model->restoreQuestion(handMade.name),
             question(ltr(formatDateTime(handMade.modified))));

    venue.language.setLanguage(QStringLiteral("de"));
    QVERIFY(venue.model->restoreQuestion(QStringLiteral("parlorbox_20260301_093005.sqlite"))
                .startsWith(QStringLiteral("Alle aktuellen Daten werden durch die Sicherung vom ") +
                            ltr(QStringLiteral("01.03.2026 09:30")) + QStringLiteral(" ersetzt.")));
}

void TstMaintenanceModels::secondFolder_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("warning");  // %1 the folder, %2 the backup
    QTest::newRow("a folder that serves") << "fine" << QString();
    QTest::newRow("the stick is pulled out")
        << "gone"
        << QStringLiteral(
               "The second backup folder %1 cannot be found (a USB stick unplugged, a "
               "network share not connected): backups are kept on this computer "
               "only.");
    QTest::newRow("a read-only folder")
        << "read-only"
        << QStringLiteral(
               "The second backup folder %1 does not accept new files: backups are "
               "kept on this computer only.");
    QTest::newRow("a full disk there")
        << "full"
        << QStringLiteral(
               "The second backup folder %1 has no room for another copy: free some "
               "space there or choose another folder.");
    QTest::newRow("a copy that fails its check")
        << "changed"
        << QStringLiteral(
               "The copy of %2 in %1 did not match the backup when read back and was "
               "removed: the disk there may be failing.");
}

void TstMaintenanceModels::secondFolder() {
    QFETCH(QString, how);
    QFETCH(QString, warning);
    Section venue;
    QTemporaryDir elsewhere;
    const QString folder = elsewhere.filePath(QStringLiteral("stick"));
    QVERIFY(QDir().mkpath(folder));
    venue.copies.setFolder(folder);
    if (how == u"gone") QVERIFY(QDir(folder).removeRecursively());
    if (how == u"read-only") makeReadOnly(*venue.repo, folder);
    if (how == u"full" || how == u"changed") {
        BackupCopySteps steps = BackupCopySteps::real();
        if (how == u"full")
            steps.freeSpace = [](const QString &) { return std::optional<qint64>(1024); };
        if (how == u"changed") {
            steps.written = [](const QString &copy) {
                QFile file(copy);
                QVERIFY(file.open(QIODevice::Append));
                QCOMPARE(file.write("x"), 1);
            };
        }
        venue.repo->setBackupCopySteps(std::move(steps));
    }
    venue.open();
    QVERIFY(venue.nextRefresh());
    QCOMPARE(venue.model->lastCopyText(), QStringLiteral("No copy verified there yet"));
    QCOMPARE(venue.model->copyFolderText(), folder);

    StdoutCapture capture;
    venue.model->runJob(QStringLiteral("backupNow"));
    QVERIFY(venue.jobEnded());
    const QString reported = capture.finish();
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The backup is made whatever becomes of its copy.
    const QString name = QStringLiteral("parlorbox_20260307_120000.sqlite");
    QCOMPARE(venue.backupFiles(), QStringList{name});
    QCOMPARE(venue.toastTexts(), QStringList{kBackupSaved});
    if (warning.isEmpty()) {
        QCOMPARE(venue.model->copyWarning(), QString());
        QCOMPARE(venue.model->lastCopyText(), QStringLiteral("Last verified copy: ") +
                                                  isolate(name) + QStringLiteral(" · ") +
                                                  ltr(QStringLiteral("07.03.2026 12:00")));
        QVERIFY(QFileInfo(QDir(folder).filePath(name)).isFile());
        QCOMPARE(reported, QString());
        return;
    }
    // Shown, not hidden: the warning says what happened, and the diagnostic line why.
    QCOMPARE(venue.model->copyWarning(), warning.arg(ltr(folder), isolate(name)));
    QCOMPARE(venue.model->lastCopyText(), QStringLiteral("No copy verified there yet"));
    QVERIFY2(reported.startsWith(QStringLiteral("maintenance: backup copy into ") + folder),
             qPrintable(reported));
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath(name)));
    // Recorded for the next look at the group, after a restart too.
    const BackupCopyStatus stored = BackupCopyStatus::read(*venue.store);
    QVERIFY(stored.failure.has_value());
    QCOMPARE(stored.failedName, name);
}

void TstMaintenanceModels::aCopyThatServesAgainClearsTheWarning() {
    Section venue;
    QTemporaryDir elsewhere;
    const QString folder = elsewhere.filePath(QStringLiteral("stick"));
    venue.copies.setFolder(folder);  // not plugged in yet
    venue.open();
    QVERIFY(venue.nextRefresh());
    QVERIFY(venue.model->copyWarning().startsWith(QStringLiteral("The second backup folder")));
    {
        StdoutCapture quiet;
        venue.model->runJob(QStringLiteral("backupNow"));
        QVERIFY(venue.jobEnded());
    }
    QVERIFY(!venue.model->copyWarning().isEmpty());

    // Plugged in: the next look says so before any copy, and the next copy is verified.
    QVERIFY(QDir().mkpath(folder));
    QSignalSpy changed(venue.model.get(), &MaintenanceSectionModel::copyChanged);
    venue.model->refresh();
    QVERIFY(venue.nextRefresh());
    QVERIFY(changed.count() > 0);
    // What the last copy met still stands until a copy succeeds.
    QVERIFY(!venue.model->copyWarning().isEmpty());
    venue.clock.advance(1);
    venue.model->runJob(QStringLiteral("backupNow"));
    QVERIFY(venue.jobEnded());
    QCOMPARE(venue.model->copyWarning(), QString());
    QVERIFY(
        venue.model->lastCopyText().contains(QStringLiteral("parlorbox_20260307_120001.sqlite")));
    QVERIFY(!BackupCopyStatus::read(*venue.store).failure);
}

void TstMaintenanceModels::choosingAFolderCopiesTheNewestAtOnce() {
    Section venue;
    await(venue.repo->backupNow());
    venue.clock.advance(60);
    await(venue.repo->backupNow());
    venue.open();
    QVERIFY(venue.nextRefresh());
    QCOMPARE(venue.model->copyFolderText(),
             QStringLiteral("None: backups are kept on this computer only"));
    QCOMPARE(venue.model->lastCopyText(), QString());
    QTemporaryDir stick;

    venue.model->chooseCopyFolder(QUrl::fromLocalFile(stick.path()));
    QVERIFY(venue.model->busy());
    QVERIFY(venue.jobEnded());

    QCOMPARE(venue.copies.folder(), stick.path());
    const QString newest = QStringLiteral("parlorbox_20260307_120100.sqlite");
    QCOMPARE(QDir(stick.path()).entryList(QDir::Files),
             (QStringList{newest, newest + QStringLiteral(".sha256")}));
    QVERIFY(venue.model->lastCopyText().startsWith(QStringLiteral("Last verified copy: ") +
                                                   isolate(newest)));
    QCOMPARE(venue.toasts->count(), 0);

    // Backups stay here only from now on; what was copied stays there.
    venue.model->stopCopying();
    QCOMPARE(venue.copies.folder(), QString());
    QCOMPARE(venue.model->lastCopyText(), QString());
    QCOMPARE(venue.model->copyWarning(), QString());
    QVERIFY(QFileInfo(QDir(stick.path()).filePath(newest)).isFile());
    QCOMPARE(BackupCopyStatus::read(*venue.store), BackupCopyStatus{});
}

QTEST_MAIN(TstMaintenanceModels)
#include "tst_maintenance_models.moc"
