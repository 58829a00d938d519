import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Menu

// A new price for one product, in an adaptive sheet. The sheet closes once the price is
// written, or says why it could not be; a price that is no amount keeps it open with the
// message under the field.
Item {
    id: sheetContent

    property var sheet
    property string productId

    objectName: "quickPriceSheet"
    implicitWidth: 340
    implicitHeight: column.implicitHeight + 40

    QuickPriceModel {
        id: priceModel

        products: App.state.productsProvider
        repository: App.state.repositoryProvider
        productId: sheetContent.productId
        onSaved: sheetContent.sheet.close(true)
    }

    // The sheet closes on `saved`.
    function save() {
        priceModel.save()
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 20
        spacing: 8

        Label {
            objectName: "quickPriceTitle"
            Layout.fillWidth: true
            text: priceModel.title
            elide: Text.ElideRight
            color: AppTheme.onSurface
            font.pixelSize: 16
            font.weight: Font.DemiBold
        }
        Label {
            text: qsTrId("fieldPrice")
            color: AppTheme.status.mutedText
            font.pixelSize: 12
        }
        TextField {
            objectName: "quickPriceField"
            placeholderTextColor: AppTheme.placeholderText
            Layout.fillWidth: true
            text: priceModel.priceText
            maximumLength: FieldLimits.number
            focus: true
            leftPadding: LayoutMirroring.enabled ? 8 : prefix.implicitWidth + 16
            rightPadding: LayoutMirroring.enabled ? prefix.implicitWidth + 16 : 8
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            onTextEdited: priceModel.priceText = text
            onAccepted: sheetContent.save()
            Component.onCompleted: forceActiveFocus()

            Label {
                id: prefix

                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: priceModel.currencySymbol
                color: AppTheme.status.mutedText
            }
        }
        Label {
            objectName: "quickPriceError"
            visible: priceModel.priceError !== ""
            text: priceModel.priceError
            color: AppTheme.status.danger
            font.pixelSize: 12
        }
        FailureNote {
            objectName: "quickPriceFailure"
            Layout.fillWidth: true
            text: priceModel.failureText
        }
        Button {
            objectName: "quickPriceSave"
            Layout.alignment: Qt.AlignRight
            highlighted: true
            Material.accent: AppTheme.status.accent
            Material.elevation: 0
            text: qsTrId("actionSave")
            onClicked: sheetContent.save()
        }
    }
}
