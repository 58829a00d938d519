import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Members

// Adds money to a member's wallet or deducts it. Destroys itself once closed.
Dialog {
    id: dialog
    // Dims the page in both themes (the style lightens a dark one).
    Overlay.modal: Rectangle {
        color: AppTheme.scrim
    }

    required property string memberId
    property bool adding: true

    objectName: "walletDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: adding ? qsTrId("walletAdd") : qsTrId("walletSubtract")
    width: Math.min(360, parent ? parent.width - 48 : 360)

    WalletDialogModel {
        id: walletModel

        repository: App.state.repositoryProvider
        currentCashier: App.state.currentCashierProvider
        memberId: dialog.memberId
        adding: dialog.adding
        onSaved: dialog.close()
    }

    ShiftGuard {
        id: shiftGuard
    }

    // Money taken at the counter goes on a shift, opened first if need be.
    function save() {
        if (walletModel.takesMoney())
            shiftGuard.run(() => walletModel.save())
        else
            walletModel.save()
    }

    // The shift guard beside the fields is an item too, and a dialog measures its content
    // only when that is its one item: the height is the fields' own.
    contentHeight: fields.implicitHeight

    ColumnLayout {
        id: fields

        width: parent ? parent.width : implicitWidth
        spacing: 6

        Label {
            text: qsTrId("fieldAmount")
            color: AppTheme.status.mutedText
            font.pixelSize: 12
        }
        AmountField {
            id: amountField
            placeholderTextColor: AppTheme.placeholderText

            objectName: "walletAmount"
            symbol: walletModel.currencySymbol
            Layout.fillWidth: true
            maximumLength: FieldLimits.number
            text: walletModel.amountText
            focus: true
            onTextEdited: walletModel.amountText = text
            onAccepted: dialog.save()
            Component.onCompleted: forceActiveFocus()
        }
        Label {
            objectName: "walletAmountError"
            visible: walletModel.amountError !== ""
            text: walletModel.amountError
            color: AppTheme.status.danger
            font.pixelSize: 12
        }
        // How the money came or goes back: only cash reaches the drawer's count.
        Label {
            Layout.topMargin: 8
            text: walletModel.adding ? qsTrId("walletMethodIn") : qsTrId("walletMethodOut")
            color: AppTheme.status.mutedText
            font.pixelSize: 12
        }
        TenderChoice {
            objectName: "walletTenderCash"
            value: "cash"
            text: qsTrId("payCash")
        }
        TenderChoice {
            objectName: "walletTenderCard"
            value: "card"
            text: qsTrId("payCard")
        }
        TenderChoice {
            objectName: "walletTenderNone"
            value: "none"
            text: walletModel.adding ? qsTrId("walletNoMoneyIn") : qsTrId("walletNoMoneyOut")
        }
        FailureNote {
            objectName: "walletFailure"
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: walletModel.failureText
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "walletCancel"
            text: qsTrId("actionCancel")
            flat: true
            onClicked: dialog.close()
        }
        Button {
            objectName: "walletSave"
            text: qsTrId("actionSave")
            highlighted: true
            enabled: !walletModel.busy && !shiftGuard.asking
            Material.accent: AppTheme.status.accent
            Material.elevation: 0
            onClicked: dialog.save()
        }
    }

    onClosed: destroy()

    component TenderChoice: RadioButton {
        required property string value

        Layout.fillWidth: true
        Layout.topMargin: -6
        Layout.bottomMargin: -6
        checked: walletModel.tender === value
        onClicked: walletModel.tender = value
    }
}
