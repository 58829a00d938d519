/*
 * Checks who owns a file: claim() succeeds for the first SingleInstance on a path and fails for
 * others while that one lives. An object that is turned away can call handOver(), which makes the
 * owner emit activationRequested. Several objects in one process play the separate starts, and the
 * tests use different file names in one shared folder, so no claim reaches from one test into
 * another.
 */
#include "util/single_instance.h"

#include <QDir>
#include <QFuture>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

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

private:
    QTemporaryDir m_dir;
};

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

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
