import QtQuick
import QtQuick.Controls
import Parlorbox.Base

// A framed group of settings rows, with an optional small upper-case title above it; the
// rows (its children) are separated by thin lines.
Column {
    id: panel

    property string title
    default property alias rows: rowsColumn.data

    spacing: 6

    Label {
        // As wide as the panel, so that the title starts on the reading side.
        width: panel.width
        visible: panel.title !== ""
        leftPadding: 4
        rightPadding: 4
        horizontalAlignment: Text.AlignLeft
        text: App.upper(panel.title)
        color: AppTheme.status.mutedText
        font.pixelSize: 12
        font.weight: Font.DemiBold
        font.letterSpacing: 0.6
    }

    Rectangle {
        width: panel.width
        height: rowsColumn.height
        radius: 10
        color: AppTheme.surfaceHighest
        border.color: AppTheme.outlineVariant
        clip: true

        Column {
            id: rowsColumn

            width: parent.width
            // Each row's width follows the panel; invisible rows take no place.
            onChildrenChanged: panel.fitRows()
            onWidthChanged: panel.fitRows()
        }

        // A thin divider above every visible row but the first.
        Repeater {
            model: panel.dividerOffsets
            delegate: Rectangle {
                required property real modelData

                x: 16
                y: modelData
                width: panel.width - 32
                height: 1
                color: AppTheme.outlineVariant
            }
        }
    }

    property var dividerOffsets: []

    function fitRows() {
        const offsets = []
        let first = true
        for (let i = 0; i < rowsColumn.children.length; ++i) {
            const child = rowsColumn.children[i]
            child.width = rowsColumn.width
            if (!child.visible)
                continue
            if (!first)
                offsets.push(child.y)
            first = false
        }
        dividerOffsets = offsets
    }

    Connections {
        target: rowsColumn
        function onHeightChanged() {
            panel.fitRows()
        }
    }
}
