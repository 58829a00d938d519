import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Lock
import Parlorbox.Shell
import Parlorbox.App

// Messages from outside any screen (a session that ended while nobody looked): a strip at
// the bottom of the window for eight seconds, or until closed. What a restore at start-up
// found stays until closed.
Item {
    id: host

    property string message: ""

    function showMessage(body, untilClosed) {
        host.message = body
        strip.visible = true
        if (untilClosed)
            hideTimer.stop()
        else
            hideTimer.restart()
    }

    Component.onCompleted: {
        const restored = App.state.databaseStartupProvider.restoredMessage
        if (restored.length > 0)
            host.showMessage(restored, true)
    }

    // The monitor runs from C++ once the database is ready; this only shows what it says.
    Connections {
        target: App.state.sessionEndAlertsProvider
        function onInAppMessage(body) {
            host.showMessage(body)
        }
    }

    Timer {
        id: hideTimer
        interval: 8000
        onTriggered: strip.visible = false
    }

    Rectangle {
        id: strip
        objectName: "inAppMessage"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 42
        width: Math.min(parent.width - 32, 560)
        height: row.implicitHeight + 20
        radius: 8
        color: AppTheme.dark ? "#F4F4F5" : "#27272A"

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 4
            spacing: 8

            Label {
                objectName: "inAppMessageText"
                Layout.fillWidth: true
                text: host.message
                wrapMode: Text.Wrap
                color: AppTheme.dark ? "#18181B" : "#FFFFFF"
                font.pixelSize: 14
            }
            ToolButton {
                objectName: "inAppMessageClose"
                text: "\ue5cd"  // close
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 20
                Material.foreground: AppTheme.dark ? "#18181B" : "#FFFFFF"
                onClicked: strip.visible = false
            }
        }
    }
}
