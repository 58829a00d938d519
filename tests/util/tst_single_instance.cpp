#include "util/single_instance.h"

#include <QDir>
#include <QFile>
#include <QFuture>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

#include <unistd.h>

// The hand-over blocks while it waits for the answer, so the later process is played by
// another thread and the first one answers from this thread's event loop.
class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void laterStartHandsOverToTheFirst();
    void otherFilesRunSideBySide();
    void lockIsFreeAgainAfterTheFirstEnds();
    void nobodyToHandOverToFails();
    void samePathSpelledDifferentlyIsTheSameFile();
    void sameFileByAnyRouteIsRefused_data();
    void sameFileByAnyRouteIsRefused();
    void folderThatRefusesALockStillHasOneInstance();
    void lockCutShortIsTakenOverOnceOld();

private:
    QTemporaryDir m_dir;
};

namespace {

// Points XDG_RUNTIME_DIR at `folder` (made private, as a session's is), or unsets it when
// `folder` is empty, until it goes out of scope.
class RuntimeFolder {
public:
    explicit RuntimeFolder(const QString &folder) : m_saved(qgetenv("XDG_RUNTIME_DIR")) {
        if (folder.isEmpty()) {
            qunsetenv("XDG_RUNTIME_DIR");
            return;
        }
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", folder.toLocal8Bit());
    }
    ~RuntimeFolder() {
        if (m_saved.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", m_saved);
    }

private:
    QByteArray m_saved;
};

}  // namespace

void TestSingleInstance::laterStartHandsOverToTheFirst() {
    const QString file = m_dir.filePath("venue.sqlite");
    SingleInstance first(file);
    QVERIFY(first.claim());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);

    SingleInstance later(file);
    QVERIFY(!later.claim());
    QFuture<bool> handedOver = QtConcurrent::run([&later] { return later.handOver(5000); });
    // The wait must spin the event loop, since the first answers from it. Calling result()
    // straight away would block this thread and the answer would never come.
    QTRY_VERIFY(handedOver.isFinished());
    QVERIFY(handedOver.result());
    // One hand-over must raise exactly one request.
    QCOMPARE(activations.count(), 1);

    // The first keeps the file; a third start is turned away as well.
    SingleInstance third(file);
    QVERIFY(!third.claim());
}

void TestSingleInstance::otherFilesRunSideBySide() {
    SingleInstance one(m_dir.filePath("one.sqlite"));
    SingleInstance two(m_dir.filePath("two.sqlite"));
    QVERIFY(one.claim());
    // Both objects are still alive here, so the two claims are held at the same time.
    QVERIFY(two.claim());
}

void TestSingleInstance::lockIsFreeAgainAfterTheFirstEnds() {
    const QString file = m_dir.filePath("again.sqlite");
    {
        // Its destructor at the end of this block gives up the claim.
        SingleInstance first(file);
        QVERIFY(first.claim());
    }
    SingleInstance next(file);
    QVERIFY(next.claim());
    // The new owner must be able to answer too, not merely hold the lock.
    QSignalSpy activations(&next, &SingleInstance::activationRequested);
    SingleInstance later(file);
    // handOver() is called without a claim() before it, so it does not depend on having been
    // turned away.
    QFuture<bool> handedOver = QtConcurrent::run([&later] { return later.handOver(5000); });
    QTRY_VERIFY(handedOver.isFinished());
    QVERIFY(handedOver.result());
    QCOMPARE(activations.count(), 1);
}

void TestSingleInstance::nobodyToHandOverToFails() {
    const SingleInstance alone(m_dir.filePath("alone.sqlite"));
    // With no owner to answer, the call must come back with false. The short limit keeps the test
    // quick.
    QVERIFY(!alone.handOver(300));
}

void TestSingleInstance::samePathSpelledDifferentlyIsTheSameFile() {
    // The folder must exist for the path through sub/.. to lead anywhere on disk.
    QVERIFY(QDir(m_dir.path()).mkpath("sub"));
    const QString direct = m_dir.filePath("same.sqlite");
    const QString roundabout = m_dir.filePath("sub/../same.sqlite");
    QCOMPARE(SingleInstance::serverName(direct), SingleInstance::serverName(roundabout));
    // Without this check, a name that was the same for every file would pass the comparison above.
    QVERIFY(SingleInstance::serverName(direct) !=
            SingleInstance::serverName(m_dir.filePath("other.sqlite")));
    SingleInstance first(direct);
    QVERIFY(first.claim());
    SingleInstance second(roundabout);
    // The lock must treat both spellings as one file, just as the name does.
    QVERIFY(!second.claim());
}

