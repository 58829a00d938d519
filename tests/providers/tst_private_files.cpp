#include "providers/settings_store.h"
#include "test_support.h"
#include "util/private_files.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The permission bits of what is at `path` (a link itself, not what it points to); -1 when
// nothing is there.
int modeOf(const QString &path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return -1;
    return int(info.st_mode & 07777);
}

QString octal(int mode) {
    return mode < 0 ? u"missing"_s : u"0"_s + QString::number(mode, 8);
}

bool makeFile(const QString &path, int mode, const QByteArray &bytes = "x") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
    file.close();
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

bool makeFolder(const QString &path, int mode) {
    return QDir().mkpath(path) && ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

// A venue's database written and closed, as an earlier release left it.
bool makeDatabase(const QString &path) {
    AppDatabase db(path);
    AppRepository repo(db, systemClock(), QFileInfo(path).dir().filePath(u"backups"_s));
    try {
        await(repo.createCashier(u"Mia"_s, u"135790"_s));
        await(db.close());
    } catch (...) {
        return false;
    }
    return QFile::exists(path);
}

// Stands in for the desktop's file opener, so that nothing is launched.
class FileOpener : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl &) {}
};

}  // namespace

class TestPrivateFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void writtenForTheUserAlone_data();
    void writtenForTheUserAlone();
    void foldersMadeForTheUserAlone();
    void treeTightenedLinksLeftAlone();
    void databaseFilesTightenedAsItOpens();
    void startTightensWhatAnEarlierReleaseLeft();

private:
    FileOpener m_opener;
    mode_t m_umask = 022;
};

void TestPrivateFiles::initTestCase() {
    QDesktopServices::setUrlHandler(u"file"_s, &m_opener, "open");
    // Nothing taken away by the umask: every mode below is the one set, not the one left.
    m_umask = ::umask(0);
}

void TestPrivateFiles::cleanupTestCase() {
    ::umask(m_umask);
    QDesktopServices::unsetUrlHandler(u"file"_s);
}

void TestPrivateFiles::writtenForTheUserAlone_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    QTest::newRow("database file") << u"database"_s << 0600;
    QTest::newRow("database log") << u"database-wal"_s << 0600;
    QTest::newRow("database shared memory") << u"database-shm"_s << 0600;
    QTest::newRow("database put back from a backup") << u"restored"_s << 0600;
    QTest::newRow("backups folder") << u"backups folder"_s << 0700;
    QTest::newRow("backup") << u"backup"_s << 0600;
    QTest::newRow("backup checksum") << u"backup checksum"_s << 0600;
    QTest::newRow("database kept before a restore") << u"restored kept"_s << 0600;
    QTest::newRow("settings folder") << u"settings folder"_s << 0700;
    QTest::newRow("settings file") << u"settings"_s << 0600;
    QTest::newRow("settings file saved over an older one") << u"settings over"_s << 0600;
    // Exports are the user's documents, saved where the user chooses: tst_csv_export.
}

void TestPrivateFiles::writtenForTheUserAlone() {
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QTemporaryDir dir;
    QString path;

    if (kind.startsWith(u"database") || kind.startsWith(u"restored") ||
        kind.startsWith(u"backup")) {
        TestVenue venue;
        await(venue.repo->createCashier(u"Mia"_s, u"135790"_s));
        if (kind == u"database") path = venue.path();
        if (kind == u"database-wal") path = venue.path() + u"-wal"_s;
        if (kind == u"database-shm") path = venue.path() + u"-shm"_s;
        if (kind.startsWith(u"backup") || kind.startsWith(u"restored")) {
            const QString backup = await(venue.repo->backupNow());
            path = kind == u"backups folder" ? QFileInfo(backup).absolutePath() : backup;
            if (kind == u"backup checksum") path = backup + u".sha256"_s;
            if (kind.startsWith(u"restored")) {
                ::chmod(QFile::encodeName(venue.path()).constData(), 0644);
                const RestoreReport report =
                    await(venue.repo->restoreBackup(QFileInfo(backup).fileName()));
                path = kind == u"restored kept" ? report.keptAs : venue.path();
            }
        }
        const int found = modeOf(path);
        QVERIFY2(found == mode, qPrintable(path + u": "_s + octal(found)));
        return;
    }

    const QString file = dir.filePath(u"support/settings.json"_s);
    if (kind == u"settings over") QVERIFY(makeFile(file, 0644, "{}"));
    SettingsStore store(file);
    await(store.setString(u"locale"_s, u"en"_s));
    path = kind == u"settings folder" ? QFileInfo(file).absolutePath() : file;
    const int found = modeOf(path);
    QVERIFY2(found == mode, qPrintable(path + u": "_s + octal(found)));
}

