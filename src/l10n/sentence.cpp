#include "l10n/sentence.h"

#include "l10n/app_localizations.h"
#include "util/formatting.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>

namespace {

constexpr QChar kRightToLeftMark(0x200F);

// Set from the user-interface thread, read wherever a sentence is built.
QMutex &languageMutex() {
    static QMutex mutex;
    return mutex;
}

QString &languageStorage() {
    static QString language = QStringLiteral("en");
    return language;
}

// Whether the value could reorder, or be reordered by, a left-to-right sentence around it.
bool holdsRightToLeft(const QString &value) {
    for (const QChar c : value) {
        switch (c.direction()) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirAN:
            case QChar::DirLRE:
            case QChar::DirRLE:
            case QChar::DirLRO:
            case QChar::DirRLO:
            case QChar::DirPDF:
            case QChar::DirLRI:
            case QChar::DirRLI:
            case QChar::DirFSI:
            case QChar::DirPDI:
                return true;
            default:
                break;
        }
    }
    return false;
}

}  // namespace

void setInterfaceLanguage(const QString &code) {
    const QMutexLocker lock(&languageMutex());
    languageStorage() = code;
}

QString interfaceLanguage() {
    const QMutexLocker lock(&languageMutex());
    return languageStorage();
}

QString sentence(const QString &pattern, const QStringList &values, bool rightToLeft) {
    QStringList kept;
    kept.reserve(values.size());
    for (const QString &value : values) {
        const bool isolate = !isIsolated(value) && (rightToLeft || holdsRightToLeft(value));
        kept.append(isolate ? isolated(value) : value);
    }
    QString text = substituteArguments(pattern, kept);
    if (rightToLeft && !text.isEmpty() && text.front() != kRightToLeftMark)
        text.prepend(kRightToLeftMark);
    return text;
}

QString sentence(const QString &pattern, const QStringList &values) {
    return sentence(pattern, values, AppLocalizations::isRightToLeft(interfaceLanguage()));
}

QString labelled(const QString &label, const QString &value) {
    // Without the table (a program that installed no language) the English form.
    const QString pattern = qtTrId("labelValue");
    return sentence(pattern.contains(u"%2") ? pattern : QStringLiteral("%1: %2"), {label, value});
}

QString upperCased(const QString &text) {
    return QLocale(interfaceLanguage()).toUpper(text);
}
