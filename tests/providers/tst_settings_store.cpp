#include "providers/settings_store.h"
#include "stdout_capture.h"
#include "test_support.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <limits>
#include <memory>

class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void missingFileLoadsEmpty();
    void loadedStoreBelongsToTheCallersThread();
    void defaultFileIsInTheApplicationDataFolder();
    void readsSeeWritesAtOnce();
    void valuesSurviveAReload_data();
    void valuesSurviveAReload();
    void valueOfAnotherTypeReadsAbsent_data();
    void valueOfAnotherTypeReadsAbsent();
    void removedKeyStaysAbsentAfterReload();
    void unreadableFileIsSetAsideAndLoadsEmpty_data();
    void unreadableFileIsSetAsideAndLoadsEmpty();
    void damagedFilesOfOneSecondKeepTheirOwnNames();
    void malformedEntriesAreDroppedAndTheRestKept();
    void manyQuickWritesLeaveTheLastValues();
    void writeCompletesOnceOnDisk();
    void savingLeavesNoTemporaryFile();
    void failedSaveReachesTheCompletionOnly();
};

namespace {

// Blocks until the asynchronous load is done, so tests can use the store on the next line.
std::shared_ptr<SettingsStore> loadStore(const QString &path) {
    return await(SettingsStore::load(path));
}

void writeRawFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    // A failed check returns from this helper only; the failure is recorded, but the calling test
    // carries on with whatever file is there.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Which typed setter a row uses; reads are checked with all four getters.
enum class Kind { string, boolean, integer, real };

// The future of each write is dropped here, so callers flush before they look at the file.
void store(SettingsStore &s, Kind kind, const QString &key, const QVariant &value) {
    switch (kind) {
        case Kind::string:
            s.setString(key, value.toString());
            break;
        case Kind::boolean:
            s.setBool(key, value.toBool());
            break;
        case Kind::integer:
            // Read as a 64-bit integer; toInt() could not hold the largest and smallest rows.
            s.setInt(key, value.toLongLong());
            break;
        case Kind::real:
            s.setDouble(key, value.toDouble());
            break;
    }
}

// The value as read back under `kind`, or an invalid QVariant when absent.
QVariant readAs(const SettingsStore &s, Kind kind, const QString &key) {
    switch (kind) {
        case Kind::string:
            // A present value gives a valid QVariant even when it is empty, false or 0. Only an
            // absent one falls through to the invalid QVariant at the end, so tests check
            // isValid() and not the content.
            if (auto v = s.getString(key)) return *v;
            break;
        case Kind::boolean:
            if (auto v = s.getBool(key)) return *v;
            break;
        case Kind::integer:
            // Wrapped explicitly as qint64, the type the data rows use, so both sides of a
            // comparison hold the same type.
            if (auto v = s.getInt(key)) return QVariant::fromValue<qint64>(*v);
            break;
        case Kind::real:
            if (auto v = s.getDouble(key)) return *v;
            break;
    }
    return {};
}

// Lists the kinds by hand: a kind added to the enum must be added here too, or the loops over all
// getters will skip it.
constexpr Kind allKinds[] = {Kind::string, Kind::boolean, Kind::integer, Kind::real};

}  // namespace

void TestSettingsStore::missingFileLoadsEmpty() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"settings.json"_qs);
    const auto s = loadStore(path);
    QCOMPARE(s->filePath(), path);
    QCOMPARE(s->getString(u"locale"_qs), std::nullopt);
    QCOMPARE(s->getBool(u"start_locked"_qs), std::nullopt);
    s->flush();
    QVERIFY2(!QFile::exists(path), "loading alone must not write");
    QCOMPARE(s->damagedCopy(), QString());
}

void TestSettingsStore::loadedStoreBelongsToTheCallersThread() {
    QTemporaryDir dir;
    const auto s = loadStore(dir.filePath(u"settings.json"_qs));
    // The thread a QObject belongs to decides where its queued slots run, so the store must end up
    // with the caller even if the loading is done elsewhere.
    QCOMPARE(s->thread(), QThread::currentThread());
}

