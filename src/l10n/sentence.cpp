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
    for (const QString &value : values) kept.append(isIsolated(value) ? value : isolated(value));
    QString text = substituteArguments(pattern, kept);
    if (rightToLeft && !text.isEmpty() && text.front() != kRightToLeftMark)
        text.prepend(kRightToLeftMark);
    return text;
}

QString sentence(const QString &pattern, const QStringList &values) {
    return sentence(pattern, values, AppLocalizations::isRightToLeft(interfaceLanguage()));
}

QString labelled(const QString &label, const QString &value) {
    return sentence(qtTrId("labelValue"), {label, value});
}

QString upperCased(const QString &text) {
    return QLocale(interfaceLanguage()).toUpper(text);
}
