/*
 * Passes two switches through to the autostart entry without keeping a copy of their state. Both
 * setters end in write, which saves the two values together and emits changed whatever the
 * outcome.
 */
#include "ui/settings/autostart_setting_model.h"

#include "util/error_report.h"

#include <QCoreApplication>

AutostartSettingModel::AutostartSettingModel(QObject *parent)
    : AutostartSettingModel(QCoreApplication::applicationFilePath(), parent) {}

AutostartSettingModel::AutostartSettingModel(const QString &program, QObject *parent)
    : QObject(parent), m_autostart(program) {}

void AutostartSettingModel::setEnabled(bool enabled) {
    // Switching off clears full screen as well; switching on carries over what the entry says now.
    write(enabled, enabled && fullScreen());
}

void AutostartSettingModel::setFullScreen(bool fullScreen) {
    // The write below passes true, so without this check the full-screen switch would turn
    // autostart on.
    if (!enabled()) return;
    write(true, fullScreen);
}

void AutostartSettingModel::write(bool enabled, bool fullScreen) {
    if (!m_autostart.setEnabled(enabled, fullScreen)) {
        reportError(QStringLiteral("settings"),
                    QStringLiteral("could not write %1").arg(Autostart::entryPath()));
    }
    // Also after a failure: the switches go back to what the entry says.
    emit changed();
}
