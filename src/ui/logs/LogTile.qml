import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base

// One entry of the log in the header's columns, with a thin line below it. A compact tile (a
// handset) puts the detail and the cashier under the label, so the amount and date keep their
// room.
Item {
    id: tile

    required property int index
    required property string label
    required property string symbol
    required property string tone
    required property string detail
    required property string amount
    required property string date
    required property string cashier
    property bool compact: false
    // The least room of the amount and date columns, the same in every tile and the header.
    property real amountWidth: 0
    property real dateWidth: 0

    objectName: "logRow_" + index
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: compact ? 56 : 48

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
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: tile.compact ? 800 : 300
            Layout.minimumWidth: 0
            spacing: 0

            Label {
                objectName: "logRowLabel"
                Layout.fillWidth: true
                text: tile.label
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
                color: AppTheme.onSurface
            }
            RowLayout {
                Layout.fillWidth: true
                visible: tile.compact
                spacing: 8

                Label {
                    objectName: "logRowDetail"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    text: tile.detail
                    font.pixelSize: 12
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: AppTheme.secondaryText
                }
                Label {
                    objectName: "logRowCashier"
                    Layout.maximumWidth: 120
                    visible: tile.cashier !== ""
                    text: tile.cashier
                    font.pixelSize: 12
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: AppTheme.secondaryText
                }
            }
        }
        Label {
            objectName: "logRowDetail"
            Layout.fillWidth: true
            Layout.preferredWidth: 500
            Layout.minimumWidth: 0
            visible: !tile.compact
            text: tile.detail
            elide: Text.ElideRight
            maximumLineCount: 1
            color: AppTheme.secondaryText
        }
        Label {
            objectName: "logRowCashier"
            Layout.fillWidth: true
            Layout.preferredWidth: 200
            Layout.minimumWidth: 0
            visible: !tile.compact
            text: tile.cashier
            elide: Text.ElideRight
            maximumLineCount: 1
            color: AppTheme.secondaryText
        }
        Label {
            objectName: "logRowAmount"
            Layout.fillWidth: true
            Layout.preferredWidth: tile.compact ? tile.amountWidth : 200
            Layout.minimumWidth: tile.amountWidth
            horizontalAlignment: Text.AlignRight
            text: tile.amount
            font: AppTheme.mono(Qt.font({ "pixelSize": 14, "weight": Font.DemiBold }))
            elide: Text.ElideLeft
            color: AppTheme.onSurface
        }
        Label {
            objectName: "logRowDate"
            Layout.fillWidth: true
            Layout.preferredWidth: tile.compact ? tile.dateWidth : 300
            Layout.minimumWidth: tile.dateWidth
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
