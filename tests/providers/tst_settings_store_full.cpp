// The settings store on a full disk: a save that cannot be written fails and leaves the
// previous file whole. The disk fills up for real: the save runs in a child process (this
// program, started with `--save-limited <file> <bytes>`) whose file-size limit
// (RLIMIT_FSIZE) stops every write past that many bytes, with SIGXFSZ ignored so the write
// fails with EFBIG instead of ending the process.

#include "providers/settings_store.h"
#include "test_files.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>

#include <sys/resource.h>

namespace {

// A value far larger than the file it joins.
const QString kNotes(20000, QLatin1Char('n'));

// The child: loads the store, saves a large value under the limit and says how it went.
int saveLimited(const QString &path, rlim_t limit) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fileSize{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) {
        std::printf("no limit\n");
        return 1;
    }
    const std::shared_ptr<SettingsStore> store = await(SettingsStore::load(path));
    try {
        await(store->setString(QStringLiteral("notes"), kNotes));
        std::printf("saved\n");
    } catch (const std::exception &e) {
        std::printf("failed: %s\n", e.what());
    }
    std::fflush(stdout);
    return 0;
}

}  // namespace

class TestSettingsStoreFull : public QObject {
    Q_OBJECT
private slots:
    void saveUnderAFileSizeLimit_data();
    void saveUnderAFileSizeLimit();
};

void TestSettingsStoreFull::saveUnderAFileSizeLimit_data() {
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("fits");
    // The old file is a few hundred bytes; the new one over 20 kB.
    QTest::newRow("disk full") << qint64(4096) << false;
    QTest::newRow("room enough") << qint64(1 << 20) << true;
}

void TestSettingsStoreFull::saveUnderAFileSizeLimit() {
    QFETCH(qint64, limit);
    QFETCH(bool, fits);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    {
        SettingsStore store(path);
        await(store.setString(QStringLiteral("venue"), QStringLiteral("Corner Billiards")));
        await(store.setInt(QStringLiteral("tables"), 12));
    }
    const QByteArray before = bytesOf(path);
    QVERIFY(!before.isEmpty());
    QVERIFY(before.size() < limit);

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--save-limited"), path, QString::number(limit)});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    const QString said = QString::fromUtf8(child.readAllStandardOutput());
    QCOMPARE(child.exitCode(), 0);

    const std::shared_ptr<SettingsStore> reloaded = await(SettingsStore::load(path));
    QCOMPARE(reloaded->getString(QStringLiteral("venue")), QStringLiteral("Corner Billiards"));
    QCOMPARE(reloaded->getInt(QStringLiteral("tables")), 12);
    // Nothing half-written beside it either.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("settings.json")});
    if (fits) {
        QVERIFY2(said.contains(QLatin1String("saved")), qPrintable(said));
        QCOMPARE(reloaded->getString(QStringLiteral("notes")), kNotes);
    } else {
        // The caller hears of it, and the old file is there byte for byte.
        QVERIFY2(said.contains(QLatin1String("failed: settings_store: cannot save")),
                 qPrintable(said));
        QCOMPARE(bytesOf(path), before);
        QCOMPARE(reloaded->getString(QStringLiteral("notes")), std::nullopt);
    }
}

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--save-limited") == 0) {
        return saveLimited(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toULongLong());
    }
    TestSettingsStoreFull test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings_store_full.moc"
