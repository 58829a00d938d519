import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Shell

// The dark navigation rail: classic (collapsed or expanded) or large; always expanded in
// the handset drawer.
Rectangle {
    id: sidebar

    property ShellModel shellModel
    property bool inDrawer: false
    readonly property bool large: !inDrawer && App.state.sidebarModeProvider.value === "large"
    readonly property bool expanded: inDrawer || App.state.sidebarExpandedProvider.value
    readonly property bool isAdmin: App.state.isAdminProvider.isAdmin
    readonly property bool canLock: App.state.isAdminProvider.canLock

    signal pageChosen(int index)
    signal settingsRequested

    implicitWidth: large ? 84 : (expanded ? 224 : 56)
    width: implicitWidth
    color: AppTheme.railBackground
    clip: true

    Behavior on implicitWidth {
        enabled: !sidebar.inDrawer
        NumberAnimation {
            duration: 200
            easing.type: Easing.OutCubic
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.preferredHeight: 12
        }

        Repeater {
            model: sidebar.shellModel ? sidebar.shellModel.pages : []

            delegate: Loader {
                id: entry
                required property var modelData
                Layout.fillWidth: true
                sourceComponent: sidebar.large ? largeEntry : classicEntry

                Component {
                    id: classicEntry
                    NavItem {
                        objectName: "nav_" + entry.modelData.titleKey
                        icon: entry.modelData.icon
                        label: qsTrId(entry.modelData.titleKey)
                        selected: sidebar.shellModel.selectedIndex === entry.modelData.index
                        expanded: sidebar.expanded
                        onTapped: {
                            sidebar.shellModel.selectedIndex = entry.modelData.index
                            sidebar.pageChosen(entry.modelData.index)
                        }
                    }
                }
                Component {
                    id: largeEntry
                    LargeNavItem {
                        objectName: "nav_" + entry.modelData.titleKey
                        icon: entry.modelData.icon
                        label: qsTrId(entry.modelData.titleKey)
                        selected: sidebar.shellModel.selectedIndex === entry.modelData.index
                        onTapped: {
                            sidebar.shellModel.selectedIndex = entry.modelData.index
                            sidebar.pageChosen(entry.modelData.index)
                        }
                    }
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Qt.rgba(1, 1, 1, 0.10)
        }

        Loader {
            Layout.fillWidth: true
            active: sidebar.isAdmin
            visible: active
            sourceComponent: sidebar.large ? largeSettings : classicSettings

            Component {
                id: classicSettings
                NavItem {
                    objectName: "nav_navSettings"
                    icon: "\ue8b8"  // settings
                    label: qsTrId("navSettings")
                    expanded: sidebar.expanded
                    onTapped: sidebar.settingsRequested()
                }
            }
            Component {
                id: largeSettings
                LargeNavItem {
                    objectName: "nav_navSettings"
                    icon: "\ue8b8"
                    label: qsTrId("navSettings")
                    onTapped: sidebar.settingsRequested()
                }
            }
        }

        Loader {
            Layout.fillWidth: true
            active: sidebar.canLock
            visible: active
            sourceComponent: sidebar.large ? largeLogout : classicLogout

            Component {
                id: classicLogout
                NavItem {
                    objectName: "nav_navLogout"
                    icon: "\ue9ba"  // logout
                    label: qsTrId("navLogout")
                    expanded: sidebar.expanded
                    onTapped: App.state.appLockedProvider.lock()
                }
            }
            Component {
                id: largeLogout
                LargeNavItem {
                    objectName: "nav_navLogout"
                    icon: "\ue9ba"
                    label: qsTrId("navLogout")
                    onTapped: App.state.appLockedProvider.lock()
                }
            }
        }

        Item {
            Layout.preferredHeight: 8
        }
    }
}
