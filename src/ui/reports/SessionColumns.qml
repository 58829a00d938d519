import QtQuick
import QtQuick.Controls
import Parlorbox.Base

// The seven columns of the session table, weights 3, 3, 2, 2, 2, 3, 2; date and total at the end.
Row {
    id: columns

    property string station
    property string member
    property string cashier
    property string duration
    property string payment
    property string date
    property string total
    property color color: AppTheme.onSurface
    property int pixelSize: 13
    property bool boldTotal: false
    readonly property real unit: (width - 6 * spacing) / 17
    // Below this width a row of the table is laid out on two lines instead (SessionRow).
    readonly property int compactBelow: 560

    spacing: 8
    // The columns share out the width given; a positioner, so that nothing they show feeds
    // back into the width.

    component Cell: Label {
        property int weight: 1

        width: Math.max(0, columns.unit * weight)
        elide: Text.ElideRight
        maximumLineCount: 1
        color: columns.color
        font.pixelSize: columns.pixelSize
    }

    Cell { objectName: "sessionStation"; weight: 3; text: columns.station }
    Cell { objectName: "sessionMember"; weight: 3; text: columns.member }
    Cell { objectName: "sessionCashier"; weight: 2; text: columns.cashier }
    Cell { objectName: "sessionDuration"; weight: 2; text: columns.duration }
    Cell { objectName: "sessionPayment"; weight: 2; text: columns.payment }
    Cell {
        objectName: "sessionDate"
        weight: 3
        horizontalAlignment: Text.AlignRight
        text: columns.date
        font: AppTheme.mono(Qt.font({ "pixelSize": columns.pixelSize }))
    }
    Cell {
        objectName: "sessionTotal"
        weight: 2
        horizontalAlignment: Text.AlignRight
        text: columns.total
        font: AppTheme.mono(Qt.font({ "pixelSize": columns.pixelSize,
                                      "weight": columns.boldTotal ? Font.DemiBold : Font.Normal }))
    }
}
