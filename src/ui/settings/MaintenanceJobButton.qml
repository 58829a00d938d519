import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base

// A filled accent button of the maintenance jobs: icon and one-line label, from the start.
// Disabled it keeps its place, drawn at 40 % of the accent.
AbstractButton {
    id: button

    property string glyph

    implicitHeight: 44
    leftPadding: 14
    rightPadding: 12
    hoverEnabled: true

    background: Rectangle {
        radius: 8
        color: AppTheme.status.accent
        opacity: button.enabled ? 1 : 0.4

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "white"
            opacity: button.pressed ? 0.18 : button.hovered ? 0.08 : 0
        }
    }

    contentItem: RowLayout {
        spacing: 10

        Label {
            text: button.glyph
            color: "white"
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 20
        }
        Label {
            Layout.fillWidth: true
            text: button.text
            color: "white"
            font.pixelSize: 14
            font.weight: Font.Medium
            // Narrow buttons (two a row on a handset) shrink a long label before cutting it.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
        }
    }
}
