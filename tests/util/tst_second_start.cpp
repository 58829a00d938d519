/*
 * Launches the built application as child processes and judges it from outside, by its output, its
 * exit and the database file it creates. environment() points the home and XDG folders into a
 * temporary folder, so processes given the same environment share their files and stay apart from
 * the user's own. One test keeps a first process running while a second starts; the other checks
 * options that print and exit.
 */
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
    void helpAndVersionAnswerWithoutStarting_data();
    void helpAndVersionAnswerWithoutStarting();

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

void TestSecondStart::helpAndVersionAnswerWithoutStarting_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    // PARLORBOX_VERSION must be a string literal, because the compiler joins it to the text before
    // it.
    QTest::newRow("version") << "--version"
                             << "parlorbox " PARLORBOX_VERSION;
    // One known option is enough to recognise the help text, whose full wording may change.
    QTest::newRow("help") << "--help"
                          << "--fullscreen";
}

void TestSecondStart::helpAndVersionAnswerWithoutStarting() {
    QFETCH(QString, option);
    QFETCH(QString, expected);
    // Each row gets an empty home, so a database found there afterwards could only come from this
    // run.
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
