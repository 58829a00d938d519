import QtQuick
import QtQuick.Controls
import Parlorbox.Base

// A warning at the top of the maintenance group, where whoever opens it reads it first; shown
// while it has a text.
Rectangle {
    id: warning

    property string text
    // The object name of the label, for tests and accessibility.
    property string textName

    visible: text.length > 0
    height: warningRow.implicitHeight + 20
    radius: 8
    color: Qt.rgba(AppTheme.status.warning.r, AppTheme.status.warning.g,
                   AppTheme.status.warning.b, 0.14)
    border.color: AppTheme.status.warning

    Row {
        id: warningRow

        anchors.verticalCenter: parent.verticalCenter
        x: 12
        width: parent.width - 24
        spacing: 10

        Label {
            anchors.top: parent.top
            text: "\ue002"  // warning
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 20
            color: AppTheme.status.warning
        }
        Label {
            objectName: warning.textName
            width: warningRow.width - 30
            text: warning.text
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: AppTheme.onSurface
        }
    }
}