void TestPrivateFiles::foldersMadeForTheUserAlone() {
    QTemporaryDir dir;
    // The user's own folder above stays as it is; what is made beneath it is private.
    const QString home = dir.filePath(u"home"_s);
    QVERIFY(makeFolder(home, 0755));
    QVERIFY(private_files::makeFolder(home + u"/.local/share/parlorbox"_s));
    QCOMPARE(octal(modeOf(home)), octal(0755));
    for (const QString &made : {u"/.local"_s, u"/.local/share"_s, u"/.local/share/parlorbox"_s})
        QCOMPARE(octal(modeOf(home + made)), octal(0700));

    // An existing folder of the application's own is tightened.
    const QString exports = dir.filePath(u"support/exports"_s);
    QVERIFY(makeFolder(exports, 0777));
    QVERIFY(private_files::makeFolder(exports));
    QCOMPARE(octal(modeOf(exports)), octal(0700));
    QCOMPARE(octal(modeOf(dir.filePath(u"support"_s))), octal(0777));

    // A file in the way is no folder.
    QVERIFY(makeFile(dir.filePath(u"blocked"_s), 0644));
    QVERIFY(!private_files::makeFolder(dir.filePath(u"blocked/exports"_s)));
}

void TestPrivateFiles::treeTightenedLinksLeftAlone() {
    QTemporaryDir dir;
    const QString support = dir.filePath(u"parlorbox"_s);
    const QString outside = dir.filePath(u"elsewhere/letter.txt"_s);
    QVERIFY(makeFolder(support + u"/backups"_s, 0755));
    QVERIFY(makeFolder(support + u"/exports"_s, 0775));
    QVERIFY(::chmod(QFile::encodeName(support).constData(), 0755) == 0);
    QVERIFY(makeFile(support + u"/settings.json"_s, 0644));
    QVERIFY(makeFile(support + u"/backups/parlorbox_20260101_120000.sqlite"_s, 0644));
    QVERIFY(makeFile(support + u"/backups/kept-read-only.sqlite"_s, 0444));
    QVERIFY(makeFile(support + u"/exports/parlorbox_logs_20260101_120000.csv"_s, 0666));
    QVERIFY(makeFile(outside, 0644));
    QVERIFY(::chmod(QFile::encodeName(dir.filePath(u"elsewhere"_s)).constData(), 0755) == 0);
    QVERIFY(QFile::link(outside, support + u"/exports/letter.txt"_s));
    QVERIFY(QFile::link(QFileInfo(outside).absolutePath(), support + u"/elsewhere"_s));

    private_files::tightenTree(support);

    const QList<std::pair<QString, int>> expected = {
        {u""_s, 0700},
        {u"/settings.json"_s, 0600},
        {u"/backups"_s, 0700},
        {u"/backups/parlorbox_20260101_120000.sqlite"_s, 0600},
        {u"/backups/kept-read-only.sqlite"_s, 0400},
        {u"/exports"_s, 0700},
        {u"/exports/parlorbox_logs_20260101_120000.csv"_s, 0600},
    };
    for (const auto &[name, mode] : expected)
        QVERIFY2(modeOf(support + name) == mode,
                 qPrintable(name + u": "_s + octal(modeOf(support + name))));
    // What the links point to is not Parlorbox's.
    QCOMPARE(octal(modeOf(outside)), octal(0644));
    QCOMPARE(octal(modeOf(dir.filePath(u"elsewhere"_s))), octal(0755));

    // Nothing there, nothing done.
    private_files::tightenTree(dir.filePath(u"missing"_s));
    QCOMPARE(modeOf(dir.filePath(u"missing"_s)), -1);
}

