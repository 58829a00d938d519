/*
 * Wraps the version text compiled into the build and derives the displayed product line from it.
 */
#include "cloud/app_version.h"

QString appVersionText() {
    return QStringLiteral(PARLORBOX_VERSION);
}

QString appProductLine() {
    return QStringLiteral("Parlorbox \u00B7 v%1").arg(appVersionText());
}
