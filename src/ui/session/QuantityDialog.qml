import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Session

// How many of a product to add. Ends with the quantity, or undefined when cancelled.
ChoiceDialog {
    id: dialog

    property string productName

    title: productName

    QuantityModel {
        id: quantity
    }

    contentItem: ColumnLayout {
        spacing: 20

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 20

            RoundButton {
                objectName: "quantityMinus"
                enabled: quantity.canDecrease
                text: "\ue15b"  // remove
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 22
                onClicked: quantity.decrease()
            }
            Label {
                objectName: "quantityValue"
                Layout.minimumWidth: 64
                horizontalAlignment: Text.AlignHCenter
                text: quantity.quantity
                font: AppTheme.mono(Qt.font({ pixelSize: 36, weight: Font.Bold }))
            }
            RoundButton {
                objectName: "quantityPlus"
                enabled: quantity.canIncrease
                text: "\ue145"  // add
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 22
                onClicked: quantity.increase()
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            Button {
                objectName: "quantityCancel"
                flat: true
                text: qsTrId("actionCancel")
                onClicked: dialog.finish(undefined)
            }
            Button {
                objectName: "quantityAdd"
                highlighted: true
                text: qsTrId("actionAdd")
                onClicked: dialog.finish(quantity.quantity)
            }
        }
    }
}
