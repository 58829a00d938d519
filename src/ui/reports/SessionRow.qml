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

    // Too narrow for seven columns (a handset): two lines, the station and its total above,
    // the rest beneath, so that neither the total nor the date is cut.
    readonly property bool compact: width - 44 < 560  // as the header (SessionColumns.compactBelow)

    objectName: "reportSessionRow_" + index
    implicitHeight: compact ? twoLines.implicitHeight + 16 : 40

    Rectangle {
        visible: row.index > 0
        width: parent.width
        height: 1
        color: AppTheme.outlineVariant
    }
    SessionColumns {
        visible: !row.compact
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
    ColumnLayout {
        id: twoLines

        visible: row.compact
        anchors.left: parent.left
        anchors.right: receipt.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Label {
                objectName: "sessionStation"
                Layout.fillWidth: true
                text: row.station
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                font.pixelSize: 13
            }
            Label {
                objectName: "sessionTotal"
                text: row.total
                font: AppTheme.mono(Qt.font({ "pixelSize": 13, "weight": Font.DemiBold }))
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            // The member gives way first; duration, payment and cashier stay whole.
            Label {
                objectName: "sessionMember"
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                text: row.member
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                color: AppTheme.status.mutedText
                font.pixelSize: 12
            }
            Repeater {
                model: [{ "name": "sessionDuration", "text": row.duration },
                        { "name": "sessionPayment", "text": row.payment },
                        { "name": "sessionCashier", "text": row.cashier }]

                Row {
                    required property var modelData

                    spacing: 4

                    Label {
                        text: "·"
                        color: AppTheme.status.mutedText
                        font.pixelSize: 12
                    }
                    Label {
                        objectName: parent.modelData.name
                        text: parent.modelData.text
                        color: AppTheme.status.mutedText
                        font.pixelSize: 12
                    }
                }
            }
            Item {
                Layout.fillWidth: true
            }
            Label {
                objectName: "sessionDate"
                text: row.date
                color: AppTheme.status.mutedText
                font: AppTheme.mono(Qt.font({ "pixelSize": 12 }))
            }
        }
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
