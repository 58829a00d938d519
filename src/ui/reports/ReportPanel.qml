import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base

// A bordered card with a small muted title above its content.
Rectangle {
    id: panel

    property string title
    default property alias content: body.data

    implicitHeight: column.implicitHeight + 28
    radius: 8
    color: AppTheme.surface
    border.width: 1
    border.color: AppTheme.outline

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        Label {
            Layout.fillWidth: true
            text: panel.title
            elide: Text.ElideRight
            color: AppTheme.status.mutedText
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
        ColumnLayout {
            id: body

            Layout.fillWidth: true
            spacing: 6
        }
        // A panel as tall as its neighbour keeps its content at the top.
        Item {
            Layout.fillHeight: true
        }
    }
}
