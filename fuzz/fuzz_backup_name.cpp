// Backup names reach the repository from the screens and could be anything: a name that is
// accepted must name a file directly inside the backups folder, and nothing else; so must the
// checksum beside it.

#include "fuzz_check.h"

#include "data/backup_checksum.h"
#include "data/backup_name.h"
#include "data/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

const QString folder = QStringLiteral("/var/lib/parlorbox/backups");

void checkName(const QString &name) {
    QString path;
    try {
        path = backupFile(folder, name);
    } catch (const DataError &) {
        return;  // refused: nothing is reached
    }
    require(name.endsWith(QLatin1String(".sqlite")), "an accepted name is a backup's", name);
    require(path == folder + u'/' + name, "an accepted name is a file in the folder", path);
    const QFileInfo info(path);
    require(info.isAbsolute(), "the path is absolute", path);
    require(QDir::cleanPath(info.absolutePath()) == folder, "the file is directly in the folder",
            path);
    require(info.fileName() == name, "the file is the one named", path);
    // What the file system is given names the same file: no character is lost on the way.
    require(QFile::decodeName(QFile::encodeName(path)) == path, "the path reaches the disk whole",
            path);
    // The checksum beside it is in the folder too, and is never taken for a backup itself.
    const QFileInfo checksum(backup_checksum::fileFor(path));
    require(QDir::cleanPath(checksum.absolutePath()) == folder, "the checksum is in the folder",
            checksum.filePath());
    require(!checksum.fileName().endsWith(QLatin1String(".sqlite")),
            "the checksum is not listed as a backup", checksum.filePath());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The bytes as UTF-8 text, and as UTF-16 code units (which may hold half a surrogate pair).
    checkName(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, size_t(units.size()) * sizeof(QChar));
    checkName(units);
    return 0;
}
