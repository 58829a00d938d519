#include "l10n/app_localizations.h"

#include "l10n/sentence.h"

#include <QHash>
#include <QTranslator>

#include <algorithm>
#include <limits>
#include <stdexcept>

// LanguageManager::resolve() falls back to the first entry, "ar", so a change of order here
// changes that fallback.
const QStringList &AppLocalizations::supportedLanguages() {
    static const QStringList codes{"ar", "de", "en", "es", "fa", "fil", "fr", "hi",
                                   "id", "pt", "ru", "th", "tr", "vi",  "zh"};
    return codes;
}

QString AppLocalizations::nativeName(const QString &code) {
    static const QHash<QString, QString> names{
        {"en", QStringLiteral("English")},   {"tr", QStringLiteral("Türkçe")},
        {"ar", QStringLiteral("العربية")},   {"fr", QStringLiteral("Français")},
        {"de", QStringLiteral("Deutsch")},   {"pt", QStringLiteral("Português")},
        {"es", QStringLiteral("Español")},   {"ru", QStringLiteral("Русский")},
        {"zh", QStringLiteral("简体中文")},  {"id", QStringLiteral("Bahasa Indonesia")},
        {"fa", QStringLiteral("فارسی")},     {"vi", QStringLiteral("Tiếng Việt")},
        {"hi", QStringLiteral("हिन्दी")},     {"th", QStringLiteral("ไทย")},
        {"fil", QStringLiteral("Filipino")},
    };
    // An unlisted code comes back unchanged, so the caller has something to show.
    return names.value(code, code);
}

bool AppLocalizations::isRightToLeft(const QString &code) {
    return code == QLatin1String("ar") || code == QLatin1String("fa");
}

AppLocalizations::AppLocalizations(QString localeName, std::unique_ptr<QTranslator> translator)
    : m_localeName(std::move(localeName)), m_translator(std::move(translator)) {}
// The move operations and the destructor are defined here because the header only forward-declares
// QTranslator, and unique_ptr needs the complete type to delete it. A moved-from object has no
// translator left, so text() must not be called on it.
AppLocalizations::AppLocalizations(AppLocalizations &&) noexcept = default;
AppLocalizations &AppLocalizations::operator=(AppLocalizations &&) noexcept = default;
AppLocalizations::~AppLocalizations() = default;

QString AppLocalizations::text(const char *key) const {
    // The null context fits tables addressed by id, where the key stands in place of the source
    // text.
    const QString translated = m_translator->translate(nullptr, key);
    return translated.isEmpty() ? QString::fromLatin1(key) : translated;
}

QString AppLocalizations::text(const char *key, const QStringList &args) const {
    return sentence(text(key), args, isRightToLeft());
}

QString AppLocalizations::labelled(const QString &label, const QString &value) const {
    return sentence(text("labelValue"), {label, value}, isRightToLeft());
}

QString AppLocalizations::plural(const char *key, qint64 n) const {
    // Qt chooses the form by an int; no count here comes near its end.
    const int count = int(std::clamp<qint64>(n, 0, std::numeric_limits<int>::max()));
    QString translated = m_translator->translate(nullptr, key, nullptr, count);
    if (translated.isEmpty()) translated = QString::fromLatin1(key);
    return translated.replace(QStringLiteral("%n"), QString::number(n));
}

