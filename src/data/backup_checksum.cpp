#include "data/backup_checksum.h"

#include "data/errors.h"
#include "util/private_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sodium.h>

#include <cctype>

namespace {

constexpr qint64 kChunkSize = 1 << 20;
constexpr int kHexDigits = 2 * crypto_hash_sha256_BYTES;
// Far more than one line of ours; a longer file is not one.
constexpr qint64 kMaxChecksumFileSize = 4096;

bool isHex(const QByteArray &text) {
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// The hash of a line "<hex>  <name>" or "<hex> *<name>", also in sha256sum's escaped form
// (a backslash first) for names with a backslash or a line break; empty when the line is none.
QByteArray hashOfLine(QByteArray line) {
    if (line.startsWith('\\')) line.remove(0, 1);
    if (line.size() < kHexDigits + 2) return {};
    const QByteArray hex = line.left(kHexDigits);
    if (!isHex(hex) || line.at(kHexDigits) != ' ') return {};
    const char mode = line.at(kHexDigits + 1);
    if (mode != ' ' && mode != '*') return {};
    return hex.toLower();
}

// The name as sha256sum writes it: a line that starts with a backslash has "\\" for each
// backslash and "\n" for each line break in the name.
QByteArray checksumLine(const QByteArray &hex, const QString &name) {
    QByteArray encoded = QFile::encodeName(name);
    const bool escaped = encoded.contains('\\') || encoded.contains('\n');
    if (escaped) encoded.replace("\\", "\\\\").replace("\n", "\\n");
    return (escaped ? QByteArray("\\") : QByteArray()) + hex + "  " + encoded + '\n';
}

}  // namespace

namespace backup_checksum {

QString fileFor(const QString &backupPath) {
    return backupPath + QStringLiteral(".sha256");
}

QByteArray sha256Hex(QFile &in) {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw DataError(std::string("libsodium could not be initialised"));
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunkSize);
        if (chunk.isEmpty()) {
            throw DataError(QStringLiteral("could not read ") + in.fileName() +
                            QStringLiteral(": ") + in.errorString());
        }
        crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char *>(chunk.data()),
                                  quint64(chunk.size()));
    }
    QByteArray digest(crypto_hash_sha256_BYTES, Qt::Uninitialized);
    crypto_hash_sha256_final(&state, reinterpret_cast<unsigned char *>(digest.data()));
    return digest.toHex();
}

QByteArray lineFor(const QByteArray &hex, const QString &name) {
    return checksumLine(hex, name);
}

void write(const QString &backupPath) {
    QFile in(backupPath);
    if (!in.open(QIODevice::ReadOnly)) {
        throw DataError(QStringLiteral("could not read ") + backupPath + QStringLiteral(": ") +
                        in.errorString());
    }
    const QByteArray line = checksumLine(sha256Hex(in), QFileInfo(backupPath).fileName());
    const QString path = fileFor(backupPath);
    QSaveFile out(path);
    const bool opened = out.open(QIODevice::WriteOnly);
    if (opened) private_files::restrict(out);
    if (!opened || out.write(line) != line.size() || !out.commit()) {
        throw DataError(QStringLiteral("could not write ") + path + QStringLiteral(": ") +
                        out.errorString());
    }
}

bool verify(QFile &backup, const QString &name) {
    const QString path = fileFor(backup.fileName());
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return false;
    QFile file(path);
    if (!info.isFile() || info.size() > kMaxChecksumFileSize || !file.open(QIODevice::ReadOnly))
        throw BackupChecksumMismatch(name, QStringLiteral("its checksum file cannot be read"));
    const QByteArray expected = hashOfLine(file.readLine(kMaxChecksumFileSize).trimmed());
    if (expected.isEmpty())
        throw BackupChecksumMismatch(name, QStringLiteral("its checksum file holds no checksum"));
    const QByteArray actual = sha256Hex(backup);
    if (!backup.seek(0)) {
        throw DataError(QStringLiteral("could not read ") + backup.fileName() +
                        QStringLiteral(": ") + backup.errorString());
    }
    if (actual != expected)
        throw BackupChecksumMismatch(
            name, QStringLiteral("SHA-256 ") + QString::fromLatin1(actual) +
                      QStringLiteral(", written ") + QString::fromLatin1(expected));
    return true;
}

}  // namespace backup_checksum
