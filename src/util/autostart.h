#pragma once

#include <QString>

// The desktop's autostart entry for this program (XDG autostart: a desktop entry in
// ~/.config/autostart), so that the counter comes back by itself after the machine starts.
// The file itself is the setting: there is nothing else to keep in step with it.
class Autostart {
public:
    // `program` is what the entry runs: the running binary's absolute path.
    explicit Autostart(QString program);

    // <config>/autostart/app.parlorbox.parlorbox.desktop
    static QString entryPath();

    bool enabled() const;
    // Whether the entry starts the program filling the screen.
    bool fullScreen() const;

    // Writes or removes the entry; false, with nothing changed, when the folder or the file
    // cannot be written.
    bool setEnabled(bool enabled, bool fullScreen) const;

    // The entry's text for `program`, quoted as desktop entries want it.
    static QByteArray entryText(const QString &program, bool fullScreen);

private:
    QString m_program;
};
