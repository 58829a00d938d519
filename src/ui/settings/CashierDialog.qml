import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Settings

// Adds a cashier (no cashierId) or edits one; stays open with its messages while a field is
// wrong. Destroys itself once closed.
Dialog {
    id: dialog
    // Dims the page in both themes (the style lightens a dark one).
    Overlay.modal: Rectangle {
        color: AppTheme.scrim
    }

    property string cashierId

    objectName: "cashierDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: formModel.editing ? qsTrId("cashierEdit") : qsTrId("cashierAdd")
    width: Math.min(400, parent ? parent.width - 32 : 400)

    CashierDialogModel {
        id: formModel

        repository: App.state.repositoryProvider
        cashiers: App.state.cashiersProvider
        cashierId: dialog.cashierId
        onSaved: dialog.close()
    }

    ColumnLayout {
        width: parent ? parent.width : implicitWidth
        spacing: 6

        Label {
            text: qsTrId("fieldName")
            color: AppTheme.status.mutedText
            font.pixelSize: 12
        }
        TextField {
            objectName: "cashierNameField"
            placeholderTextColor: AppTheme.placeholderText
            maximumLength: FieldLimits.name
            Layout.fillWidth: true
            text: formModel.name
            focus: true
            onTextEdited: formModel.name = text
            onAccepted: formModel.save()
            Component.onCompleted: forceActiveFocus()
        }
        Label {
            objectName: "cashierNameError"
            visible: formModel.nameError !== ""
            text: formModel.nameError
            color: AppTheme.status.danger
            font.pixelSize: 12
        }

        Label {
            Layout.topMargin: 6
            text: qsTrId("cashierPin")
            color: AppTheme.status.mutedText
            font.pixelSize: 12
        }
        TextField {
            objectName: "cashierPinField"
            placeholderTextColor: AppTheme.placeholderText
            Layout.fillWidth: true
            text: formModel.pin
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhDigitsOnly
            maximumLength: formModel.pinMaxLength
            onTextEdited: formModel.pin = text
            onAccepted: formModel.save()
        }
        Label {
            objectName: "cashierPinError"
            visible: formModel.pinError !== ""
            text: formModel.pinError
            color: AppTheme.status.danger
            font.pixelSize: 12
        }
        Label {
            objectName: "cashierPinHint"
            Layout.fillWidth: true
            visible: formModel.editing && formModel.pinError === ""
            text: qsTrId("cashierPinKeep")
            color: AppTheme.status.mutedText
            font.pixelSize: 12
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "cashierPinLengthHint"
            Layout.fillWidth: true
            visible: formModel.pinError === ""
            text: qsTrId("pinLengthHint")
            color: AppTheme.status.mutedText
            font.pixelSize: 12
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.topMargin: 6
            Layout.fillWidth: true
            spacing: 12

            Label {
                Layout.fillWidth: true
                text: qsTrId("cashierIsAdmin")
                color: AppTheme.onSurface
                font.pixelSize: 15
                wrapMode: Text.Wrap
            }
            Switch {
                objectName: "cashierAdminSwitch"
                checked: formModel.isAdmin
                onToggled: formModel.isAdmin = checked
            }
        }

        FailureNote {
            objectName: "cashierFailure"
            Layout.topMargin: 6
            Layout.fillWidth: true
            text: formModel.failureText
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "cashierCancel"
            text: qsTrId("actionCancel")
            flat: true
            onClicked: dialog.close()
        }
        Button {
            objectName: "cashierSave"
            text: qsTrId("actionSave")
            highlighted: true
            Material.accent: AppTheme.status.accent
            Material.elevation: 0
            onClicked: formModel.save()
        }
    }

    onClosed: destroy()
}
