/*
 * Turns a station kind into a translated label or an icon glyph. The QML methods first parse the
 * stored name into the enum and then use the same functions as C++ callers, so both sides show the
 * same thing.
 */
#include "ui/common/station_kind_ui.h"

QString stationKindLabel(StationKind kind) {
    // The label is looked up on each call, so a caller that keeps the text must ask again after a
    // language change.
    switch (kind) {
        case StationKind::playstation:
            return qtTrId("kindPlaystation");
        case StationKind::xbox:
            return qtTrId("kindXbox");
        case StationKind::nintendo:
            return qtTrId("kindNintendo");
        case StationKind::billiards:
            return qtTrId("kindBilliards");
        case StationKind::other:
            return qtTrId("kindOther");
    }
    return {};
}

QString stationKindIcon(StationKind kind) {
    switch (kind) {
        case StationKind::playstation:
            return QStringLiteral("\uea28");  // sports_esports
        case StationKind::xbox:
            return QStringLiteral("\ue338");  // videogame_asset
        case StationKind::nintendo:
            return QStringLiteral("\ue30f");  // gamepad
        case StationKind::billiards:
            return QStringLiteral("\ue3a2");  // blur_circular
        case StationKind::other:
            break;
    }
    return QStringLiteral("\ue337");  // devices_other
}

std::optional<StationKind> stationKindFromName(const QString &name) {
    const auto &names = EnumNames<StationKind>::names;
    // The index is cast straight to the enum, so the names must stand in the order of enumerators
    // counting up from 0. Matching is exact, including case.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == QLatin1String(names[i].data(), qsizetype(names[i].size())))
            return StationKind(i);
    }
    return std::nullopt;
}

QString StationKinds::label(const QString &kind) {
    const auto parsed = stationKindFromName(kind);
    return parsed ? stationKindLabel(*parsed) : QString();
}

QString StationKinds::icon(const QString &kind) {
    return stationKindIcon(stationKindFromName(kind).value_or(StationKind::other));
}
