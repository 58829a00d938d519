#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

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

void TestSecondStart::helpAndVersionAnswerWithoutStarting_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    QTest::newRow("version") << "--version"
                             << "parlorbox " PARLORBOX_VERSION;
    QTest::newRow("help") << "--help"
                          << "--fullscreen";
}

void TestSecondStart::helpAndVersionAnswerWithoutStarting() {
    QFETCH(QString, option);
    QFETCH(QString, expected);
    QTemporaryDir home;
    QProcess run;
    run.setProcessEnvironment(environment(home.path()));
    run.start(PARLORBOX_BINARY, {option});
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitCode(), 0);
    QVERIFY2(QString::fromUtf8(run.readAllStandardOutput()).contains(expected),
             qPrintable(expected));
    // Nothing was opened.
    QVERIFY(!QFile::exists(home.filePath("Documents/parlorbox.sqlite")));
}

QTEST_GUILESS_MAIN(TestSecondStart)
#include "tst_second_start.moc"
