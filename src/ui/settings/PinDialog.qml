import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Settings

// Sets the admin PIN, or changes it after the current one; stays open with its messages while
// a field is wrong. Destroys itself once closed.
Dialog {
    id: dialog
    // Dims the page in both themes (the style lightens a dark one).
    Overlay.modal: Rectangle {
        color: AppTheme.scrim
    }

    objectName: "pinDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: pinModel.changing ? qsTrId("pinChange") : qsTrId("pinSet")
    width: Math.min(400, parent ? parent.width - 32 : 400)

    PinDialogModel {
        id: pinModel

        adminPin: App.state.pinProvider
        onSaved: dialog.close()
    }

    component PinField: TextField {
        Layout.fillWidth: true
        echoMode: TextInput.Password
        inputMethodHints: Qt.ImhDigitsOnly
        maximumLength: pinModel.pinMaxLength
        // The texts being checked stay as they are until the check returns.
        readOnly: pinModel.checking
        onAccepted: pinModel.save()
    }
    component FieldLabel: Label {
        Layout.topMargin: 6
        color: AppTheme.status.mutedText
        font.pixelSize: 12
    }
    component FieldHint: Label {
        Layout.fillWidth: true
        color: AppTheme.status.mutedText
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }
    component FieldError: Label {
        visible: text !== ""
        color: AppTheme.status.danger
        font.pixelSize: 12
    }

    ColumnLayout {
        width: parent ? parent.width : implicitWidth
        spacing: 6

        FieldLabel {
            Layout.topMargin: 0
            visible: pinModel.changing
            text: qsTrId("pinCurrent")
        }
        PinField {
            id: currentField

            objectName: "pinCurrentField"
            visible: pinModel.changing
            text: pinModel.current
            onTextEdited: pinModel.current = text
        }
        FieldError {
            objectName: "pinCurrentError"
            text: pinModel.currentError
        }

        FieldLabel {
            Layout.topMargin: pinModel.changing ? 6 : 0
            text: qsTrId("pinNew")
        }
        PinField {
            id: newField

            objectName: "pinNewField"
            text: pinModel.newPin
            onTextEdited: pinModel.newPin = text
        }
        FieldError {
            objectName: "pinNewError"
            text: pinModel.newPinError
        }
        FieldHint {
            objectName: "pinNewHint"
            visible: pinModel.newPinError === ""
            text: qsTrId("pinLengthHint")
        }

        FieldLabel {
            text: qsTrId("pinConfirm")
        }
        PinField {
            objectName: "pinConfirmField"
            text: pinModel.confirmation
            onTextEdited: pinModel.confirmation = text
        }
        FieldError {
            objectName: "pinConfirmError"
            text: pinModel.confirmationError
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "pinCancel"
            text: qsTrId("actionCancel")
            flat: true
            onClicked: dialog.close()
        }
        Button {
            objectName: "pinSave"
            text: qsTrId("actionSave")
            highlighted: true
            enabled: !pinModel.checking
            Material.accent: AppTheme.status.accent
            Material.elevation: 0
            onClicked: pinModel.save()

            BusyIndicator {
                anchors.centerIn: parent
                width: 28
                height: 28
                running: pinModel.checking
                visible: running
            }
        }
    }

    // The current PIN is asked first when there is one.
    onOpened: (pinModel.changing ? currentField : newField).forceActiveFocus()
    onClosed: destroy()
}