void TestSettingsStore::defaultFileIsInTheApplicationDataFolder() {
    const QString path = SettingsStore::defaultFilePath();
    const QFileInfo info(path);
    QCOMPARE(info.fileName(), u"settings.json"_qs);
    QCOMPARE(info.absolutePath(),
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // The test does not create the folder, so it has to exist by the time the path is returned;
    // otherwise the first save would have no place to go.
    QVERIFY(info.dir().exists());
}

void TestSettingsStore::readsSeeWritesAtOnce() {
    QTemporaryDir dir;
    // Made directly, without load() and without a flush, so the reads below must be answered from
    // memory and don't depend on a finished save.
    SettingsStore s(dir.filePath(u"settings.json"_qs));
    s.setString(u"venue_name"_qs, u"Arcade"_qs);
    s.setInt(u"auto_lock_minutes"_qs, 15);
    QCOMPARE(s.getString(u"venue_name"_qs), u"Arcade"_qs);
    QCOMPARE(s.getInt(u"auto_lock_minutes"_qs), 15);
    s.setString(u"venue_name"_qs, u"Arcade 2"_qs);
    QCOMPARE(s.getString(u"venue_name"_qs), u"Arcade 2"_qs);
}

void TestSettingsStore::valuesSurviveAReload_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("text") << Kind::string << QVariant(u"Oyun Salonu ₺ ✓"_qs);
    // Empty text is a value of its own and must not come back as an absent key.
    QTest::newRow("empty text") << Kind::string << QVariant(QString());
    QTest::newRow("true") << Kind::boolean << QVariant(true);
    QTest::newRow("false") << Kind::boolean << QVariant(false);
    QTest::newRow("int zero") << Kind::integer << QVariant::fromValue<qint64>(0);
    QTest::newRow("epoch ms") << Kind::integer << QVariant::fromValue<qint64>(1772884800123);
    // The two ends of the 64-bit range. Neither end may overflow or be clipped when written as
    // text and parsed again.
    QTest::newRow("int max") << Kind::integer
                             << QVariant::fromValue(std::numeric_limits<qint64>::max());
    QTest::newRow("int min") << Kind::integer
                             << QVariant::fromValue(std::numeric_limits<qint64>::min());
    // The first whole number a double can't hold: through a double it would come back as
    // 9007199254740992. JSON numbers are commonly read as doubles, so ints need another form in
    // the file.
    QTest::newRow("2^53 + 1") << Kind::integer << QVariant::fromValue<qint64>(9007199254740993);
    // The sum is 0.30000000000000004 and needs 17 significant digits; shorter output would turn it
    // into 0.3.
    QTest::newRow("double") << Kind::real << QVariant(0.1 + 0.2);
    // The smallest positive double, which must not be rounded to zero.
    QTest::newRow("double tiny") << Kind::real << QVariant(5e-324);
    QTest::newRow("double negative") << Kind::real << QVariant(-1234.5678);
    // A whole double may look just like an int once written, so it must still be readable with
    // getDouble().
    QTest::newRow("double whole") << Kind::real << QVariant(150.0);
}

void TestSettingsStore::valuesSurviveAReload() {
    QFETCH(Kind, kind);
    QFETCH(QVariant, value);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"settings.json"_qs);
    {
        const auto s = loadStore(path);
        store(*s, kind, u"key"_qs, value);
        s->flush();
    }
    const auto reloaded = loadStore(path);
    const QVariant back = readAs(*reloaded, kind, u"key"_qs);
    // Checked before the value, so a lost key is reported as such and not as a mismatch with an
    // empty value.
    QVERIFY(back.isValid());
    QCOMPARE(back, value);
}

void TestSettingsStore::valueOfAnotherTypeReadsAbsent_data() {
    // The rows are picked to tempt a conversion: the text "true", the text "42", the int 1 and the
    // double 1.0 would all make sense as another type.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("text") << Kind::string << QVariant(u"true"_qs);
    QTest::newRow("numeric text") << Kind::string << QVariant(u"42"_qs);
    QTest::newRow("bool") << Kind::boolean << QVariant(true);
    QTest::newRow("int") << Kind::integer << QVariant::fromValue<qint64>(1);
    QTest::newRow("double") << Kind::real << QVariant(1.0);
}

void TestSettingsStore::valueOfAnotherTypeReadsAbsent() {
    QFETCH(Kind, kind);
    QFETCH(QVariant, value);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"settings.json"_qs);
    const auto s = loadStore(path);
    store(*s, kind, u"key"_qs, value);
    s->flush();
    const auto reloaded = loadStore(path);
    // Both the store that was written to and the one loaded from its file are asked with all four
    // getters. That is eight reads per row, of which only the matching getter in each store may
    // return a value.
    for (const SettingsStore *each : {s.get(), reloaded.get()}) {
        for (const Kind other : allKinds) {
            const QVariant read = readAs(*each, other, u"key"_qs);
            if (other == kind) {
                QCOMPARE(read, value);
            } else {
                QVERIFY2(!read.isValid(), qPrintable(read.toString()));
            }
        }
    }
}

