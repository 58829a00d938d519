#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The table of the application's texts in one language, addressed by key. Built outside
// any screen too (the session-end notification is written in the chosen language).
class AppLocalizations {
public:
    // The fifteen languages, in the order the toolkit falls back through them.
    static const QStringList &supportedLanguages();
    // The language's own name for the language picker.
    static QString nativeName(const QString &code);
    static bool isRightToLeft(const QString &code);

    // The language code the table answers for ("en", "fil", …).
    const QString &localeName() const { return m_localeName; }
    bool isRightToLeft() const { return isRightToLeft(m_localeName); }

    // The text of a key without parameters.
    QString text(const char *key) const;
    // The text of a key with parameters, built as sentence() builds it: %1, %2 … are replaced
    // in one pass (an argument that itself contains "%2" stays as it is), each inside an
    // isolate, and a right-to-left sentence is marked as one.
    QString text(const char *key, const QStringList &args) const;
    // "Label: value" as the language writes it.
    QString labelled(const QString &label, const QString &value) const;
    // The text of a counted key ("%n backups") in the form the language gives `n`: Qt's
    // plural rules of the language pick one of the key's forms, and %n becomes the number.
    QString plural(const char *key, qint64 n) const;

    AppLocalizations(AppLocalizations &&) noexcept;
    AppLocalizations &operator=(AppLocalizations &&) noexcept;
    ~AppLocalizations();

private:
    friend AppLocalizations lookupAppLocalizations(const QString &languageCode);
    AppLocalizations(QString localeName, std::unique_ptr<QTranslator> translator);

    QString m_localeName;
    std::unique_ptr<QTranslator> m_translator;
};

// A language code with a deprecated ISO 639 code replaced by its current one ("in" → "id").
QString canonicalLanguageCode(const QString &code);

// The table for a locale; only the language code takes part in the choice. Throws
// std::invalid_argument for a language outside the fifteen.
AppLocalizations lookupAppLocalizations(const QLocale &locale);
AppLocalizations lookupAppLocalizations(const QString &languageCode);

// Plain one-pass substitution of %1 … %9.
QString substituteArguments(const QString &pattern, const QStringList &args);

// The compiled table of a language inside the application's resources.
QString translationFile(const QString &code);
