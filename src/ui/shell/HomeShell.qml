import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Settings
import Parlorbox.Shell

// The main window of an unlocked application: the sidebar (a drawer on handsets), the top
// panel, the update banner, the selected page and the status bar.
Item {
    id: shell
    objectName: "homeShell"

    readonly property bool handset: Responsive.isHandset(width)
    readonly property bool largeSidebar: App.state.sidebarModeProvider.value === "large"
    property alias selectedIndex: shellModel.selectedIndex

    function openSettings() {
        drawer.close()
        settingsOverlay.open()
    }

    ShellModel {
        id: shellModel
        objectName: "shellModel"
        rights: App.state.isAdminProvider
        autoLock: App.state.autoLockProvider
        pin: App.state.pinProvider
        lock: App.state.appLockedProvider
        clock: App.state.clockProvider
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Sidebar {
            id: sidebar
            objectName: "sidebar"
            Layout.fillHeight: true
            visible: !shell.handset
            shellModel: shellModel
            onSettingsRequested: shell.openSettings()
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            TopPanel {
                Layout.fillWidth: true
                title: qsTrId(shellModel.titleKey)
                showMenuButton: shell.handset || !shell.largeSidebar
                onMenuRequested: {
                    if (shell.handset)
                        drawer.open()
                    else
                        App.state.sidebarExpandedProvider.toggle()
                }
            }

            UpdateBanner {
                Layout.fillWidth: true
            }
            ClockJumpBanner {
                Layout.fillWidth: true
            }

            FadeIndexedStack {
                objectName: "pageStack"
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: shellModel.selectedIndex
                pages: shellModel.allPages
            }

            StatusBar {
                Layout.fillWidth: true
            }
        }
    }

    Drawer {
        id: drawer
        objectName: "navigationDrawer"
        // Dims the page in both themes (the style lightens a dark one).
        Overlay.modal: Rectangle {
            color: AppTheme.scrim
        }
        width: drawerSidebar.width
        height: shell.height
        edge: shell.LayoutMirroring.enabled ? Qt.RightEdge : Qt.LeftEdge
        interactive: shell.handset
        background: Rectangle {
            color: AppTheme.railBackground
        }

        Sidebar {
            id: drawerSidebar
            objectName: "drawerSidebar"
            height: parent.height
            inDrawer: true
            shellModel: shellModel
            onPageChosen: drawer.close()
            onSettingsRequested: shell.openSettings()
        }
    }

    // Leaving the handset width closes a drawer left open.
    onHandsetChanged: if (!handset) drawer.close()

    SettingsOverlay {
        id: settingsOverlay
    }
}
