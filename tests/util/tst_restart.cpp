// The restart after a restore: the next run is started as this one was, and only once this one
// has let go of the database's lock, or it would find the file taken and leave again.

#include "stdout_capture.h"
#include "util/restart.h"
#include "util/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

class TestRestart : public QObject {
    Q_OBJECT
private slots:
    void theRunEndsAsBeforeWithoutARequest();
    void theNextRunStartsOnceTheLockIsFree();
    void aNextRunThatCannotStartIsSaid();
    void theNextRunIsStartedAsThisOneWas();
    void aRequestIsMadeOnce();
};

namespace {

struct Lock {
    QTemporaryDir dir;
    QString key() const { return dir.filePath(QStringLiteral("parlorbox.sqlite")); }
    // Whether another process-to-be could take the file now.
    bool free() const {
        SingleInstance other(key());
        return other.claim();
    }
};

const Launch kLaunch{
    QStringLiteral("/usr/bin/parlorbox"),
    {QStringLiteral("--fullscreen"), QStringLiteral("--window-size"), QStringLiteral("800x600")},
    QStringLiteral("/home/counter")};

}  // namespace

void TestRestart::theRunEndsAsBeforeWithoutARequest() {
    Lock lock;
    SingleInstance instance(lock.key());
    QVERIFY(instance.claim());
    int launched = 0;
    const int status = endRun(3, false, kLaunch, instance, [&](const Launch &) {
        ++launched;
        return true;
    });
    QCOMPARE(status, 3);
    QCOMPARE(launched, 0);
    // Still held: it goes with the process.
    QVERIFY(!lock.free());
}

void TestRestart::theNextRunStartsOnceTheLockIsFree() {
    Lock lock;
    SingleInstance instance(lock.key());
    QVERIFY(instance.claim());
    QVERIFY(!lock.free());
    QList<Launch> launched;
    bool freeAtLaunch = false;
    StdoutCapture capture;
    const int status = endRun(EXIT_SUCCESS, true, kLaunch, instance, [&](const Launch &launch) {
        freeAtLaunch = lock.free();
        launched.append(launch);
        return true;
    });
    QCOMPARE(capture.finish(), QStringLiteral("parlorbox: restarting\n"));
    QCOMPARE(status, EXIT_SUCCESS);
    QCOMPARE(launched, QList<Launch>{kLaunch});
    QVERIFY(freeAtLaunch);
}

void TestRestart::aNextRunThatCannotStartIsSaid() {
    Lock lock;
    SingleInstance instance(lock.key());
    QVERIFY(instance.claim());
    StdoutCapture capture;
    const int status =
        endRun(EXIT_SUCCESS, true, kLaunch, instance, [](const Launch &) { return false; });
    QCOMPARE(capture.finish(),
             QStringLiteral("parlorbox: could not start again: /usr/bin/parlorbox; start it by "
                            "hand\n"));
    QCOMPARE(status, EXIT_FAILURE);
}

void TestRestart::theNextRunIsStartedAsThisOneWas() {
    char program[] = "parlorbox";
    char full[] = "--fullscreen";
    char spaced[] = "a folder with spaces";
    char *argv[] = {program, full, spaced};
    const QStringList arguments = Launch::argumentsOf(3, argv);
    QCOMPARE(arguments,
             (QStringList{QStringLiteral("--fullscreen"), QStringLiteral("a folder with spaces")}));
    const Launch launch = Launch::ofThisRun(arguments);
    QCOMPARE(launch.program, QCoreApplication::applicationFilePath());
    QVERIFY(QFileInfo(launch.program).isAbsolute());
    QCOMPARE(launch.arguments, arguments);
    QCOMPARE(launch.workingDirectory, QDir::currentPath());
}

void TestRestart::aRequestIsMadeOnce() {
    RestartRequest request;
    QSignalSpy changed(&request, &RestartRequest::requestedChanged);
    QVERIFY(!request.requested());
    request.request();
    request.request();
    QVERIFY(request.requested());
    QCOMPARE(changed.count(), 1);
}

QTEST_GUILESS_MAIN(TestRestart)
#include "tst_restart.moc"
