import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base

// One entry of the log in the header's columns, with a thin line below it.
Item {
    id: tile

    required property int index
    required property string label
    required property string symbol
    required property string tone
    required property string detail
    required property string amount
    required property string date

    objectName: "logRow_" + index
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: 48

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8

        Label {
            objectName: "logRowSymbol"
            Layout.preferredWidth: 32
            Layout.minimumWidth: 32
            text: tile.symbol
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 20
            color: tile.tone === "muted" ? AppTheme.secondaryText : AppTheme.status[tile.tone]
        }
        Label {
            objectName: "logRowLabel"
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            Layout.minimumWidth: 0
            text: tile.label
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
            color: AppTheme.onSurface
        }
        Label {
            objectName: "logRowDetail"
            Layout.fillWidth: true
            Layout.preferredWidth: 5
            Layout.minimumWidth: 0
            text: tile.detail
            elide: Text.ElideRight
            maximumLineCount: 1
            color: AppTheme.secondaryText
        }
        Label {
            objectName: "logRowAmount"
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            Layout.minimumWidth: 0
            horizontalAlignment: Text.AlignRight
            text: tile.amount
            font: AppTheme.mono(Qt.font({ "pixelSize": 14, "weight": Font.DemiBold }))
            elide: Text.ElideLeft
            color: AppTheme.onSurface
        }
        Label {
            objectName: "logRowDate"
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            Layout.minimumWidth: 0
            horizontalAlignment: Text.AlignRight
            text: tile.date
            font: AppTheme.mono(Qt.font({ "pixelSize": 12 }))
            elide: Text.ElideLeft
            color: AppTheme.secondaryText
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: AppTheme.outlineVariant
    }
}
