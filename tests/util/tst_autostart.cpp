#include "util/autostart.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

// Runs in a home folder of its own (with_temp_home.sh), so the entry lands in a temporary
// ~/.config/autostart.
class TestAutostart : public QObject {
    Q_OBJECT
private slots:
    void init();
    void writesAndRemovesTheEntry();
    void execLineQuotesTheProgram_data();
    void execLineQuotesTheProgram();
    void tryExecNamesTheProgram_data();
    void tryExecNamesTheProgram();
    void entryIsAValidDesktopEntry();
    void unwritableFolderChangesNothing();

private:
    static QByteArray execLine(const QByteArray &text) { return value(text, "Exec="); }
    static QByteArray value(const QByteArray &text, const QByteArray &key);
};

QByteArray TestAutostart::value(const QByteArray &text, const QByteArray &key) {
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith(key)) return line.mid(key.size());
    }
    return {};
}

void TestAutostart::init() {
    // Stands before the delete on purpose: if the path lies outside HOME, init() returns here and
    // nothing is removed.
    QVERIFY(Autostart::entryPath().startsWith(qEnvironmentVariable("HOME")));
    QFile::remove(Autostart::entryPath());
}

void TestAutostart::writesAndRemovesTheEntry() {
    const Autostart autostart(QStringLiteral("/usr/bin/parlorbox"));
    QVERIFY(!autostart.enabled());

    QVERIFY(autostart.setEnabled(true, false));
    QVERIFY(QFileInfo::exists(Autostart::entryPath()));
    QVERIFY(autostart.enabled());
    QVERIFY(!autostart.fullScreen());

    // Choosing the full screen rewrites the entry in place.
    QVERIFY(autostart.setEnabled(true, true));
    QVERIFY(autostart.fullScreen());
    QFile file(Autostart::entryPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(execLine(file.readAll()), QByteArray("/usr/bin/parlorbox --fullscreen"));

    // Full screen is asked for along with switching off; the entry goes all the same, and
    // fullScreen() must then be false.
    QVERIFY(autostart.setEnabled(false, true));
    QVERIFY(!autostart.enabled());
    QVERIFY(!autostart.fullScreen());
    // Removing what is not there is no failure.
    QVERIFY(autostart.setEnabled(false, false));
}

void TestAutostart::execLineQuotesTheProgram_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QByteArray>("exec");
    QTest::newRow("plain") << "/usr/bin/parlorbox" << false << QByteArray("/usr/bin/parlorbox");
    // The quotes enclose the program alone. Around the whole line they would make the option part
    // of the file name.
    QTest::newRow("space") << "/home/ada/my apps/parlorbox" << true
                           << QByteArray("\"/home/ada/my apps/parlorbox\" --fullscreen");
    QTest::newRow("dollar and quote")
        << "/opt/a$b\"c/parlorbox" << false << QByteArray("\"/opt/a\\$b\\\"c/parlorbox\"");
    // A percent sign starts a field code in an Exec line, so a literal one is doubled; it does not
    // call for quotes by itself.
    QTest::newRow("percent") << "/opt/100%/parlorbox" << false
                             << QByteArray("/opt/100%%/parlorbox");
}

void TestAutostart::execLineQuotesTheProgram() {
    QFETCH(QString, program);
    QFETCH(bool, fullScreen);
    QFETCH(QByteArray, exec);
    QCOMPARE(execLine(Autostart::entryText(program, fullScreen)), exec);
}

// TryExec is a plain string: no shell quoting and no doubled percent signs, only the key
// file's own escapes.
void TestAutostart::tryExecNamesTheProgram_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("tryExec");
    QTest::newRow("plain") << "/usr/bin/parlorbox" << QByteArray("/usr/bin/parlorbox");
    QTest::newRow("space") << "/home/ada/my apps/parlorbox"
                           << QByteArray("/home/ada/my apps/parlorbox");
    QTest::newRow("percent") << "/opt/100%/parlorbox" << QByteArray("/opt/100%/parlorbox");
    QTest::newRow("backslash") << "/opt/a\\b/parlorbox" << QByteArray("/opt/a\\\\b/parlorbox");
}

void TestAutostart::tryExecNamesTheProgram() {
    QFETCH(QString, program);
    QFETCH(QByteArray, tryExec);
    QCOMPARE(value(Autostart::entryText(program, true), "TryExec="), tryExec);
}

void TestAutostart::entryIsAValidDesktopEntry() {
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty()) QSKIP("desktop-file-validate is not installed");
    const Autostart autostart(QStringLiteral("/home/ada/my apps/parlorbox"));
    QVERIFY(autostart.setEnabled(true, true));
    QProcess validate;
    validate.start(validator, {Autostart::entryPath()});
    QVERIFY(validate.waitForFinished());
    const QByteArray said = validate.readAllStandardOutput() + validate.readAllStandardError();
    // Output of either kind fails the test even when the exit code is 0, so mere warnings count as
    // well.
    QVERIFY2(validate.exitCode() == 0 && said.isEmpty(), said.constData());
}

void TestAutostart::unwritableFolderChangesNothing() {
    const QString folder = QFileInfo(Autostart::entryPath()).absolutePath();
    QDir().mkpath(folder);
    // Without the write right no file can be created in the folder, while reading and entering it
    // still work.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // A failed check returns from the test early; the guard gives the write right back on that
    // path too, so that init() can delete entries again.
    const auto restore = qScopeGuard([&folder] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (QFileInfo(folder).isWritable()) QSKIP("running with rights that ignore permissions");
    const Autostart autostart(QStringLiteral("/usr/bin/parlorbox"));
    QVERIFY(!autostart.setEnabled(true, false));
    QVERIFY(!autostart.enabled());
}

QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
