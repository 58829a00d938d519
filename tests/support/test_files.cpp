#include "test_files.h"

#include <QFile>
#include <QTest>

#include <SQLiteCpp/Database.h>

QByteArray bytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void writeFile(const QString &path, const QByteArray &bytes, const QDateTime &modified) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.flush());  // a later flush would stamp the time again
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

int userVersionOf(const QString &path) {
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    return db.execAndGet("PRAGMA user_version").getInt();
}
