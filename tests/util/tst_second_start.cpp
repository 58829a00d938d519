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
    void secondStartByAnotherRouteHandsOver_data();
    void secondStartByAnotherRouteHandsOver();
    void lockOfAKilledStartIsTakenOver();
    void venueWhoseFileWentIsNotStartedAnew();
    void helpAndVersionAnswerWithoutStarting_data();
    void helpAndVersionAnswerWithoutStarting();
    void terminationSignalClosesAsTheWindowWould_data();
    void terminationSignalClosesAsTheWindowWould();

private:
    static QProcessEnvironment environment(const QString &home);
};

QProcessEnvironment TestSecondStart::environment(const QString &home) {
    // The rest of the environment is kept, so the program still finds its libraries and tools.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_RUNTIME_DIR", home + "/runtime");
    // Lets a program with windows run on a machine without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QDir(home).mkpath("runtime");
    // The XDG rules ask for a runtime folder that only its owner can use.
    QFile::setPermissions(home + "/runtime",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return env;
}

void TestSecondStart::secondStartHandsOverAndLeaves() {
    // Declared before the processes and so destroyed after them: if a check fails early, QProcess
    // kills its child before the folder is removed.
    QTemporaryDir home;
    const QProcessEnvironment env = environment(home.path());
    QProcess first;
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(PARLORBOX_BINARY, {});
    QVERIFY(first.waitForStarted());
    // It holds the database once the file is there.
    const QString database = home.filePath("Documents/parlorbox.sqlite");
    // waitForStarted() only tells that the process was launched. Without this wait the second
    // start could get ahead of the first.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(database), 30000);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(PARLORBOX_BINARY, {});
    // A second start that stayed open beside the first would time out here.
    QVERIFY(second.waitForFinished(30000));
    // The exit code means something only after a normal exit, so this is checked first.
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY2(second.readAllStandardOutput().contains("already running"),
             "the second start did not say that it handed over");

    QCOMPARE(first.state(), QProcess::Running);
    first.terminate();
    QVERIFY(first.waitForFinished(30000));
}

void TestSecondStart::secondStartByAnotherRouteHandsOver_data() {
    QTest::addColumn<bool>("secondHome");  // else the first's, without XDG_RUNTIME_DIR
    QTest::newRow("two homes whose Documents link to one folder") << true;
    QTest::newRow("the same home without XDG_RUNTIME_DIR") << false;
}

// What reaches the venue's file by another way is still the same file: the second start
// must not open it beside the first.
void TestSecondStart::secondStartByAnotherRouteHandsOver() {
    QFETCH(bool, secondHome);
    QTemporaryDir root;
    const QDir dir(root.path());
    QVERIFY(dir.mkpath("venue") && dir.mkpath("a") && dir.mkpath("b"));
    QVERIFY(QFile::link(dir.filePath("venue"), dir.filePath("a/Documents")));
    QVERIFY(QFile::link(dir.filePath("venue"), dir.filePath("b/Documents")));

    QProcess first;
    first.setProcessEnvironment(environment(dir.filePath("a")));
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(PARLORBOX_BINARY, {});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("venue/parlorbox.sqlite")), 30000);

    QProcessEnvironment env = environment(dir.filePath(secondHome ? "b" : "a"));
    if (!secondHome) env.remove("XDG_RUNTIME_DIR");
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(PARLORBOX_BINARY, {});
    const bool ended = second.waitForFinished(15000);
    if (!ended) second.kill();
    QVERIFY2(ended, "the second start opened the database beside the first");
    QCOMPARE(second.exitCode(), 0);
    QVERIFY2(second.readAllStandardOutput().contains("already running"),
             "the second start did not say that it handed over");

    QCOMPARE(first.state(), QProcess::Running);
    first.terminate();
    QVERIFY(first.waitForFinished(30000));
}

// The lock lies beside the database and outlives a kill or a power cut: the next start must
// know it for stale and take the counter over, and keep later starts out in turn.
void TestSecondStart::lockOfAKilledStartIsTakenOver() {
    QTemporaryDir home;
    const QProcessEnvironment env = environment(home.path());
    const QString lock = home.filePath("Documents/parlorbox.sqlite.lock");
    const auto holder = [&] {
        QFile file(lock);
        return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed().toLongLong() : 0;
    };
    QProcess killed;
    killed.setProcessEnvironment(env);
    killed.start(PARLORBOX_BINARY, {});
    QVERIFY(killed.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.filePath("Documents/parlorbox.sqlite")), 30000);
    QCOMPARE(holder(), killed.processId());
    killed.kill();
    QVERIFY(killed.waitForFinished(30000));
    QVERIFY(QFile::exists(lock));

    QProcess next;
    next.setProcessEnvironment(env);
    next.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    next.start(PARLORBOX_BINARY, {});
    QVERIFY(next.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(holder(), next.processId(), 30000);

    QProcess later;
    later.setProcessEnvironment(env);
    later.start(PARLORBOX_BINARY, {});
    QVERIFY(later.waitForFinished(30000));
    QCOMPARE(later.exitCode(), 0);
    QVERIFY(later.readAllStandardOutput().contains("already running"));
    QCOMPARE(next.state(), QProcess::Running);
    next.terminate();
    QVERIFY(next.waitForFinished(30000));
}

// The venue's file deleted between two runs, log and all: the next start must not quietly make
// an empty venue in its place, even where no backup was ever made and no setting changed.
void TestSecondStart::venueWhoseFileWentIsNotStartedAnew() {
    QTemporaryDir home;
    const QProcessEnvironment env = environment(home.path());
    const QString database = home.filePath("Documents/parlorbox.sqlite");
    const QString settings = home.filePath(".local/share/parlorbox/settings.json");
    {
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(PARLORBOX_BINARY, {});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(database), 30000);
        // Whatever the run leaves behind it has left once it is up; a moment for it.
        (void)QTest::qWaitFor([&] { return QFile::exists(settings); }, 5000);
        first.kill();
        QVERIFY(first.waitForFinished(30000));
    }
    for (const QString &suffix : {"", "-wal", "-shm"}) QFile::remove(database + suffix);

    QProcess next;
    next.setProcessEnvironment(env);
    next.start(PARLORBOX_BINARY, {});
    QVERIFY(next.waitForStarted());
    QByteArray said;
    const bool missing = QTest::qWaitFor(
        [&] {
            said += next.readAllStandardOutput();
            return said.contains("the file is missing");
        },
        15000);
    QVERIFY2(!QFile::exists(database), "an empty venue was made in the place of the missing one");
    QVERIFY2(missing, said.constData());
    QCOMPARE(next.state(), QProcess::Running);
    next.terminate();
    QVERIFY(next.waitForFinished(30000));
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
