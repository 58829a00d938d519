import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Session

// A correction of the billed time ("the console froze for 10 minutes"): minutes added or
// taken off, with the reason, which the bill prints. `chosen` asks for it; the dialog stays
// until it went through, and says why when it did not.
ChoiceDialog {
    id: dialog

    property string failure
    property bool busy: false

    signal chosen(int minutes, string reason)

    objectName: "adjustDialog"
    title: qsTrId("actionAdjustTime")

    TimeChangeModel {
        id: form

        access: App.state.isAdminProvider
        cashiersAdjustTime: App.state.cashiersAdjustTimeProvider
    }
    ButtonGroup {
        id: directions
    }

    contentItem: ColumnLayout {
        spacing: 8

        RadioButton {
            objectName: "adjustAdd"
            ButtonGroup.group: directions
            checked: !form.takeOff
            text: qsTrId("adjustAdd")
            onClicked: form.takeOff = false
        }
        RadioButton {
            objectName: "adjustTakeOff"
            ButtonGroup.group: directions
            checked: form.takeOff
            text: qsTrId("adjustTakeOff")
            onClicked: form.takeOff = true
        }
        TextField {
            objectName: "adjustMinutes"
            Layout.fillWidth: true
            placeholderText: qsTrId("adjustMinutes")
            inputMethodHints: Qt.ImhDigitsOnly
            maximumLength: FieldLimits.number
            text: form.minutesText
            onTextEdited: form.minutesText = text
        }
        Label {
            objectName: "adjustMinutesError"
            visible: form.minutesError !== ""
            text: form.minutesError
            font.pixelSize: 12
            color: AppTheme.status.danger
        }
        TextField {
            objectName: "adjustReason"
            Layout.fillWidth: true
            placeholderText: qsTrId("adjustReason")
            maximumLength: FieldLimits.name
            text: form.reason
            onTextEdited: form.reason = text
        }
        Label {
            objectName: "adjustReasonError"
            visible: form.reasonError !== ""
            text: form.reasonError
            font.pixelSize: 12
            color: AppTheme.status.danger
        }
        FailureNote {
            objectName: "adjustFailure"
            Layout.fillWidth: true
            text: dialog.failure
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            Button {
                objectName: "adjustCancel"
                flat: true
                text: qsTrId("actionCancel")
                onClicked: dialog.finish(undefined)
            }
            Button {
                objectName: "adjustConfirm"
                highlighted: true
                enabled: form.adjustmentReady && !dialog.busy
                text: qsTrId("adjustConfirm")
                onClicked: {
                    dialog.failure = ""
                    dialog.chosen(form.signedMinutes, form.reason)
                }
            }
        }
    }
}
