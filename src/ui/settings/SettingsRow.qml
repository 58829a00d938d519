import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base

// One line of a settings group: an icon, the title with an optional subtitle below it and, at
// the end, its controls (the children put into the row) or, for a row that is tapped as a
// whole, a chevron. A danger row draws icon and title in the danger colour.
Item {
    id: row

    property string icon
    property string title
    property string subtitle
    property color subtitleColor: AppTheme.status.mutedText
    property bool danger: false
    // The whole row answers a tap (tapped) and highlights under the pointer.
    property bool tappable: false
    // The controls at the end of the row.
    default property alias trailing: trailingBox.data

    signal tapped

    readonly property color titleColor: danger ? AppTheme.status.danger : AppTheme.onSurface

    implicitWidth: 320
    implicitHeight: Math.max(56, content.implicitHeight + 16)

    Rectangle {
        anchors.fill: parent
        color: hover.hovered || tap.pressed ? AppTheme.status.subtleFill : "transparent"
        visible: row.tappable
    }

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 14

        Label {
            visible: row.icon !== ""
            text: row.icon
            color: row.danger ? AppTheme.status.danger : AppTheme.secondaryText
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 22
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            Label {
                objectName: "settingsRowTitle"
                Layout.fillWidth: true
                text: row.title
                color: row.titleColor
                font.pixelSize: 15
                // Wrapped, not cut: a long title in a long language still reads whole.
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "settingsRowSubtitle"
                Layout.fillWidth: true
                visible: row.subtitle !== ""
                text: row.subtitle
                color: row.subtitleColor
                font.pixelSize: 13
                // Wrapped, not cut: a long title in a long language still reads whole.
                wrapMode: Text.Wrap
            }
        }
        Row {
            id: trailingBox

            Layout.alignment: Qt.AlignVCenter
            spacing: 8
        }
        Label {
            visible: row.tappable && trailingBox.children.length === 0
            // chevron pointing to the reading direction's end
            text: row.LayoutMirroring.enabled ? "\ue5cb" : "\ue5cc"
            color: AppTheme.secondaryText
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 22
        }
    }

    HoverHandler {
        id: hover

        enabled: row.tappable
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        id: tap

        enabled: row.tappable
        onTapped: row.tapped()
    }
}
