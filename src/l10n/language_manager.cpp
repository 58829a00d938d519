#include "l10n/language_manager.h"

#include "l10n/app_localizations.h"
#include "l10n/sentence.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <cstdio>

LanguageManager::LanguageManager(QObject *parent) : QObject(parent) {}

LanguageManager::~LanguageManager() {
    if (m_appTranslator) QCoreApplication::removeTranslator(m_appTranslator.get());
    if (m_qtTranslator) QCoreApplication::removeTranslator(m_qtTranslator.get());
}

QString LanguageManager::resolve(const QString &requested) {
    // "in_ID" is cut to "in" and becomes "id"; an unsupported "xx" ends as "ar", the first in the
    // list.
    const QString code = canonicalLanguageCode(requested.section(QLatin1Char('_'), 0, 0));
    const QStringList &supported = AppLocalizations::supportedLanguages();
    return supported.contains(code) ? code : supported.first();
}

bool LanguageManager::rightToLeft() const {
    return AppLocalizations::isRightToLeft(m_language);
}

void LanguageManager::setLanguage(const QString &code) {
    const QString language = resolve(code);
    if (language == m_language && m_appTranslator) return;

    auto appTranslator = std::make_unique<QTranslator>();
    if (!appTranslator->load(translationFile(language))) {
        std::printf("l10n: the %s translations are missing\n", qPrintable(language));
    }
    // Qt's catalogues are named by full locale ("zh_CN", "pt_BR"); QLocale finds them.
    auto qtTranslator = std::make_unique<QTranslator>();
    const QString qtPath = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!qtTranslator->load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"), qtPath)) {
        qtTranslator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                           qtPath);
    }

    if (m_appTranslator) QCoreApplication::removeTranslator(m_appTranslator.get());
    if (m_qtTranslator) QCoreApplication::removeTranslator(m_qtTranslator.get());
    m_appTranslator = std::move(appTranslator);
    m_qtTranslator = std::move(qtTranslator);
    if (m_qtTranslator) QCoreApplication::installTranslator(m_qtTranslator.get());
    QCoreApplication::installTranslator(m_appTranslator.get());
    m_language = language;
    setInterfaceLanguage(language);
    emit languageChanged();
}
