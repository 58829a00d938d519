import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base

// Why the last write of a dialog or sheet failed, inside it, above its buttons: an error
// icon and the sentence, in a box tinted with the danger colour. Hidden while there is none.
Rectangle {
    id: note

    property string text

    visible: text !== ""
    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 20
    radius: 8
    color: Qt.rgba(AppTheme.status.danger.r, AppTheme.status.danger.g, AppTheme.status.danger.b,
                   AppTheme.dark ? 0.2 : 0.1)
    border.width: 1
    border.color: Qt.rgba(AppTheme.status.danger.r, AppTheme.status.danger.g,
                          AppTheme.status.danger.b, 0.45)

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        Label {
            Layout.alignment: Qt.AlignTop
            text: "\ue000"  // error
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 20
            color: AppTheme.status.danger
        }
        Label {
            Layout.fillWidth: true
            text: note.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            color: AppTheme.onSurface
            font.pixelSize: 13
        }
    }
}
