#include "util/autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

constexpr auto kFullScreenOption = "--fullscreen";

// A desktop entry's Exec argument: quoted when it holds a reserved character, with the
// characters that stay special inside quotes escaped.
QString quotedArgument(const QString &argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // Judged before percent signs are doubled; "%" is not reserved, so /opt/a%b becomes /opt/a%%b
    // without quotes.
    const bool plain = std::none_of(argument.begin(), argument.end(),
                                    [](QChar c) { return reserved.contains(c); });
    QString text = argument;
    // A literal percent sign is written twice, quoted or not.
    text.replace(QLatin1Char('%'), QStringLiteral("%%"));
    if (plain) return text;
    QString quoted;
    for (const QChar c : text) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += QLatin1Char('\\');
        quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A desktop entry's string value: the escapes a key file knows, nothing quoted.
QString stringValue(const QString &value) {
    QString text;
    for (const QChar c : value) {
        if (c == u'\\')
            text += QStringLiteral("\\\\");
        else if (c == u'\n')
            text += QStringLiteral("\\n");
        else if (c == u'\t')
            text += QStringLiteral("\\t");
        else if (c == u'\r')
            text += QStringLiteral("\\r");
        else
            text += c;
    }
    return text;
}

}  // namespace

Autostart::Autostart(QString program) : m_program(std::move(program)) {}

QString Autostart::entryPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("autostart/app.parlorbox.parlorbox.desktop"));
}

bool Autostart::enabled() const {
    return QFileInfo::exists(entryPath());
}

bool Autostart::fullScreen() const {
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly)) return false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        // The first Exec line decides. The option must stand as a whole word, so a longer option
        // that merely begins with it does not count.
        if (line.startsWith("Exec=")) return line.split(' ').contains(kFullScreenOption);
    }
    return false;
}

QByteArray Autostart::entryText(const QString &program, bool fullScreen) {
    QString exec = quotedArgument(program);
    if (fullScreen) exec += QLatin1Char(' ') + QLatin1String(kFullScreenOption);
    QByteArray text =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Parlorbox\n"
        "Icon=parlorbox\n"
        "Terminal=false\n"
        "X-GNOME-Autostart-enabled=true\n";
    // A desktop that finds no program at TryExec skips the entry, so removing Parlorbox
    // leaves no broken start behind.
    text += "TryExec=" + stringValue(program).toUtf8() + '\n';
    text += "Exec=" + exec.toUtf8() + '\n';
    return text;
}

bool Autostart::setEnabled(bool enabled, bool fullScreen) const {
    const QString path = entryPath();
    // Removing an entry that does not exist counts as success.
    if (!enabled) return !QFileInfo::exists(path) || QFile::remove(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(entryText(m_program, fullScreen));
    // QSaveFile replaces the old entry only here; after a failed write commit() returns false and
    // the old entry stays.
    return file.commit();
}