void TestPrivateFiles::databaseFilesTightenedAsItOpens() {
    QTemporaryDir dir;
    const QString documents = dir.filePath(u"Documents"_s);
    const QString path = documents + u"/parlorbox.sqlite"_s;
    QVERIFY(makeFolder(documents, 0755));
    QVERIFY(makeDatabase(path));
    QVERIFY(!QFile::exists(path + u"-wal"_s));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
    const QString aside = path + u".damaged-20260101_120000"_s;
    QVERIFY(makeFile(aside, 0644));
    const QString letter = documents + u"/letter.txt"_s;
    QVERIFY(makeFile(letter, 0644));

    AppDatabase db(path);
    await(db.open());
    // SQLite made the log and the shared memory with the mode the file had by then.
    QVERIFY(QFile::exists(path + u"-wal"_s));
    QVERIFY(QFile::exists(path + u"-shm"_s));
    for (const QString &own : {path, path + u"-wal"_s, path + u"-shm"_s, aside})
        QVERIFY2(modeOf(own) == 0600, qPrintable(own + u": "_s + octal(modeOf(own))));
    // The documents folder and the rest of it are the user's.
    QCOMPARE(octal(modeOf(documents)), octal(0755));
    QCOMPARE(octal(modeOf(letter)), octal(0644));
    await(db.close());
}

void TestPrivateFiles::startTightensWhatAnEarlierReleaseLeft() {
    // A home as an earlier release left it: every file 0644, every folder 0755.
    QTemporaryDir home;
    const QString support = home.filePath(u".local/share/parlorbox"_s);
    const QString documents = home.filePath(u"Documents"_s);
    const QString database = documents + u"/parlorbox.sqlite"_s;
    QVERIFY(makeFolder(documents, 0755));
    QVERIFY(makeDatabase(database));
    QVERIFY(QDir().mkpath(support + u"/backups"_s));
    QVERIFY(QFile::copy(database, support + u"/backups/parlorbox_20260101_120000.sqlite"_s));
    QVERIFY(
        makeFile(support + u"/settings.json"_s, 0644, R"({"locale": {"t": "string", "v": "en"}})"));
    QVERIFY(makeFile(support + u"/exports/parlorbox_logs_20260101_120000.csv"_s, 0644));
    const QStringList folders = {support, support + u"/backups"_s, support + u"/exports"_s};
    const QStringList files = {database, support + u"/settings.json"_s,
                               support + u"/backups/parlorbox_20260101_120000.sqlite"_s,
                               support + u"/exports/parlorbox_logs_20260101_120000.csv"_s};
    for (const QString &folder : folders)
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
    for (const QString &file : files)
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0644) == 0);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"HOME"_s, home.path());
    env.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u".config"_s));
    env.insert(u"XDG_DATA_HOME"_s, home.filePath(u".local/share"_s));
    env.insert(u"XDG_RUNTIME_DIR"_s, home.filePath(u"runtime"_s));
    env.remove(u"XDG_DOCUMENTS_DIR"_s);
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    QVERIFY(makeFolder(home.filePath(u"runtime"_s), 0700));
    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(QStringLiteral(PARLORBOX_BINARY), {});
    QVERIFY(app.waitForStarted());

    const auto tightened = [&] {
        for (const QString &folder : folders)
            if (modeOf(folder) != 0700) return false;
        for (const QString &file : files)
            if (modeOf(file) != 0600) return false;
        // The log is made once the database has opened.
        return modeOf(database + u"-wal"_s) == 0600;
    };
    const bool done = QTest::qWaitFor(tightened, 30000);
    if (!done) {
        for (const QString &path : folders + files + QStringList{database + u"-wal"_s})
            qInfo().noquote() << octal(modeOf(path)) << path;
    }
    app.terminate();
    QVERIFY(app.waitForFinished(30000));
    QVERIFY2(done, "what an earlier release left was not tightened at start");
    QCOMPARE(octal(modeOf(documents)), octal(0755));
}

QTEST_MAIN(TestPrivateFiles)
#include "tst_private_files.moc"
