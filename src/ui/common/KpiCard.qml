import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common

// A figure card: a small muted label above the value in large bold tabular figures, with the
// icon drawn large and faint in the card's colour, cut off at the lower right corner.
Item {
    id: card

    property string label
    // Already formatted (money, a count, a duration).
    property string value
    property string icon
    property color color: AppTheme.status.accent
    // Transparent means the ordinary text colour.
    property color valueColor: "transparent"

    implicitWidth: 200
    implicitHeight: column.implicitHeight + 2 * column.anchors.margins

    SoftShadow {
        objectName: "kpiCardShadow"
        anchors.fill: body
        visible: !AppTheme.dark
        radius: body.radius
        color: Qt.rgba(0, 0, 0, 0.05)
        blur: 8
        offsetY: 2
    }

    Rectangle {
        id: body

        anchors.fill: parent
        radius: 8
        color: AppTheme.surface
        border.width: 1
        border.color: AppTheme.outline

        RoundedClip {
            anchors.fill: parent
            anchors.margins: body.border.width
            radius: body.radius - body.border.width

            Label {
                objectName: "kpiCardIcon"
                x: parent.width - width * 0.75
                y: parent.height - height * 0.75
                text: card.icon
                color: Qt.rgba(card.color.r, card.color.g, card.color.b, 0.12)
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 60
            }
        }

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: 14
            spacing: 4

            Label {
                objectName: "kpiCardLabel"
                Layout.fillWidth: true
                text: card.label
                elide: Text.ElideRight
                maximumLineCount: 1
                color: AppTheme.status.mutedText
                font.pixelSize: 12
            }
            Label {
                objectName: "kpiCardValue"
                Layout.fillWidth: true
                text: card.value
                // A large total or a long duration is drawn smaller before it is cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 13
                elide: Text.ElideRight
                maximumLineCount: 1
                color: card.valueColor.a > 0 ? card.valueColor : AppTheme.status.strongText
                font: AppTheme.mono(Qt.font({
                    "pixelSize": 22,
                    "weight": Font.Bold
                }))
            }
        }
    }
}
