import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Session

// The bill (a CheckoutModel) as the checkout puts it: the total, what was prepaid towards it
// and, largest, what is left to collect, each amount at the end of its line. The amounts'
// object names begin with `namePrefix` ("checkoutSheetTotal", "checkoutSheetToCollect" …).
GridLayout {
    id: figures

    required property CheckoutModel bill
    property string namePrefix: "checkoutSheet"

    columns: 2
    columnSpacing: 12
    rowSpacing: 4

    Label {
        Layout.fillWidth: true
        text: qsTrId("labelTotal")
        font.pixelSize: 14
        color: AppTheme.secondaryText
    }
    Label {
        objectName: figures.namePrefix + "Total"
        text: figures.bill.totalText
        font: AppTheme.mono(Qt.font({ pixelSize: 14 }))
        color: AppTheme.secondaryText
    }
    Label {
        Layout.fillWidth: true
        text: qsTrId("labelPrepaid")
        font.pixelSize: 14
        color: AppTheme.secondaryText
    }
    Label {
        objectName: figures.namePrefix + "Prepaid"
        text: figures.bill.prepaidText
        font: AppTheme.mono(Qt.font({ pixelSize: 14 }))
        color: AppTheme.secondaryText
    }
    Label {
        Layout.fillWidth: true
        text: qsTrId("labelToCollect")
        font.pixelSize: 16
        font.weight: Font.DemiBold
    }
    Label {
        objectName: figures.namePrefix + "ToCollect"
        text: figures.bill.dueText
        font: AppTheme.mono(Qt.font({ pixelSize: 24, weight: Font.Bold }))
    }
}
