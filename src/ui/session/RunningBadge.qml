import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base

// The pill that tells a session is running, paused, or past its booked time.
Rectangle {
    property bool paused: false
    property bool timeUp: false
    readonly property color tint: paused ? AppTheme.status.paused
                                         : timeUp ? AppTheme.status.danger : AppTheme.status.success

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
            objectName: "sessionStateBadge"
            text: App.upper(parent.parent.paused ? qsTrId("statusPaused")
                                                 : parent.parent.timeUp ? qsTrId("statusTimeUp")
                                                                        : qsTrId("statusRunning"))
            font.pixelSize: 11
            font.weight: Font.DemiBold
            font.letterSpacing: 0.6
            color: parent.parent.tint
        }
    }
}
