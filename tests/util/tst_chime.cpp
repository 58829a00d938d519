/*
 * Checks that the chime is built into the program's resources and that MediaChime can be played
 * twice in a row. The player's signals feed two counters, for ends and for errors, and the test
 * waits on these while the event loop runs.
 */
#include "util/chime.h"

#include <QFile>
#include <QMediaPlayer>
#include <QtTest>

class TestChime : public QObject {
    Q_OBJECT
private slots:
    void chimeIsShipped();
    void chimePlaysTwiceWithoutSoundDevice_data();
    void chimePlaysTwiceWithoutSoundDevice();
};

void TestChime::chimeIsShipped() {
    QFile file(QStringLiteral(":/sounds/cabin_chime.mp3"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(3);
    // An mp3 without an ID3 tag starts with a frame header, whose first eleven bits are set: 0xff,
    // then a byte such as 0xfb, where 0xfb & 0xe0 = 0xe0.
    const bool mpegFrame =
        head.size() == 3 && quint8(head[0]) == 0xff && (quint8(head[1]) & 0xe0) == 0xe0;
    QVERIFY2(head.startsWith("ID3") || mpegFrame, "not an mp3 file");
    QVERIFY(file.size() > 4096);
    QCOMPARE(MediaChime::defaultSource(), QUrl(QStringLiteral("qrc:/sounds/cabin_chime.mp3")));
}

void TestChime::chimePlaysTwiceWithoutSoundDevice_data() {
    QTest::addColumn<QUrl>("source");
    QTest::addColumn<bool>("playable");
    QTest::newRow("shipped chime") << MediaChime::defaultSource() << true;
    QTest::newRow("missing file") << QUrl(QStringLiteral("qrc:/sounds/missing.mp3")) << false;
}

void TestChime::chimePlaysTwiceWithoutSoundDevice() {
    QFETCH(QUrl, source);
    QFETCH(bool, playable);
    MediaChime chime(source);
    int ended = 0;
    int errors = 0;
    connect(&chime.player(), &QMediaPlayer::mediaStatusChanged, this,
            [&](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia) ++ended;
            });
    connect(&chime.player(), &QMediaPlayer::errorOccurred, this, [&] { ++errors; });

    // Each play ends, at the end of the sound or in an error; a hang fails the wait.
    for (int round = 1; round <= 2; ++round) {
        chime.play();
        if (playable) {
            // The counter runs on across rounds, so the second play has to bring it from 1 to 2.
            QTRY_COMPARE_WITH_TIMEOUT(ended, round, 20000);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(errors >= 1, 20000);
        }
    }
    if (playable) {
        QCOMPARE(errors, 0);
    } else {
        QCOMPARE(ended, 0);
    }
}

QTEST_GUILESS_MAIN(TestChime)
#include "tst_chime.moc"