void TestSingleInstance::sameFileByAnyRouteIsRefused_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("firstRuntime");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("secondRuntime");  // empty: XDG_RUNTIME_DIR unset
    QTest::newRow("two homes whose documents link to one folder") << "a/Documents/parlorbox.sqlite"
                                                                  << "a/runtime"
                                                                  << "b/Documents/parlorbox.sqlite"
                                                                  << "b/runtime";
    QTest::newRow("the same home without XDG_RUNTIME_DIR") << "a/Documents/parlorbox.sqlite"
                                                           << "a/runtime"
                                                           << "a/Documents/parlorbox.sqlite"
                                                           << "";
    QTest::newRow("a home whose database file links to another's") << "a/Documents/parlorbox.sqlite"
                                                                   << "a/runtime"
                                                                   << "c/Documents/parlorbox.sqlite"
                                                                   << "c/runtime";
}

void TestSingleInstance::sameFileByAnyRouteIsRefused() {
    QFETCH(QString, first);
    QFETCH(QString, firstRuntime);
    QFETCH(QString, second);
    QFETCH(QString, secondRuntime);
    // One folder holds the venue's file; homes a and b reach it through their documents
    // folders, home c through a link of the file itself.
    QTemporaryDir dir;
    const QDir root(dir.path());
    QVERIFY(root.mkpath("venue"));
    QFile(root.filePath("venue/parlorbox.sqlite")).open(QIODevice::WriteOnly);
    QVERIFY(root.mkpath("a") && root.mkpath("b") && root.mkpath("c/Documents"));
    QVERIFY(QFile::link(root.filePath("venue"), root.filePath("a/Documents")));
    QVERIFY(QFile::link(root.filePath("venue"), root.filePath("b/Documents")));
    QVERIFY(QFile::link(root.filePath("venue/parlorbox.sqlite"),
                        root.filePath("c/Documents/parlorbox.sqlite")));
    const auto runtime = [&](const QString &folder) {
        return folder.isEmpty() ? QString() : root.filePath(folder);
    };

    SingleInstance running(root.filePath(first));
    {
        const RuntimeFolder session(runtime(firstRuntime));
        QVERIFY(running.claim());
    }
    QSignalSpy activations(&running, &SingleInstance::activationRequested);

    const RuntimeFolder session(runtime(secondRuntime));
    SingleInstance later(root.filePath(second));
    QVERIFY2(!later.claim(), "a second process got the same database file");
    QFuture<bool> handedOver = QtConcurrent::run([&later] { return later.handOver(5000); });
    QTRY_VERIFY(handedOver.isFinished());
    QVERIFY(handedOver.result());
    QCOMPARE(activations.count(), 1);
}

// A documents folder nobody may write: no lock can be made beside the file (the database will
// say on the start-up screen that it cannot write there either), and the window must still
// come up once and only once.
void TestSingleInstance::folderThatRefusesALockStillHasOneInstance() {
    if (::geteuid() == 0) QSKIP("root may write into any folder");
    QTemporaryDir dir;
    const QString folder = dir.filePath("readonly");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const QString file = QDir(folder).filePath("parlorbox.sqlite");
    const RuntimeFolder session(dir.filePath("runtime"));
    SingleInstance first(file);
    QVERIFY(first.claim());
    QVERIFY(!QFileInfo::exists(SingleInstance::lockPath(file)));
    SingleInstance second(file);
    QVERIFY(!second.claim());
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A power cut as the lock was written leaves it empty: the counter must still start again (it
// is meant to come back by itself), though not over a start that is writing its lock now.
void TestSingleInstance::lockCutShortIsTakenOverOnceOld() {
    QTemporaryDir dir;
    const QString file = dir.filePath("parlorbox.sqlite");
    QFile lock(SingleInstance::lockPath(file));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.close();

    SingleInstance starting(file);
    QVERIFY(!starting.claim());
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                             QFileDevice::FileModificationTime));
    lock.close();
    SingleInstance first(file);
    QVERIFY(first.claim());
    // And its own lock, readable, keeps a later start out however old it gets.
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                             QFileDevice::FileModificationTime));
    lock.close();
    SingleInstance later(file);
    QVERIFY(!later.claim());
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
