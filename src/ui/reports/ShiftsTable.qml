import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Receipts

// The range's shifts: who, when, and how the drawer's count stood against the expected cash,
// with a button that prints a closed shift's report again. Rows are positioned like the
// cashier table's, sharing out the width they are given; on a narrow panel the times go on a
// line of their own under each row.
Column {
    id: table

    required property var rows

    spacing: 6

    readonly property bool narrow: width < 560
    // The print button's place at the end of each row, and the rows' height that holds it.
    readonly property real actionWidth: 28
    readonly property real rowHeight: 28
    // Column weights 3, 5, 3, 3, 3 of the row's width (the 5 left out when narrow), after the
    // print button.
    readonly property real unit: narrow ? (width - 4 * 8 - actionWidth) / 12
                                        : (width - 5 * 8 - actionWidth) / 17

    component Cell: Label {
        property int weight: 1

        width: table.unit * weight
        height: table.rowHeight
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        maximumLineCount: 1
        font: AppTheme.mono(Qt.font({ "pixelSize": 13 }))
    }

    Label {
        objectName: "shiftsEmpty"
        visible: table.rows.count === 0
        text: qsTrId("shiftsEmpty")
        color: AppTheme.status.mutedText
    }
    Row {
        visible: table.rows.count > 0
        width: table.width
        spacing: 8

        Cell { weight: 3; horizontalAlignment: Text.AlignLeft; text: qsTrId("colCashier"); color: AppTheme.status.mutedText; font.pixelSize: 12 }
        Cell { visible: !table.narrow; weight: 5; horizontalAlignment: Text.AlignLeft; text: qsTrId("shiftTimes"); color: AppTheme.status.mutedText; font.pixelSize: 12 }
        Cell { weight: 3; text: qsTrId("shiftExpectedCash"); color: AppTheme.status.mutedText; font.pixelSize: 12 }
        Cell { weight: 3; text: qsTrId("shiftCountedCash"); color: AppTheme.status.mutedText; font.pixelSize: 12 }
        Cell { weight: 3; text: qsTrId("shiftDifference"); color: AppTheme.status.mutedText; font.pixelSize: 12 }
        Item { width: table.actionWidth; height: 1 }
    }
    Rectangle {
        visible: table.rows.count > 0
        width: table.width
        height: 1
        color: AppTheme.outlineVariant
    }
    Repeater {
        model: table.rows

        Column {
            objectName: "shiftRow_" + index
            width: table.width
            spacing: 2

            Row {
                width: table.width
                spacing: 8

                Cell { weight: 3; horizontalAlignment: Text.AlignLeft; text: model.cashier; font: Qt.font({ "pixelSize": 14 }) }
                Cell { visible: !table.narrow; weight: 5; horizontalAlignment: Text.AlignLeft; text: model.times; color: AppTheme.status.mutedText }
                Cell { objectName: "shiftExpected"; weight: 3; text: model.expected }
                Cell { objectName: "shiftCounted"; weight: 3; text: model.counted }
                Cell {
                    objectName: "shiftRowDifference"
                    weight: 3
                    text: model.difference
                    color: model.differenceOff ? AppTheme.status.warning : AppTheme.onSurface
                    font.weight: Font.Bold
                }
                Item {
                    width: table.actionWidth
                    height: table.rowHeight

                    IconButton {
                        id: reprint

                        objectName: "shiftReprint_" + index
                        // An open shift's report is printed where it is closed, with its count.
                        visible: model.closed
                        width: table.actionWidth
                        height: table.rowHeight
                        iconSize: 18
                        glyph: "\ue8ad"  // print
                        tooltip: qsTrId("shiftPrint")
                        iconColor: AppTheme.status.mutedText
                        onClicked: ShiftReportPreview.open(reprint, model.shiftId, undefined)
                    }
                }
            }
            Label {
                visible: table.narrow
                width: table.width
                text: model.times
                elide: Text.ElideRight
                color: AppTheme.status.mutedText
                font: AppTheme.mono(Qt.font({ "pixelSize": 12 }))
            }
        }
    }
}
