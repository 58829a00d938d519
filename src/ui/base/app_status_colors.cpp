#include "ui/base/app_status_colors.h"

#include <QVariant>

AppStatusColors AppStatusColors::light() {
    return {
        .accent = QColor(0x0E8276),
        .strongText = QColor(0x18181B),
        .mutedText = QColor(0x5B6270),
        .success = QColor(0x166534),
        .warning = QColor(0x92400E),
        .danger = QColor(0xB91C1C),
        .paused = QColor(0x4F46E5),
        .progressLow = QColor(0x16A34A),
        .progressMid = QColor(0x34D058),
        .progressHigh = QColor(0xF59E0B),
        .track = QColor(0xF7F7F8),
        .subtleFill = QColor(0xF4F4F5),
        .border = QColor(0xEFEFF1),
    };
}

AppStatusColors AppStatusColors::dark() {
    return {
        .accent = QColor(0x0E8276),
        .strongText = QColor(0xF4F4F5),
        .mutedText = QColor(0xBDBDC6),
        .success = QColor(0x4ADE80),
        .warning = QColor(0xFBBF24),
        .danger = QColor(0xFCA5A5),
        .paused = QColor(0x818CF8),
        .progressLow = QColor(0x16A34A),
        .progressMid = QColor(0x22C55E),
        .progressHigh = QColor(0xF59E0B),
        .track = QColor(0x27272A),
        .subtleFill = QColor(0x47474F),
        .border = QColor(0x333338),
    };
}

namespace {

QColor blend(const QColor &a, const QColor &b, double t) {
    // Linear mix: red 217 in the light warning and 251 in the dark one give 234 at t = 0.5. t is
    // not clamped, so callers keep it within 0 to 1.
    const auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()),
                            mix(a.blueF(), b.blueF()), mix(a.alphaF(), b.alphaF()));
}

}  // namespace

AppStatusColors AppStatusColors::lerp(const AppStatusColors &other, double t) const {
    return {
        .accent = blend(accent, other.accent, t),
        .strongText = blend(strongText, other.strongText, t),
        .mutedText = blend(mutedText, other.mutedText, t),
        .success = blend(success, other.success, t),
        .warning = blend(warning, other.warning, t),
        .danger = blend(danger, other.danger, t),
        .paused = blend(paused, other.paused, t),
        .progressLow = blend(progressLow, other.progressLow, t),
        .progressMid = blend(progressMid, other.progressMid, t),
        .progressHigh = blend(progressHigh, other.progressHigh, t),
        .track = blend(track, other.track, t),
        .subtleFill = blend(subtleFill, other.subtleFill, t),
        .border = blend(border, other.border, t),
    };
}

AppStatusColors AppStatusColors::lerp(const QVariant &other, double t) const {
    // canConvert() alone would also accept other types that can be converted; comparing the meta
    // type admits just this one. An empty QVariant fails as well and returns this set unchanged.
    if (!other.canConvert<AppStatusColors>() ||
        other.metaType() != QMetaType::fromType<AppStatusColors>())
        return *this;
    return lerp(other.value<AppStatusColors>(), t);
}
