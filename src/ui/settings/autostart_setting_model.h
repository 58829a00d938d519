#pragma once

#include "util/autostart.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

// The General group's "Start with the computer" and "Fill the whole screen" switches over the
// desktop's autostart entry, which is read again whenever the group is shown.
class AutostartSettingModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(bool fullScreen READ fullScreen WRITE setFullScreen NOTIFY changed)
public:
    // The entry runs the program running now.
    explicit AutostartSettingModel(QObject *parent = nullptr);
    AutostartSettingModel(const QString &program, QObject *parent);

    bool enabled() const { return m_autostart.enabled(); }
    bool fullScreen() const { return m_autostart.fullScreen(); }
    // A failure to write is reported and leaves the switches as the entry is.
    void setEnabled(bool enabled);
    void setFullScreen(bool fullScreen);

signals:
    void changed();

private:
    void write(bool enabled, bool fullScreen);

    Autostart m_autostart;
};
