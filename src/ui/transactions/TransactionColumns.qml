import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base

// One line of the transactions table, the header or a row: date 3, type 3 (with a checkout's
// receipt number below it), detail 4 and the amount, right-aligned.
Rectangle {
    id: line

    property bool header: false
    property bool topLine: false
    property string dateCell
    property string typeCell
    property string detailCell
    property string amountCell
    property string receiptCell
    property color amountColor: AppTheme.onSurface

    // Taller when the date or the type takes a second line on a narrow screen.
    implicitHeight: Math.max(header ? 36 : 44, cells.implicitHeight + 12)
    color: "transparent"

    Rectangle {
        visible: line.topLine
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: AppTheme.outlineVariant
    }

    // The amount column is as wide as a large amount in every line, header or row, so the
    // columns line up and no amount is cut; date, type and detail share the rest 3, 3, 4.
    readonly property real amountWidth: Math.max(amountMetrics.advanceWidth + 4, 72)
    readonly property real unit: Math.max(0, (width - 16 - 3 * cells.spacing - amountWidth) / 10)

    TextMetrics {
        id: amountMetrics

        font.pixelSize: 14
        font.weight: Font.DemiBold
        // The largest the counter takes in one movement, shown whole; a larger one is cut.
        text: App.money(-999999.99)
    }

    RowLayout {
        id: cells

        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8

        Label {
            objectName: "txnRowDate"
            Layout.preferredWidth: line.unit * 3
            text: line.dateCell
            // Wrapped between date and time rather than cut.
            wrapMode: Text.WordWrap
            color: line.header ? AppTheme.onSurface : AppTheme.status.mutedText
            font.pixelSize: line.header ? 12 : 13
            font.weight: line.header ? Font.DemiBold : Font.Normal
        }
        ColumnLayout {
            Layout.preferredWidth: line.unit * 3
            spacing: 0

            Label {
                objectName: "txnRowType"
                Layout.fillWidth: true
                text: line.typeCell
                wrapMode: Text.WordWrap
                font.pixelSize: line.header ? 12 : 14
                font.weight: line.header ? Font.DemiBold : Font.Normal
            }
            // A checkout's receipt number, under its type.
            Label {
                objectName: "txnRowReceipt"
                Layout.fillWidth: true
                visible: line.receiptCell !== ""
                text: line.receiptCell
                maximumLineCount: 1
                elide: Text.ElideRight
                color: AppTheme.status.mutedText
                font.pixelSize: 11
            }
        }
        Label {
            objectName: "txnRowDetail"
            Layout.fillWidth: true
            Layout.preferredWidth: line.unit * 4
            text: line.detailCell
            maximumLineCount: 1
            elide: Text.ElideRight
            font.pixelSize: line.header ? 12 : 14
            font.weight: line.header ? Font.DemiBold : Font.Normal
        }
        Label {
            objectName: "txnRowAmount"
            Layout.preferredWidth: line.amountWidth
            text: line.amountCell
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
            color: line.header ? AppTheme.onSurface : line.amountColor
            font.pixelSize: line.header ? 12 : 14
            font.weight: Font.DemiBold
        }
    }
}
