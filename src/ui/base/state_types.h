#pragma once

#include "cloud/update_check.h"
#include "providers/access_control.h"
#include "providers/app_state.h"
#include "providers/settings.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>

// The state container's own types, named in QML so screens can use their enums
// (AccessRights.ReportsPage, UpdateCheck.Available, …) and tooling knows
// their properties. They are made by the container, never by QML.

struct AppStateForeign {
    Q_GADGET
    QML_FOREIGN(AppState)
    QML_NAMED_ELEMENT(AppState)
    QML_UNCREATABLE("made once per run by the application")
};

struct DatabaseStartupForeign {
    Q_GADGET
    QML_FOREIGN(DatabaseStartup)
    QML_NAMED_ELEMENT(DatabaseStartup)
    QML_UNCREATABLE("part of the application state")
};

struct AccessRightsForeign {
    Q_GADGET
    QML_FOREIGN(AccessRights)
    QML_NAMED_ELEMENT(AccessRights)
    QML_UNCREATABLE("part of the application state")
};

struct SessionRoleForeign {
    Q_GADGET
    QML_FOREIGN(SessionRole)
    QML_NAMED_ELEMENT(SessionRole)
    QML_UNCREATABLE("part of the application state")
};

struct ThemeModeSettingForeign {
    Q_GADGET
    QML_FOREIGN(ThemeModeSetting)
    QML_NAMED_ELEMENT(ThemeModeSetting)
    QML_UNCREATABLE("part of the application state")
};

struct UpdateCheckForeign {
    Q_GADGET
    QML_FOREIGN(UpdateCheck)
    QML_NAMED_ELEMENT(UpdateCheck)
    QML_UNCREATABLE("part of the application state")
};
