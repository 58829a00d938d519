#include "data/schema.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// The application itself, started twice on one home folder: the second start must hand over
// to the first and leave, and the first must go on running.
class TestSecondStart : public QObject {
    Q_OBJECT
private slots:
    void secondStartHandsOverAndLeaves();
    void helpAndVersionAnswerWithoutStarting_data();
    void helpAndVersionAnswerWithoutStarting();
    void terminationSignalClosesAsTheWindowWould_data();
    void terminationSignalClosesAsTheWindowWould();

private:
    static QProcessEnvironment environment(const QString &home);
};

QProcessEnvironment TestSecondStart::environment(const QString &home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_RUNTIME_DIR", home + "/runtime");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QDir(home).mkpath("runtime");
    QFile::setPermissions(home + "/runtime",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return env;
}

void TestSecondStart::secondStartHandsOverAndLeaves() {
    QTemporaryDir home;
    const QProcessEnvironment env = environment(home.path());
    QProcess first;
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(PARLORBOX_BINARY, {});
    QVERIFY(first.waitForStarted());
    // It holds the database once the file is there.
    const QString database = home.filePath("Documents/parlorbox.sqlite");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(database), 30000);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(PARLORBOX_BINARY, {});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY2(second.readAllStandardOutput().contains("already running"),
             "the second start did not say that it handed over");

    QCOMPARE(first.state(), QProcess::Running);
    first.terminate();
    QVERIFY(first.waitForFinished(30000));
}

// Over SSH or on a text console there is no display at all: the answer must not need one.
void TestSecondStart::helpAndVersionAnswerWithoutStarting_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("display");
    QTest::addColumn<QString>("expected");
    for (const bool display : {true, false}) {
        const char *where = display ? "offscreen" : "no display";
        QTest::addRow("version, %s", where)
            << "--version" << display << "parlorbox " PARLORBOX_VERSION;
        QTest::addRow("-v, %s", where) << "-v" << display << "parlorbox " PARLORBOX_VERSION;
        QTest::addRow("help, %s", where) << "--help" << display << "--fullscreen";
        QTest::addRow("-h, %s", where) << "-h" << display << "--window-size";
    }
}

void TestSecondStart::helpAndVersionAnswerWithoutStarting() {
    QFETCH(QString, option);
    QFETCH(bool, display);
    QFETCH(QString, expected);
    QTemporaryDir home;
    QProcessEnvironment env = environment(home.path());
    if (!display) {
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(name);
    }
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(PARLORBOX_BINARY, {option});
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
    QVERIFY2(QString::fromUtf8(run.readAllStandardOutput()).contains(expected),
             qPrintable(expected));
    // Nothing was opened.
    QVERIFY(!QFile::exists(home.filePath("Documents/parlorbox.sqlite")));
}

// Logout and shutdown end the program with SIGTERM, a terminal with SIGINT: either must close
// it as its window would, leaving the venue's file whole with no log beside it.
void TestSecondStart::terminationSignalClosesAsTheWindowWould_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestSecondStart::terminationSignalClosesAsTheWindowWould() {
    QFETCH(int, signal);
    QTemporaryDir home;
    QProcess run;
    run.setProcessEnvironment(environment(home.path()));
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(PARLORBOX_BINARY, {});
    QVERIFY(run.waitForStarted());

    // A write of the venue's while it runs, waiting for the program to have made the file.
    const QString database = home.filePath("Documents/parlorbox.sqlite");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(database), 30000);
    {
        SQLite::Database db(database.toStdString(), SQLite::OPEN_READWRITE);
        db.setBusyTimeout(10000);
        QTRY_COMPARE_WITH_TIMEOUT(db.execAndGet("PRAGMA user_version").getInt(), schema::version,
                                  30000);
        db.exec(
            "INSERT INTO stations (id, name, kind, created_at, updated_at) "
            "VALUES ('4f1c2a9e-0000-4000-8000-000000000001', 'Table 7', 'billiards', 0, 0)");
    }
    QVERIFY(QFile::exists(database + "-wal"));

    QCOMPARE(::kill(pid_t(run.processId()), signal), 0);
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
    QVERIFY(run.readAllStandardOutput().contains(signal == SIGINT ? "SIGINT" : "SIGTERM"));

    // Checkpointed and closed: the main file alone holds the write.
    QVERIFY2(!QFile::exists(database + "-wal"), "the log was left beside the file");
    QVERIFY(!QFile::exists(database + "-shm"));
    const QString alone = home.filePath("alone.sqlite");
    QVERIFY(QFile::copy(database, alone));
    SQLite::Database copy(alone.toStdString(), SQLite::OPEN_READONLY);
    QCOMPARE(copy.execAndGet("SELECT name FROM stations").getString(), std::string("Table 7"));

    // The single-instance lock and socket are gone with it.
    for (const QString &folder : {home.filePath("runtime"), home.filePath("Documents")}) {
        const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::System |
                                                        QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString &name : left)
            QVERIFY2(!name.contains(QLatin1String("parlorbox")) || name == "parlorbox.sqlite",
                     qPrintable(folder + "/" + name));
    }
}

QTEST_GUILESS_MAIN(TestSecondStart)
#include "tst_second_start.moc"
