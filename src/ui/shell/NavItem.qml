import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Shell

// One entry of the classic sidebar: a 54-wide icon column and a label that fades with the
// sidebar's width.
Item {
    id: item

    property string icon
    property string label
    property bool selected: false
    property bool expanded: false
    property bool enabledEntry: true
    readonly property int iconColumnWidth: 54

    signal tapped

    implicitHeight: 40
    implicitWidth: iconColumnWidth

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

    Text {
        id: glyph
        x: item.LayoutMirroring.enabled ? item.width - item.iconColumnWidth : 0
        width: item.iconColumnWidth
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: item.icon
        font.family: AppTheme.iconFontFamily
        font.pixelSize: 20
        color: item.selected ? "#2DD4BF" : (item.enabledEntry ? "white" : Qt.rgba(1, 1, 1, 0.5))
    }

    Text {
        anchors.left: parent.left
        anchors.leftMargin: item.iconColumnWidth
        anchors.right: parent.right
        anchors.rightMargin: 8
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        text: item.label
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 13
        font.weight: item.selected ? Font.DemiBold : Font.Medium
        color: item.selected ? "white" : "#D4D4D8"
        opacity: item.expanded ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation {
                duration: 150
            }
        }
    }

    HoverHandler {
        id: hover
    }

    TapHandler {
        enabled: item.enabledEntry
        onTapped: item.tapped()
    }

    // The label of a collapsed entry, beside its icon on the page's side of the rail; the
    // style's own place, above the entry, lay over the page's first figures.
    ToolTip {
        objectName: "navTooltip"
        visible: !item.expanded && hover.hovered
        text: item.label
        delay: 400
        x: item.LayoutMirroring.enabled ? -implicitWidth - 8 : item.width + 8
        y: Math.round((item.height - implicitHeight) / 2)
    }
}
