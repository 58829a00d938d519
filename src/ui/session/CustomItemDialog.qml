import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Session

// A free-form order line. Ends with true once the form is valid (the read values are in
// `form`), or undefined when cancelled.
ChoiceDialog {
    id: dialog

    readonly property CustomItemModel form: CustomItemModel {}

    title: qsTrId("orderCustom")

    onOpened: nameField.forceActiveFocus()

    contentItem: ColumnLayout {
        spacing: 4

        Label {
            text: qsTrId("fieldName")
            font.pixelSize: 12
            color: AppTheme.secondaryText
        }
        TextField {
            id: nameField
            objectName: "customName"
            placeholderTextColor: AppTheme.placeholderText
            Layout.fillWidth: true
            maximumLength: FieldLimits.name
        }
        Label {
            objectName: "customNameError"
            visible: dialog.form.nameError !== ""
            text: dialog.form.nameError
            color: AppTheme.status.danger
            font.pixelSize: 12
        }

        Label {
            text: qsTrId("fieldPrice")
            font.pixelSize: 12
            color: AppTheme.secondaryText
            Layout.topMargin: 8
        }
        AmountField {
            id: priceField
            objectName: "customPrice"
            symbol: dialog.form.currencySymbol
            Layout.fillWidth: true
            maximumLength: FieldLimits.number
        }
        Label {
            objectName: "customPriceError"
            visible: dialog.form.priceError !== ""
            text: dialog.form.priceError
            color: AppTheme.status.danger
            font.pixelSize: 12
        }

        Label {
            text: qsTrId("fieldQuantity")
            font.pixelSize: 12
            color: AppTheme.secondaryText
            Layout.topMargin: 8
        }
        TextField {
            id: quantityField
            objectName: "customQuantity"
            placeholderTextColor: AppTheme.placeholderText
            Layout.fillWidth: true
            maximumLength: FieldLimits.number
            text: "1"
            inputMethodHints: Qt.ImhDigitsOnly
        }
        Label {
            objectName: "customQuantityError"
            visible: dialog.form.quantityError !== ""
            text: dialog.form.quantityError
            color: AppTheme.status.danger
            font.pixelSize: 12
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 16
            spacing: 8

            // Cancel before the confirmation, as in the application's other dialogs.
            Button {
                objectName: "customCancel"
                flat: true
                text: qsTrId("actionCancel")
                onClicked: dialog.finish(undefined)
            }
            Button {
                objectName: "customAdd"
                highlighted: true
                text: qsTrId("actionAdd")
                onClicked: {
                    if (dialog.form.validate(nameField.text, priceField.text, quantityField.text))
                        dialog.finish(true)
                }
            }
        }
    }
}
