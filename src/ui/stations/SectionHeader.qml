import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common

// A section's title and a small badge with its number of cards.
Row {
    property string label
    property int count

    spacing: 8

    Label {
        anchors.verticalCenter: parent.verticalCenter
        text: parent.label
        color: AppTheme.onSurface
        font.pixelSize: 15
        font.weight: Font.DemiBold
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(22, countLabel.implicitWidth + 12)
        height: 20
        radius: 10
        color: AppTheme.status.subtleFill

        Label {
            id: countLabel

            objectName: "sectionCount"
            anchors.centerIn: parent
            text: parent.parent.count
            color: AppTheme.status.mutedText
            font: AppTheme.mono(Qt.font({ "pixelSize": 12, "weight": Font.DemiBold }))
        }
    }
}
