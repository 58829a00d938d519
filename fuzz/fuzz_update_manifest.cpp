// The release manifest comes from the network: whatever it holds, reading it must not crash,
// and what it offers must be a newer version with an address that is safe to open.

#include "fuzz_check.h"

#include "cloud/update_manifest.h"

#include <QByteArray>
#include <QUrl>

#include <cstddef>
#include <cstdint>

namespace {

const QString currentVersion = QStringLiteral("1.4.2");

// Whether `text` holds a character that reorders the text around it, written out here apart
// from the reader's own test.
bool reorders(const QString &text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E ||
            u == 0x200F || u == 0x061C)
            return true;
    }
    return false;
}

// The order of versions is a strict order, whatever the texts.
void checkOrder(QStringView a, QStringView b) {
    require(!update_manifest::_isNewer(a, a), "a version is never newer than itself");
    require(!(update_manifest::_isNewer(a, b) && update_manifest::_isNewer(b, a)),
            "two versions are never each newer than the other");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));

    if (const auto update = update_manifest::read(body, currentVersion)) {
        require(update_manifest::_isNewer(update->version, currentVersion),
                "an offered update is newer", update->version);
        const QUrl url(update->linux);
        require(url.scheme() == u"https" || url.scheme() == u"http",
                "an offered address is a web address", update->linux);
        require(!url.host().isEmpty(), "an offered address names a host", update->linux);
        require(update_manifest::isSafeDownload(update->linux), "an offered address is safe",
                update->linux);
        require(!reorders(update->linux) &&
                    !reorders(QUrl::fromPercentEncoding(update->linux.toUtf8())),
                "an offered address holds no bidi control", update->linux);
    }

    // The same bytes as two version texts, split at the first line break.
    const QString text = QString::fromUtf8(body);
    const qsizetype split = text.indexOf(u'\n');
    const QStringView a = split < 0 ? QStringView(text) : QStringView(text).first(split);
    const QStringView b =
        split < 0 ? QStringView(currentVersion) : QStringView(text).sliced(split + 1);
    checkOrder(a, b);
    update_manifest::isSafeDownload(text);
    return 0;
}
