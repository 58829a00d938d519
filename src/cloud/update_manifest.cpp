#include "cloud/update_manifest.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>

namespace update_manifest {

namespace {

qint64 wholeNumber(QStringView piece) {
    // toLongLong() alone would also accept surrounding spaces, so " 3" would count as 3 instead of
    // 0.
    const bool digitsOnly =
        !piece.isEmpty() &&
        std::all_of(piece.begin(), piece.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digitsOnly) return 0;
    bool ok = false;
    const qint64 number = piece.toLongLong(&ok);
    return ok ? number : 0;  // too large for 64 bits is not a number we can compare
}

// A text member that may be missing (or null); nullopt inside means absent, an empty outer
// optional means the member has another type.
std::optional<std::optional<QString>> optionalText(const QJsonObject &object, QLatin1String key) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) return std::optional<QString>();
    if (!value.isString()) return std::nullopt;
    return std::optional<QString>(value.toString());
}

bool isUtf8(const QByteArray &body) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Decoding happens only when the result is converted to a QString; without this unused text,
    // hasError() would have nothing to report.
    [[maybe_unused]] const QString text = decoder(body);
    return !decoder.hasError();
}

}  // namespace

QList<qint64> _parts(QStringView version) {
    // With no suffix this is end(), so the whole text is split; an empty text still gives one
    // part, 0.
    const auto suffix = std::find_if(version.begin(), version.end(),
                                     [](QChar c) { return c == u'-' || c == u'+'; });
    const QStringView numbers = version.first(suffix - version.begin());
    QList<qint64> parts;
    for (const QStringView piece : numbers.split(u'.')) parts.append(wholeNumber(piece));
    return parts;
}

bool _isNewer(QStringView remote, QStringView local) {
    const QList<qint64> a = _parts(remote);
    const QList<qint64> b = _parts(local);
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const qint64 x = i < a.size() ? a[i] : 0;
        const qint64 y = i < b.size() ? b[i] : 0;
        // The first difference decides: 1.10.0 against 1.9.9 stops at i = 1 with 10 > 9, and the
        // last position is not compared.
        if (x != y) return x > y;
    }
    return false;
}

bool hasBidiControl(QStringView text) {
    const auto isControl = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E ||
               u == 0x200F || u == 0x061C;
    };
    if (std::any_of(text.begin(), text.end(), isControl)) return true;
    // The browser shows percent-encoded UTF-8 decoded, so the encoded form counts too.
    if (!text.contains(u'%')) return false;
    const QString decoded = QUrl::fromPercentEncoding(text.toUtf8());
    return std::any_of(decoded.begin(), decoded.end(), isControl);
}

bool isSafeDownload(const QString &address) {
    if (hasBidiControl(address)) return false;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) return false;
    if (url.scheme() == u"https") return true;
    if (url.scheme() == u"http") {
        const QHostAddress host(url.host());
        return !host.isNull() && host.isLoopback();
    }
    return false;
}

std::optional<UpdateInfo> read(const QByteArray &body, QStringView currentVersion) {
    if (!isUtf8(body)) return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject manifest = document.object();

    const auto version = optionalText(manifest, QLatin1String("version"));
    if (!version) return std::nullopt;
    std::optional<QString> linux;
    if (const QJsonValue downloads = manifest.value(QLatin1String("downloads"));
        downloads.isObject()) {
        const auto address = optionalText(downloads.toObject(), QLatin1String("linux"));
        // An address of the wrong type ends the read here; a missing one leaves linux empty for
        // the presence check below.
        if (!address) return std::nullopt;
        linux = *address;
    }

    if (!*version || !linux) return std::nullopt;
    if (!_isNewer(**version, currentVersion)) return std::nullopt;
    if (!isSafeDownload(*linux)) return std::nullopt;
    const QJsonValue mandatory = manifest.value(QLatin1String("mandatory"));
    return UpdateInfo{**version, *linux, mandatory.isBool() && mandatory.toBool()};
}

}  // namespace update_manifest
