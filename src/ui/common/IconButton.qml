import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Parlorbox.Base
import Parlorbox.Common

// A round tool button showing one Material icon, with an optional tooltip.
ToolButton {
    id: button

    property string glyph
    property string tooltip
    property color iconColor: AppTheme.onSurface
    property int iconSize: 20

    implicitWidth: 36
    implicitHeight: 36
    padding: 0
    text: glyph
    font.family: AppTheme.iconFontFamily
    font.pixelSize: iconSize
    Material.foreground: iconColor

    ToolTip.visible: tooltip.length > 0 && hovered
    ToolTip.text: tooltip
    ToolTip.delay: 500
}