QString substituteArguments(const QString &pattern, const QStringList &args) {
    QString result;
    result.reserve(pattern.size() + 16 * args.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // A '%' at the very end has no digit to read and is copied as it is.
        if (c == QLatin1Char('%') && i + 1 < pattern.size()) {
            // digitValue() gives -1 for anything but a digit, so the range test below also leaves
            // "%x", "%0" and numbers beyond the arguments in the text. Only one digit is read:
            // "%12" with the argument "A" becomes "A2".
            const int n = pattern.at(i + 1).digitValue();
            if (n >= 1 && n <= args.size()) {
                result += args.at(n - 1);
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

QString canonicalLanguageCode(const QString &code) {
    // Deprecated ISO 639 codes and their replacements (ISO 639-1 and 639-3 retirements).
    static const QHash<QString, QString> replacements{
        {"in", "id"},   {"iw", "he"},   {"ji", "yi"},   {"jw", "jv"},   {"mo", "ro"},
        {"aam", "aas"}, {"adp", "dz"},  {"aue", "ktz"}, {"ayx", "nun"}, {"bgm", "bcg"},
        {"bjd", "drl"}, {"ccq", "rki"}, {"cjr", "mom"}, {"cka", "cmr"}, {"cmk", "xch"},
        {"coy", "pij"}, {"cqu", "quh"}, {"drh", "khk"}, {"drw", "prs"}, {"gav", "dev"},
        {"gfx", "vaj"}, {"ggn", "gvr"}, {"gti", "nyc"}, {"guv", "duz"}, {"hrr", "jal"},
        {"ibi", "opa"}, {"ilw", "gal"}, {"jeg", "oyb"}, {"kgc", "tdf"}, {"kgh", "kml"},
        {"koj", "kwv"}, {"krm", "bmf"}, {"ktr", "dtp"}, {"kvs", "gdj"}, {"kwq", "yam"},
        {"kxe", "tvd"}, {"kzj", "dtp"}, {"kzt", "dtp"}, {"lii", "raq"}, {"lmm", "rmx"},
        {"meg", "cir"}, {"mst", "mry"}, {"mwj", "vaj"}, {"myt", "mry"}, {"nad", "xny"},
        {"ncp", "kdz"}, {"nnx", "ngv"}, {"nts", "pij"}, {"oun", "vaj"}, {"pcr", "adx"},
        {"pmc", "huw"}, {"pmu", "phr"}, {"ppa", "bfy"}, {"ppr", "lcq"}, {"pry", "prt"},
        {"puz", "pub"}, {"sca", "hle"}, {"skk", "oyb"}, {"tdu", "dtp"}, {"thc", "tpo"},
        {"thx", "oyb"}, {"tie", "ras"}, {"tkk", "twm"}, {"tlw", "weo"}, {"tmp", "tyj"},
        {"tne", "kak"}, {"tnf", "prs"}, {"tsf", "taj"}, {"uok", "ema"}, {"xba", "cax"},
        {"xia", "acn"}, {"xkh", "waw"}, {"xsj", "suj"}, {"ybd", "rki"}, {"yma", "lrr"},
        {"ymt", "mtm"}, {"yos", "zom"}, {"yuu", "yug"},
    };
    // Codes without a replacement pass through, supported or not: "iw" becomes "he", which
    // lookupAppLocalizations() then refuses.
    return replacements.value(code, code);
}

QString translationFile(const QString &code) {
    return QStringLiteral(":/i18n/parlorbox_%1.qm").arg(code);
}

// Takes a bare language code: "in" is accepted as "id", but "pt_BR" is refused, since only the
// QLocale overload cuts off the territory. An unsupported language throws std::invalid_argument, a
// table that cannot be loaded std::runtime_error, so callers that must go on have to catch both.
AppLocalizations lookupAppLocalizations(const QString &languageCode) {
    const QString code = canonicalLanguageCode(languageCode);
    if (!AppLocalizations::supportedLanguages().contains(code)) {
        throw std::invalid_argument(
            "AppLocalizations.delegate failed to load unsupported locale \"" +
            languageCode.toStdString() +
            "\". This is likely an issue with the localizations generation tool. Please "
            "file an issue on GitHub with a reproducible sample app and the gen-l10n "
            "configuration that was used.");
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(translationFile(code))) {
        throw std::runtime_error("the translations of \"" + code.toStdString() +
                                 "\" are missing from the application");
    }
    return AppLocalizations(code, std::move(translator));
}

AppLocalizations lookupAppLocalizations(const QLocale &locale) {
    // QLocale::name() gives "pt_BR"; only the language part counts.
    const QString name = locale.name();
    // "pt_BR" gives "pt". The C locale is named "C", which is no supported language, so it throws.
    return lookupAppLocalizations(name.section(QLatin1Char('_'), 0, 0));
}
