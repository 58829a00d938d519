import QtQuick
import Parlorbox.Base
import Parlorbox.Common

// Enlarges its one child (a card) to 103 % while the mouse is over it. Touch does not hover,
// so only the mouse triggers it.
Item {
    id: zoom

    default property Item child
    readonly property bool hovered: hover.hovered

    implicitWidth: child ? child.implicitWidth : 0
    implicitHeight: child ? child.implicitHeight : 0

    onChildChanged: {
        if (!child)
            return
        child.parent = frame
        child.anchors.fill = frame
    }

    Item {
        id: frame

        objectName: "hoverZoomFrame"
        anchors.fill: parent
        scale: hover.hovered ? 1.03 : 1.0

        Behavior on scale {
            NumberAnimation {
                duration: 140
                easing.type: Easing.OutCubic
            }
        }
    }

    HoverHandler {
        id: hover
        acceptedDevices: PointerDevice.Mouse
    }
}
