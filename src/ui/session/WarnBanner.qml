import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base

// A warning in a tinted box: an icon and a text in one colour.
Rectangle {
    id: banner

    property color tint: AppTheme.status.danger
    property string text

    implicitHeight: row.implicitHeight + 20
    radius: 8
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.12)
    border.width: 1
    border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.4)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        Label {
            Layout.alignment: Qt.AlignTop
            text: "\ue002"  // warning
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 20
            color: banner.tint
        }
        Label {
            Layout.fillWidth: true
            text: banner.text
            wrapMode: Text.Wrap
            color: banner.tint
            font.pixelSize: 13
        }
    }
}
