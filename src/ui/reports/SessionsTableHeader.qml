import QtQuick
import QtQuick.Controls
import Parlorbox.Base

// The title of the session table above its column titles.
Column {
    id: header

    spacing: 8

    Label {
        width: header.width
        text: qsTrId("reportRecent")
        font.pixelSize: 15
        font.weight: Font.DemiBold
    }
    SessionColumns {
        id: titles

        // The rows' receipt button takes the rest. Two-line rows need no column titles.
        visible: width >= compactBelow
        width: header.width - 44
        color: AppTheme.status.mutedText
        pixelSize: 12
        station: qsTrId("colStation")
        member: qsTrId("labelMember")
        cashier: qsTrId("colCashier")
        duration: qsTrId("colDuration")
        payment: qsTrId("colPayment")
        date: qsTrId("colDate")
        total: qsTrId("labelTotal")
    }
    Rectangle {
        width: header.width
        height: 1
        color: AppTheme.outlineVariant
    }
}
