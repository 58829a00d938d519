import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base

// One line of the transactions table, the header or a row: date 3, type 3 (with a checkout's
// receipt number below it), detail 4 and the amount 2, right-aligned.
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

    RowLayout {
        id: cells

        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8

        Label {
            objectName: "txnRowDate"
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            text: line.dateCell
            // Wrapped between date and time rather than cut.
            wrapMode: Text.Wrap
            color: line.header ? AppTheme.onSurface : AppTheme.status.mutedText
            font.pixelSize: line.header ? 12 : 13
            font.weight: line.header ? Font.DemiBold : Font.Normal
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            spacing: 0

            Label {
                objectName: "txnRowType"
                Layout.fillWidth: true
                text: line.typeCell
                wrapMode: Text.Wrap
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
            Layout.preferredWidth: 4
            text: line.detailCell
            maximumLineCount: 1
            elide: Text.ElideRight
            font.pixelSize: line.header ? 12 : 14
            font.weight: line.header ? Font.DemiBold : Font.Normal
        }
        Label {
            objectName: "txnRowAmount"
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            // An amount is never cut: the detail beside it gives way.
            Layout.minimumWidth: implicitWidth
            text: line.amountCell
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
            color: line.header ? AppTheme.onSurface : line.amountColor
            font.pixelSize: line.header ? 12 : 14
            font.weight: Font.DemiBold
        }
    }
}