void TestSettingsStore::removedKeyStaysAbsentAfterReload() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"settings.json"_qs);
    {
        const auto s = loadStore(path);
        s->setString(u"app_pin"_qs, u"1234"_qs);
        // A second key that is not removed, to show that the removal rewrites the file without
        // losing its neighbours.
        s->setString(u"locale"_qs, u"de"_qs);
        s->flush();
    }
    {
        const auto s = loadStore(path);
        QVERIFY(s->getString(u"app_pin"_qs).has_value());
        s->remove(u"app_pin"_qs);
        // Removing a key that was never stored is allowed and must leave the other entries alone.
        s->remove(u"never_there"_qs);
        QCOMPARE(s->getString(u"app_pin"_qs), std::nullopt);
        s->flush();
    }
    const auto reloaded = loadStore(path);
    QCOMPARE(reloaded->getString(u"app_pin"_qs), std::nullopt);
    QCOMPARE(reloaded->getString(u"locale"_qs), u"de"_qs);
}

void TestSettingsStore::unreadableFileIsSetAsideAndLoadsEmpty_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("locale=en\n");
    QTest::newRow("cut short") << QByteArray(R"({"locale": {"t": "string", "v": "e)");
    QTest::newRow("cut after a key") << QByteArray(R"({"app_pin": )");
    QTest::newRow("array") << QByteArray(R"([{"t": "string", "v": "en"}])");
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{\x01", 5);
}

void TestSettingsStore::unreadableFileIsSetAsideAndLoadsEmpty() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"settings.json"_qs);
    writeRawFile(path, content);
    StdoutCapture capture;
    const auto s = loadStore(path);
    const QString said = capture.finish();
    QCOMPARE(s->getString(u"locale"_qs), std::nullopt);
    QCOMPARE(s->keys(), QStringList());

    // Moved aside under the time of the load, its bytes untouched, and said where.
    const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files.size(), 1);
    QVERIFY2(QRegularExpression(uR"(^settings\.json\.damaged-\d{8}_\d{6}$)"_qs)
                 .match(files.front())
                 .hasMatch(),
             qPrintable(files.front()));
    const QString aside = dir.filePath(files.front());
    QCOMPARE(s->damagedCopy(), aside);
    QFile kept(aside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), content);
    QVERIFY2(said.contains(u"settings_store: "_qs + path + u" cannot be read ("_qs) &&
                 said.contains(u"); kept as "_qs + aside + u", starting with the defaults"_qs),
             qPrintable(said));

    // The store stays usable; its first write makes a new file and leaves the old one be.
    s->setString(u"locale"_qs, u"tr"_qs);
    s->flush();
    const auto reloaded = loadStore(path);
    QCOMPARE(reloaded->getString(u"locale"_qs), u"tr"_qs);
    QCOMPARE(reloaded->damagedCopy(), QString());
    QVERIFY(kept.seek(0));
    QCOMPARE(kept.readAll(), content);
}

void TestSettingsStore::damagedFilesOfOneSecondKeepTheirOwnNames() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"settings.json"_qs);
    const QByteArray damages[] = {"{", "{\"a\"", "{\"b\":"};
    QStringList kept;
    for (const QByteArray &damage : damages) {
        writeRawFile(path, damage);
        kept << loadStore(path)->damagedCopy();
    }
    QCOMPARE(QSet<QString>(kept.begin(), kept.end()).size(), 3);
    for (qsizetype i = 0; i < kept.size(); ++i) {
        QFile file(kept[i]);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), damages[i]);
    }
}

