import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Shell

// One tile of the large sidebar: the icon above a short label.
Item {
    id: item

    property string icon
    property string label
    property bool selected: false
    property bool enabledEntry: true

    signal tapped

    implicitHeight: 62
    implicitWidth: 84

    Rectangle {
        anchors.fill: parent
        color: item.selected || (hover.hovered && item.enabledEntry) ? Qt.rgba(1, 1, 1, 0.10)
                                                                     : "transparent"
    }

    Rectangle {
        visible: item.selected
        anchors.left: parent.left
        width: 2
        height: parent.height
        color: "#2DD4BF"
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 8
        spacing: 4

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: item.icon
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 26
            color: item.selected ? "#2DD4BF"
                                 : (item.enabledEntry ? "white" : Qt.rgba(1, 1, 1, 0.5))
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: item.label
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 11
            font.weight: item.selected ? Font.DemiBold : Font.Medium
            color: item.selected ? "white" : "#D4D4D8"
        }
    }

    HoverHandler {
        id: hover
    }

    TapHandler {
        enabled: item.enabledEntry
        onTapped: item.tapped()
    }
}
