import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base

// The title of the session table above its column titles.
ColumnLayout {
    id: header

    spacing: 8

    Label {
        Layout.fillWidth: true
        text: qsTrId("reportRecent")
        font.pixelSize: 15
        font.weight: Font.DemiBold
    }
    SessionColumns {
        Layout.fillWidth: true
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
        Layout.fillWidth: true
        implicitHeight: 1
        color: AppTheme.outlineVariant
    }
}
