import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Settings

// Removes the admin PIN once the current one is typed. It closes on the remove button at once;
// the PIN goes only when the typed one matches, and a wrong one changes nothing, silently.
Dialog {
    id: dialog
    // Dims the page in both themes (the style lightens a dark one).
    Overlay.modal: Rectangle {
        color: AppTheme.scrim
    }

    objectName: "removePinDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: qsTrId("pinRemove")
    width: Math.min(380, parent ? parent.width - 32 : 380)

    RemovePinDialogModel {
        id: removeModel

        adminPin: App.state.pinProvider
    }

    function confirm() {
        removeModel.confirm()
        dialog.close()
    }

    ColumnLayout {
        width: parent ? parent.width : implicitWidth
        spacing: 6

        Label {
            text: qsTrId("pinCurrent")
            color: AppTheme.status.mutedText
            font.pixelSize: 12
        }
        TextField {
            id: pinField
            placeholderTextColor: AppTheme.placeholderText

            objectName: "removePinField"
            Layout.fillWidth: true
            text: removeModel.pin
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhDigitsOnly
            maximumLength: removeModel.pinMaxLength
            onTextEdited: removeModel.pin = text
            onAccepted: dialog.confirm()
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "removePinCancel"
            text: qsTrId("actionCancel")
            flat: true
            onClicked: dialog.close()
        }
        Button {
            objectName: "removePinConfirm"
            text: qsTrId("pinRemove")
            highlighted: true
            Material.accent: AppTheme.dangerFill
            Material.elevation: 0
            onClicked: dialog.confirm()
        }
    }

    onOpened: pinField.forceActiveFocus()
    onClosed: destroy()
}
