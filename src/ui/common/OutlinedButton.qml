import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Parlorbox.Base

// A secondary action: accent text inside a thin rounded outline.
Button {
    flat: true
    // The accent is too dark to read on the dark theme's surfaces.
    Material.foreground: AppTheme.accentText
    background: Rectangle {
        implicitHeight: 36
        radius: 8
        color: parent.hovered ? AppTheme.status.subtleFill : "transparent"
        border.width: 1
        border.color: AppTheme.controlBorder
    }
}
