import QtQuick
import QtQuick.Controls
import Parlorbox.Base

// A member's round avatar: the name's first letter in white on the member's colour.
Rectangle {
    property string initial
    property int size: 32

    width: size
    height: size
    radius: size / 2

    Label {
        anchors.centerIn: parent
        text: parent.initial
        color: "#FFFFFF"
        font.pixelSize: Math.round(parent.size * 0.42)
        font.weight: Font.DemiBold
    }
}
