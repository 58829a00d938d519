import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base

// The pill that tells a session is running.
Rectangle {
    readonly property color tint: AppTheme.status.success

    implicitWidth: row.implicitWidth + 16
    implicitHeight: 22
    radius: height / 2
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.14)

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 6

        Rectangle {
            implicitWidth: 6
            implicitHeight: 6
            radius: 3
            color: parent.parent.tint
        }
        Label {
            text: App.upper(qsTrId("statusRunning"))
            font.pixelSize: 11
            font.weight: Font.DemiBold
            font.letterSpacing: 0.6
            color: parent.parent.tint
        }
    }
}
