#include "app_version.h"

QString appVersionText() {
    return QStringLiteral(PARLORBOX_VERSION);
}
