import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Parlorbox.Base
import Parlorbox.Settings

// Asks for a currency symbol of the venue's own; says `confirmed` with the text typed.
// Destroys itself once closed.
Dialog {
    id: dialog
    // Dims the page in both themes (the style lightens a dark one).
    Overlay.modal: Rectangle {
        color: AppTheme.scrim
    }

    property string symbol

    signal confirmed(string text)

    objectName: "customCurrencyDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: qsTrId("currencyCustomTitle")
    width: Math.min(400, parent ? parent.width - 32 : 400)

    function confirm() {
        dialog.confirmed(symbolField.text)
        dialog.close()
    }

    TextField {
        id: symbolField
        placeholderTextColor: AppTheme.placeholderText

        objectName: "currencyCustomField"
        width: parent ? parent.width : implicitWidth
        text: dialog.symbol
        placeholderText: qsTrId("currencyCustomHint")
        maximumLength: VenueSettingsModel.CustomSymbolMaxLength
        focus: true
        onAccepted: dialog.confirm()
        Component.onCompleted: forceActiveFocus()
    }

    footer: DialogButtonBox {
        Button {
            objectName: "currencyCustomCancel"
            text: qsTrId("actionCancel")
            flat: true
            onClicked: dialog.close()
        }
        Button {
            objectName: "currencyCustomSave"
            text: qsTrId("actionSave")
            highlighted: true
            Material.accent: AppTheme.status.accent
            Material.elevation: 0
            onClicked: dialog.confirm()
        }
    }

    onClosed: destroy()
}
