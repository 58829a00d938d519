import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base

// The computer's clock jumped and the sessions were kept to the time really played: a strip
// under the top panel saying so, once, until the counter closes it; no space otherwise.
Rectangle {
    id: banner
    objectName: "clockJumpBanner"

    // None before the floor services start.
    readonly property var watch: App.state.clockWatchProvider

    visible: watch !== null && watch.notice !== ""
    implicitHeight: visible ? row.implicitHeight + 12 : 0
    color: Qt.rgba(AppTheme.status.warning.r, AppTheme.status.warning.g, AppTheme.status.warning.b,
                   AppTheme.dark ? 0.22 : 0.14)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 10

        Text {
            text: "\ue192"  // schedule
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 20
            color: AppTheme.onSurface
        }
        Label {
            objectName: "clockJumpNotice"
            Layout.fillWidth: true
            text: banner.watch ? banner.watch.notice : ""
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            color: AppTheme.onSurface
        }
        ToolButton {
            objectName: "clockJumpDismiss"
            text: "\ue5cd"  // close
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 20
            onClicked: banner.watch.dismiss()
        }
    }
}
