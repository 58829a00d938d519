#pragma once

#include "data/enums.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <optional>

// How a kind of station is named and drawn, the same on the floor, in forms and in reports.
QString stationKindLabel(StationKind kind);
// The kind's icon, a code point of the Material icon font.
QString stationKindIcon(StationKind kind);
// The kind stored under `name`, or nothing for an unknown name.
std::optional<StationKind> stationKindFromName(const QString &name);

// The same for QML, by the kind's stored name ("playstation", "xbox", …). Stateless, so the
// engine may make its own instance.
class StationKinds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit StationKinds(QObject *parent = nullptr) : QObject(parent) {}

    // "" for an unknown name.
    Q_INVOKABLE static QString label(const QString &kind);
    // The generic devices icon for an unknown name.
    Q_INVOKABLE static QString icon(const QString &kind);
};
