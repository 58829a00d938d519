import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common

// A category's name, a badge with its number of shown products and a rule to the line's end.
RowLayout {
    id: header

    property string title
    property int count

    spacing: 8

    Label {
        text: header.title
        color: AppTheme.onSurface
        font.pixelSize: 15
        font.weight: Font.DemiBold
        elide: Text.ElideRight
        Layout.maximumWidth: header.width * 0.7
    }
    Rectangle {
        implicitWidth: Math.max(22, countLabel.implicitWidth + 12)
        implicitHeight: 20
        radius: 10
        color: AppTheme.status.subtleFill

        Label {
            id: countLabel

            objectName: "sectionCount"
            anchors.centerIn: parent
            text: header.count
            color: AppTheme.status.mutedText
            font: AppTheme.mono(Qt.font({ "pixelSize": 12, "weight": Font.DemiBold }))
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: AppTheme.outlineVariant
    }
}
