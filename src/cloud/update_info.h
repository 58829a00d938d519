#pragma once

#include <QString>

// A newer release named by the download server's manifest.
struct UpdateInfo {
    // As the manifest gives it, suffixes included.
    QString version;
    // The download address of the Linux build: always an https address (or http on a
    // loopback address), so opening it can only ever reach a web page.
    QString linux;
    // Only when the manifest says the JSON value true.
    bool mandatory = false;
    bool operator==(const UpdateInfo &) const = default;
};
