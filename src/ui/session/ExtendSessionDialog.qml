import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Session

// More booked minutes for a booked session: 15, 30, 60 or a number typed, paid at checkout or
// now by cash, card or the member's wallet. `chosen` asks for it; the dialog stays until the
// extension went through, and says why when it did not.
ChoiceDialog {
    id: dialog

    property bool hasMember: false
    property string failure
    property bool busy: false
    // A CheckoutModel.Method, or -1 for the checkout to take it.
    property int method: -1

    signal chosen(int minutes, int method)

    objectName: "extendDialog"
    title: qsTrId("extendTitle")

    TimeChangeModel {
        id: form

        access: App.state.isAdminProvider
        cashiersAdjustTime: App.state.cashiersAdjustTimeProvider
    }
    ButtonGroup {
        id: quick
    }
    ButtonGroup {
        id: payments
    }

    contentItem: ColumnLayout {
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: [15, 30, 60]
                Button {
                    required property int modelData

                    objectName: "extend" + modelData
                    Layout.fillWidth: true
                    checkable: true
                    ButtonGroup.group: quick
                    checked: form.minutesText === String(modelData)
                    text: qsTrId("extendMinutesButton").arg(modelData)
                    onClicked: form.minutesText = String(modelData)
                }
            }
        }
        TextField {
            objectName: "extendMinutes"
            Layout.fillWidth: true
            placeholderText: qsTrId("extendCustom")
            inputMethodHints: Qt.ImhDigitsOnly
            maximumLength: FieldLimits.number
            text: form.minutesText
            onTextEdited: form.minutesText = text
        }
        Label {
            objectName: "extendMinutesError"
            visible: form.minutesError !== ""
            text: form.minutesError
            font.pixelSize: 12
            color: AppTheme.status.danger
        }
        Label {
            Layout.topMargin: 4
            text: qsTrId("extendPrepay")
            font.pixelSize: 13
            color: AppTheme.secondaryText
        }
        RadioButton {
            objectName: "extendPayLater"
            ButtonGroup.group: payments
            checked: true
            text: qsTrId("extendPayLater")
            onClicked: dialog.method = -1
        }
        RadioButton {
            objectName: "extendPayCash"
            ButtonGroup.group: payments
            text: qsTrId("payCash")
            onClicked: dialog.method = CheckoutModel.Cash
        }
        RadioButton {
            objectName: "extendPayCard"
            ButtonGroup.group: payments
            text: qsTrId("payCard")
            onClicked: dialog.method = CheckoutModel.Card
        }
        RadioButton {
            objectName: "extendPayWallet"
            visible: dialog.hasMember
            ButtonGroup.group: payments
            text: qsTrId("payWallet")
            onClicked: dialog.method = CheckoutModel.Wallet
        }
        FailureNote {
            objectName: "extendFailure"
            Layout.fillWidth: true
            text: dialog.failure
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            Button {
                objectName: "extendCancel"
                flat: true
                text: qsTrId("actionCancel")
                onClicked: dialog.finish(undefined)
            }
            Button {
                objectName: "extendConfirm"
                highlighted: true
                enabled: form.minutes > 0 && !dialog.busy
                text: qsTrId("actionExtend")
                onClicked: {
                    dialog.failure = ""
                    dialog.chosen(form.minutes, dialog.method)
                }
            }
        }
    }
}
