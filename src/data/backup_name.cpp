#include "data/backup_name.h"

#include "data/errors.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>

QString backupFile(const QString &dir, const QString &name) {
    // Half a surrogate pair would reach the file system as "?", naming another file.
    const bool plain = !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
                       !name.contains(u'\\') && !name.contains(QChar::Null) &&
                       name.isValidUtf16() && name.endsWith(QLatin1String(".sqlite"));
    if (!plain) throw DataError(QStringLiteral("not a backup file name: ") + name);
    // Joined by hand: QDir::filePath() would take a name that starts with ":" for a path of
    // Qt's resources and return it alone, outside the folder.
    return QDir(dir).path() + u'/' + name;
}

std::optional<QDateTime> backupTakenAt(const QString &name) {
    static const QRegularExpression ours(QStringLiteral(R"(^parlorbox_(\d{8}_\d{6})\.sqlite$)"));
    const QRegularExpressionMatch match = ours.match(name);
    if (!match.hasMatch()) return std::nullopt;
    const QDateTime at =
        QLocale::c().toDateTime(match.captured(1), QStringLiteral("yyyyMMdd_HHmmss"));
    return at.isValid() ? std::optional<QDateTime>(at) : std::nullopt;
}
