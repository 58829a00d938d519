import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common

// Puts money taken at the counter on a shift. `run(proceed)` asks the database whether a shift
// is open and calls `proceed` at once when one is; with none, it asks for the cash in the
// drawer, opens a shift with it and then calls `proceed`. Cancelling calls nothing and writes
// nothing. One question at a time: a run while one is under way is ignored.
Item {
    id: guard

    // What goes on once a shift is open; null while nothing waits.
    property var pending: null
    // A check or a question is under way: the flow's own button waits for it.
    readonly property bool asking: pending !== null

    function run(proceed) {
        if (pending !== null)
            return
        pending = proceed
        gate.check()
    }

    function proceed() {
        const next = pending
        pending = null
        question.close()
        if (next)
            next()
    }

    function cancel() {
        pending = null
        question.close()
    }

    ShiftGateModel {
        id: gate

        repository: App.state.repositoryProvider
        currentCashier: App.state.currentCashierProvider
        cashiers: App.state.cashiersProvider
        onShiftOpen: guard.proceed()
        onFloatAsked: {
            gate.openingFloat = ""
            question.open()
        }
        onCheckFailed: message => {
            guard.pending = null
            Toast.showFailure(guard, message)
        }
    }

    Dialog {
        id: question
        // Dims the page in both themes (the style lightens a dark one).
        Overlay.modal: Rectangle {
            color: AppTheme.scrim
        }

        objectName: "shiftGateDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.CloseOnEscape
        title: qsTrId("shiftNeededTitle")
        width: Math.min(400, parent ? parent.width - 48 : 400)

        onRejected: guard.cancel()

        ColumnLayout {
            width: parent ? parent.width : implicitWidth
            spacing: 6

            Label {
                objectName: "shiftGateMessage"
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                text: gate.message
                wrapMode: Text.Wrap
                font.pixelSize: 14
            }
            Label {
                text: qsTrId("shiftOpeningFloat")
                color: AppTheme.status.mutedText
                font.pixelSize: 12
            }
            AmountField {
                objectName: "shiftGateFloat"
                symbol: gate.currencySymbol
                Layout.fillWidth: true
                maximumLength: FieldLimits.number
                text: gate.openingFloat
                focus: true
                onTextEdited: gate.openingFloat = text
                onAccepted: gate.open()
            }
            Label {
                objectName: "shiftGateFloatError"
                Layout.fillWidth: true
                visible: gate.openingFloatError !== ""
                text: gate.openingFloatError
                color: AppTheme.status.danger
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
            FailureNote {
                objectName: "shiftGateFailure"
                Layout.fillWidth: true
                Layout.topMargin: 6
                text: gate.failureText
            }
        }

        footer: DialogButtonBox {
            Button {
                objectName: "shiftGateCancel"
                text: qsTrId("actionCancel")
                flat: true
                onClicked: guard.cancel()
            }
            Button {
                objectName: "shiftGateOpen"
                text: qsTrId("shiftOpenButton")
                highlighted: true
                enabled: !gate.busy && gate.openingFloatError === ""
                Material.accent: AppTheme.status.accent
                Material.elevation: 0
                onClicked: gate.open()
            }
        }
    }
}
