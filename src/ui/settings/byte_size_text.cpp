#include "ui/settings/byte_size_text.h"

#include <QtMath>

QString byteSizeText(qint64 bytes) {
    constexpr qint64 kib = 1024;
    constexpr qint64 mib = kib * kib;
    if (bytes < kib) return QString::number(bytes) + QStringLiteral(" B");
    // 1536 gives "2 KB", and 1048575 still gives "1024 KB" because the limit is tested on the
    // unrounded count.
    if (bytes < mib) return QString::number(qRound64(double(bytes) / kib)) + QStringLiteral(" KB");
    return QString::number(double(bytes) / mib, 'f', 1) + QStringLiteral(" MB");
}

QString diskSpaceText(qint64 bytes) {
    constexpr qint64 gib = qint64(1) << 30;
    if (bytes < gib) return byteSizeText(bytes);
    return QString::number(double(bytes) / gib, 'f', 1) + QStringLiteral(" GB");
}
