#pragma once

#include "providers/access_control.h"

#include <QList>
#include <QString>

// One page of the home shell. The sidebar, the handset drawer, the rule of who may open a
// page and the page stack are all made from the table of these, so adding a page is one
// row and one QML file.
struct ShellPage {
    QString id;                   // "stations"
    QString titleKey;             // message id of its title and sidebar label
    QString icon;                 // Material icon code point
    AccessRights::Feature right;  // who may open it
    // The page's QML file, "qrc:/Parlorbox/<Area>/<Page>.qml"; empty while it is not built.
    QString source;

    bool operator==(const ShellPage &) const = default;
};

// Every page, in navigation order; the first is where the shell starts and falls back to.
const QList<ShellPage> &shellPages();
