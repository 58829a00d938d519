import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Receipts

// One closed session of the range, a thin line above all but the first.
Item {
    id: row

    required property int index
    required property string station
    required property string member
    required property string cashier
    required property string duration
    required property string payment
    required property string date
    required property string total
    required property string sessionId

    objectName: "reportSessionRow_" + index
    implicitHeight: 40

    Rectangle {
        visible: row.index > 0
        width: parent.width
        height: 1
        color: AppTheme.outlineVariant
    }
    SessionColumns {
        anchors.left: parent.left
        anchors.right: receipt.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        station: row.station
        member: row.member
        cashier: row.cashier
        duration: row.duration
        payment: row.payment
        date: row.date
        total: row.total
        boldTotal: true
    }
    IconButton {
        id: receipt

        objectName: "sessionReceipt_" + row.index
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        glyph: "\ue8b0"  // receipt
        tooltip: qsTrId("receiptTitle")
        iconColor: AppTheme.status.mutedText
        onClicked: ReceiptPreview.open(row, row.sessionId)
    }
}
