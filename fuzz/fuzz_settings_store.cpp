// The settings file is read at every start and may be damaged or hand-edited: loading any
// bytes must not crash, what was loaded must survive a save and a fresh load unchanged, and a
// file that could not be read is kept aside byte for byte, never written over.

#include "fuzz_check.h"

#include "providers/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// In memory where there is a tmpfs, so that a save costs no disk sync.
QString storePath() {
    static const QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                       ? QStringLiteral("/dev/shm/parlorbox-fuzz-XXXXXX")
                                       : QDir::tempPath() +
                                             QStringLiteral("/parlorbox-fuzz-XXXXXX"));
    return dir.filePath(QStringLiteral("settings.json"));
}

std::shared_ptr<SettingsStore> load(const QString &path) {
    return SettingsStore::load(path).result();
}

// Every key of the file, in each of the four types, reads the same from both stores.
void requireSame(const SettingsStore &a, const SettingsStore &b, const QStringList &keys) {
    for (const QString &key : keys) {
        require(a.getString(key) == b.getString(key), "a string survives a save", key);
        require(a.getBool(key) == b.getBool(key), "a flag survives a save", key);
        require(a.getInt(key) == b.getInt(key), "a whole number survives a save", key);
        require(a.getDouble(key) == b.getDouble(key), "a number survives a save", key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString path = storePath();
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input is written");
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const QStringList keys =
        QJsonDocument::fromJson(
            QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)))
            .object()
            .keys();

    const std::shared_ptr<SettingsStore> first = load(path);
    if (const QString aside = first->damagedCopy(); !aside.isEmpty()) {
        require(aside != path, "a damaged file is moved aside");
        require(first->keys().isEmpty(), "a damaged file gives the defaults");
        QFile kept(aside);
        require(kept.open(QIODevice::ReadOnly), "the damaged file is kept");
        require(kept.readAll() ==
                    QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)),
                "the damaged file keeps its bytes");
        kept.close();
        kept.remove();  // one run after another would fill the folder
    }
    // A write saves the whole store, the entries loaded from the file with it.
    const QString marker = QStringLiteral("fuzz.marker");
    first->setInt(marker, 7).waitForFinished();
    const std::shared_ptr<SettingsStore> second = load(path);
    require(second->getInt(marker) == 7, "the write is in the saved file");
    requireSame(*first, *second, keys);
    return 0;
}
