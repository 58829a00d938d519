import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Shell

// Cash put into the drawer or taken out of it during the shift, with why. Destroys itself once
// closed.
Dialog {
    id: dialog
    // Dims the page in both themes (the style lightens a dark one).
    Overlay.modal: Rectangle {
        color: AppTheme.scrim
    }

    required property string shiftId

    objectName: "cashMoveDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: qsTrId("cashMoveAction")
    width: Math.min(380, parent ? parent.width - 48 : 380)

    CashMovementModel {
        id: moveModel

        repository: App.state.repositoryProvider
        currentCashier: App.state.currentCashierProvider
        shiftId: dialog.shiftId
        onSaved: dialog.close()
    }

    ColumnLayout {
        width: parent ? parent.width : implicitWidth
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            RadioButton {
                objectName: "cashMoveIn"
                text: qsTrId("cashMoveIn")
                checked: moveModel.paidIn
                onClicked: moveModel.paidIn = true
            }
            RadioButton {
                objectName: "cashMoveOut"
                text: qsTrId("cashMoveOut")
                checked: !moveModel.paidIn
                onClicked: moveModel.paidIn = false
            }
        }

        Label {
            text: qsTrId("fieldAmount")
            color: AppTheme.status.mutedText
            font.pixelSize: 12
        }
        AmountField {
            objectName: "cashMoveAmount"
            symbol: moveModel.currencySymbol
            Layout.fillWidth: true
            maximumLength: FieldLimits.number
            text: moveModel.amountText
            focus: true
            onTextEdited: moveModel.amountText = text
            onAccepted: moveModel.save()
            Component.onCompleted: forceActiveFocus()
        }
        Label {
            objectName: "cashMoveAmountError"
            visible: moveModel.amountError !== ""
            text: moveModel.amountError
            color: AppTheme.status.danger
            font.pixelSize: 12
        }

        Label {
            Layout.topMargin: 6
            text: qsTrId("cashMoveReason")
            color: AppTheme.status.mutedText
            font.pixelSize: 12
        }
        TextField {
            objectName: "cashMoveReason"
            placeholderTextColor: AppTheme.placeholderText
            Layout.fillWidth: true
            maximumLength: FieldLimits.name
            text: moveModel.reasonText
            placeholderText: qsTrId("cashMoveReasonHint")
            onTextEdited: moveModel.reasonText = text
            onAccepted: moveModel.save()
        }
        Label {
            objectName: "cashMoveReasonError"
            visible: moveModel.reasonError !== ""
            text: moveModel.reasonError
            color: AppTheme.status.danger
            font.pixelSize: 12
        }
        FailureNote {
            objectName: "cashMoveFailure"
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: moveModel.failureText
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "cashMoveCancel"
            text: qsTrId("actionCancel")
            flat: true
            onClicked: dialog.close()
        }
        Button {
            objectName: "cashMoveSave"
            text: qsTrId("actionSave")
            highlighted: true
            enabled: !moveModel.busy
            Material.accent: AppTheme.status.accent
            Material.elevation: 0
            onClicked: moveModel.save()
        }
    }

    onClosed: destroy()
}
