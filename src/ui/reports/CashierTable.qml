import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base

// Sales, package money and the money taken of each cashier. Rows are positioned, not laid out: the columns
// share out the width given and ask for none themselves, so nothing feeds back into it.
Column {
    id: table

    required property var rows

    spacing: 6

    // Column weights 4, 2, 3, 3, 3 of the row's width.
    readonly property real unit: (width - 4 * 8) / 15

    component Cell: Label {
        property int weight: 1

        width: table.unit * weight
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        maximumLineCount: 1
        font: AppTheme.mono(Qt.font({ "pixelSize": 13 }))
    }

    Label {
        visible: table.rows.count === 0
        text: qsTrId("reportNoData")
        color: AppTheme.status.mutedText
    }
    Row {
        visible: table.rows.count > 0
        width: table.width
        spacing: 8

        Cell { weight: 4; horizontalAlignment: Text.AlignLeft; text: qsTrId("colCashier"); color: AppTheme.status.mutedText; font.pixelSize: 12 }
        Cell { weight: 2; text: qsTrId("colCount"); color: AppTheme.status.mutedText; font.pixelSize: 12 }
        Cell { weight: 3; text: qsTrId("reportSales"); color: AppTheme.status.mutedText; font.pixelSize: 12 }
        Cell { weight: 3; text: qsTrId("reportPackages"); color: AppTheme.status.mutedText; font.pixelSize: 12 }
        Cell { weight: 3; text: qsTrId("moneyTaken"); color: AppTheme.status.mutedText; font.pixelSize: 12 }
    }
    Rectangle {
        visible: table.rows.count > 0
        width: table.width
        height: 1
        color: AppTheme.outlineVariant
    }
    Repeater {
        model: table.rows

        Row {
            objectName: "reportCashier_" + index
            width: table.width
            spacing: 8

            Cell { weight: 4; horizontalAlignment: Text.AlignLeft; text: model.name; font: Qt.font({ "pixelSize": 14 }) }
            Cell { weight: 2; text: model.countText; color: AppTheme.status.mutedText }
            Cell { weight: 3; text: model.sessionsText }
            Cell { weight: 3; text: model.packagesText }
            Cell { objectName: "reportCashierTotal"; weight: 3; text: model.amountText; font.weight: Font.Bold }
        }
    }
}
