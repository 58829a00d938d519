import QtQuick
import Parlorbox.Base
import Parlorbox.Common

// Shows its children clipped to a rounded rectangle with smooth corners. The software
// renderer (headless runs) cannot draw the shaped layer; there it clips to the rectangle.
Item {
    id: clipper

    property real radius: 0
    default property alias content: inner.data
    // The item children go in, for content made at run time.
    readonly property Item container: inner

    Item {
        id: inner

        readonly property bool shaped: GraphicsInfo.api !== GraphicsInfo.Software

        anchors.fill: parent
        clip: !shaped
        layer.enabled: shaped && clipper.radius > 0
        layer.effect: RoundedClipEffect {
            radius: clipper.radius
        }
    }
}
