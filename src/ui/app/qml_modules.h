#pragma once

#include <QtQml/qqmlextensionplugin.h>

// Every screen area's QML module, linked statically. Include this in exactly one source
// file of a program that shows the whole application.
Q_IMPORT_QML_PLUGIN(ParlorboxBasePlugin)
Q_IMPORT_QML_PLUGIN(ParlorboxCommonPlugin)
Q_IMPORT_QML_PLUGIN(ParlorboxReceiptsPlugin)
Q_IMPORT_QML_PLUGIN(ParlorboxLockPlugin)
Q_IMPORT_QML_PLUGIN(ParlorboxSettingsPlugin)
Q_IMPORT_QML_PLUGIN(ParlorboxShellPlugin)
Q_IMPORT_QML_PLUGIN(ParlorboxSessionPlugin)
Q_IMPORT_QML_PLUGIN(ParlorboxStationsPlugin)
Q_IMPORT_QML_PLUGIN(ParlorboxCampaignsPlugin)
Q_IMPORT_QML_PLUGIN(ParlorboxMembersPlugin)
Q_IMPORT_QML_PLUGIN(ParlorboxMenuPlugin)
Q_IMPORT_QML_PLUGIN(ParlorboxReportsPlugin)
Q_IMPORT_QML_PLUGIN(ParlorboxTransactionsPlugin)
Q_IMPORT_QML_PLUGIN(ParlorboxLogsPlugin)
Q_IMPORT_QML_PLUGIN(ParlorboxAppPlugin)
