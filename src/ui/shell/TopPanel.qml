import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Shell

// The bar above the page: menu button, page title, cashier chip, theme and lock buttons.
Rectangle {
    id: panel

    property string title
    property bool showMenuButton: true

    signal menuRequested

    implicitHeight: 46
    color: AppTheme.topPanelBackground

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: AppTheme.outline
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 8
        spacing: 6

        AppMenuButton {
            objectName: "menuButton"
            visible: panel.showMenuButton
            onClicked: panel.menuRequested()
        }
        Item {
            visible: !panel.showMenuButton
            Layout.preferredWidth: 8
        }

        Label {
            objectName: "pageTitle"
            Layout.fillWidth: true
            text: panel.title
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: AppTheme.onSurface
        }

        CashierChip {
            objectName: "cashierChip"
        }

        IconButton {
            objectName: "themeButton"
            readonly property bool dark: AppTheme.dark
            glyph: dark ? "\ue518" : "\ue51c"  // light_mode / dark_mode
            tooltip: dark ? qsTrId("themeLight") : qsTrId("themeDark")
            onClicked: App.state.themeModeProvider.toggle()
        }

        IconButton {
            objectName: "lockButton"
            visible: App.state.isAdminProvider.canLock
            glyph: "\ue897"  // lock
            tooltip: qsTrId("lockNow")
            onClicked: App.state.appLockedProvider.lock()
        }
    }
}