void TestSettingsStore::malformedEntriesAreDroppedAndTheRestKept() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"settings.json"_qs);
    writeRawFile(path, R"({
        "locale": {"t": "string", "v": "fr"},
        "plain": "en",
        "no_type": {"v": "x"},
        "unknown_type": {"t": "date", "v": "2025-01-01"},
        "bool_as_text": {"t": "bool", "v": "true"},
        "int_as_number": {"t": "int", "v": 5},
        "int_not_a_number": {"t": "int", "v": "five"},
        "int_too_big": {"t": "int", "v": "9223372036854775808"},
        "double_as_text": {"t": "double", "v": "1.5"},
        "auto_lock_minutes": {"t": "int", "v": "30"},
        "start_locked": {"t": "bool", "v": false}
    })");
    const auto s = loadStore(path);
    // A file that reads keeps its place: only the entries that do not are left out.
    QCOMPARE(s->damagedCopy(), QString());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"settings.json"_qs});
    QCOMPARE(s->getString(u"locale"_qs), u"fr"_qs);
    QCOMPARE(s->getInt(u"auto_lock_minutes"_qs), 30);
    QCOMPARE(s->getBool(u"start_locked"_qs), false);
    for (const QString &key :
         {u"plain"_qs, u"no_type"_qs, u"unknown_type"_qs, u"bool_as_text"_qs, u"int_as_number"_qs,
          u"int_not_a_number"_qs, u"int_too_big"_qs, u"double_as_text"_qs}) {
        for (const Kind kind : allKinds) {
            QVERIFY2(!readAs(*s, kind, key).isValid(), qPrintable(key));
        }
    }
}

void TestSettingsStore::manyQuickWritesLeaveTheLastValues() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"settings.json"_qs);
    {
        const auto s = loadStore(path);
        for (qint64 i = 1; i <= 300; ++i) {
            s->setInt(u"counter"_qs, i);
            // The numbers cycle through seven keys, and each key keeps the last number with its
            // remainder: 300 leaves 6, 294 leaves 0 and 297 leaves 3. If quick saves overtook each
            // other, an older number could be left in the file.
            s->setString(u"key_"_qs + QString::number(i % 7), QString::number(i));
            if (i % 50 == 0) {
                s->remove(u"key_3"_qs);
            }
        }
        s->flush();
    }
    const auto reloaded = loadStore(path);
    QCOMPARE(reloaded->getInt(u"counter"_qs), 300);
    QCOMPARE(reloaded->getString(u"key_6"_qs), u"300"_qs);
    QCOMPARE(reloaded->getString(u"key_0"_qs), u"294"_qs);
    QCOMPARE(reloaded->getString(u"key_3"_qs), std::nullopt);  // removed at 300, last set at 297
}

void TestSettingsStore::writeCompletesOnceOnDisk() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"settings.json"_qs);
    const auto s = loadStore(path);
    // The futures are kept so the test can ask later whether each of these writes has finished.
    QList<QFuture<void>> pending;
    for (int i = 0; i < 20; ++i) {
        pending << s->setInt(u"n"_qs, i);
    }
    // Waits for the last write only. The twenty before it must be finished by then too, which
    // holds only if writes complete in order or together.
    await(s->setString(u"venue_name"_qs, u"Arcade"_qs));
    for (const QFuture<void> &f : pending) {
        QVERIFY(f.isFinished());
    }
    // Read by a second store, without flushing the first.
    const auto other = loadStore(path);
    QCOMPARE(other->getString(u"venue_name"_qs), u"Arcade"_qs);
    // The loop ends at 19, so an earlier number here would mean that a write reported completion
    // before the latest content was in the file.
    QCOMPARE(other->getInt(u"n"_qs), 19);
}

void TestSettingsStore::savingLeavesNoTemporaryFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"settings.json"_qs);
    const auto s = loadStore(path);
    for (int i = 0; i < 50; ++i) {
        s->setInt(u"n"_qs, i);
    }
    s->flush();
    // The file exists by now, so this save has to replace one, a different case from creating it.
    s->setBool(u"start_locked"_qs, false);
    s->flush();
    // Hidden and system files are listed as well, because a leftover temporary file with a leading
    // dot would otherwise be missed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{u"settings.json"_qs});
}

void TestSettingsStore::failedSaveReachesTheCompletionOnly() {
    QTemporaryDir dir;
    // A regular file stands where the store's folder should be, so no save can succeed.
    const QString blocker = dir.filePath(u"not_a_folder"_qs);
    writeRawFile(blocker, "x");
    // Loading still succeeds: no file can be read under this path, and the store simply starts
    // empty.
    const auto s = loadStore(blocker + u"/settings.json"_qs);
    QFuture<void> write = s->setString(u"locale"_qs, u"ar"_qs);
    // The save fails away from the caller, so setString() itself does not throw; the error is held
    // in the future and thrown again when it is waited for.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, write.waitForFinished());
    // The failed save does not undo the change in memory, so the setting stays in effect for as
    // long as this store lives.
    QCOMPARE(s->getString(u"locale"_qs), u"ar"_qs);
    s->flush();  // does not throw
}

// Runs the tests with a QCoreApplication only, so no display is needed. The moc include below it
// is required because a class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
