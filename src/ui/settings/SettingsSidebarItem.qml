import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base

// One group in the overlay's sidebar (or its tab strip): icon and label, tinted when chosen.
AbstractButton {
    id: item

    property string glyph
    property string label
    property bool selected: false

    // A name longer than the sidebar allows takes a second line.
    implicitHeight: Math.max(42, content.implicitHeight + topPadding + bottomPadding)
    implicitWidth: content.implicitWidth + leftPadding + rightPadding
    leftPadding: 12
    rightPadding: 12
    topPadding: 6
    bottomPadding: 6
    hoverEnabled: true

    background: Rectangle {
        radius: 8
        color: item.selected ? Qt.rgba(AppTheme.status.accent.r, AppTheme.status.accent.g,
                                       AppTheme.status.accent.b, 0.14)
               : item.hovered ? AppTheme.status.subtleFill : "transparent"
    }

    contentItem: RowLayout {
        id: content

        spacing: 12

        Label {
            text: item.glyph
            color: item.selected ? AppTheme.accentText : AppTheme.secondaryText
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 20
        }
        Label {
            objectName: "settingsGroupLabel"
            Layout.fillWidth: true
            text: item.label
            color: item.selected ? AppTheme.accentText : AppTheme.onSurface
            font.pixelSize: 14
            font.weight: item.selected ? Font.DemiBold : Font.Normal
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
