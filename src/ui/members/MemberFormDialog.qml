import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Members

// Registers a member (no memberId) or edits one; an edited member can be deleted after a
// question. Destroys itself once closed.
Dialog {
    id: dialog
    // Dims the page in both themes (the style lightens a dark one).
    Overlay.modal: Rectangle {
        color: AppTheme.scrim
    }

    property string memberId

    objectName: "memberForm"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: formModel.editing ? qsTrId("memberEdit") : qsTrId("memberAdd")
    width: Math.min(400, parent ? parent.width - 32 : 400)

    MemberFormModel {
        id: formModel

        repository: App.state.repositoryProvider
        membersById: App.state.membersByIdProvider
        memberId: dialog.memberId
        onSaved: dialog.close()
        onDeleted: dialog.close()
    }

    function confirmDelete() {
        deleteComponent.createObject(dialog.parent, {
            "question": formModel.deleteQuestion
        }).open()
    }

    Component {
        id: deleteComponent

        Dialog {
            id: question
            // Dims the page in both themes (the style lightens a dark one).
            Overlay.modal: Rectangle {
                color: AppTheme.scrim
            }

            property string question

            objectName: "memberDeleteDialog"
            parent: Overlay.overlay
            anchors.centerIn: parent
            modal: true
            title: qsTrId("memberDelete")
            width: Math.min(380, parent ? parent.width - 48 : 380)

            Label {
                objectName: "memberDeleteQuestion"
                width: parent ? parent.width : implicitWidth
                text: question.question
                wrapMode: Text.Wrap
                color: AppTheme.onSurface
            }

            footer: DialogButtonBox {
                Button {
                    objectName: "memberDeleteCancel"
                    text: qsTrId("actionCancel")
                    flat: true
                    DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                }
                Button {
                    objectName: "memberDeleteConfirm"
                    text: qsTrId("actionDelete")
                    highlighted: true
                    Material.accent: AppTheme.dangerFill
                    Material.elevation: 0
                    DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                }
            }

            onAccepted: formModel.deleteMember()
            onClosed: destroy()
        }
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
            objectName: "memberFormName"
            placeholderTextColor: AppTheme.placeholderText
            Layout.fillWidth: true
            maximumLength: FieldLimits.name
            text: formModel.name
            focus: true
            onTextEdited: formModel.name = text
            onAccepted: formModel.save()
            Component.onCompleted: forceActiveFocus()
        }
        Label {
            objectName: "memberFormNameError"
            visible: formModel.nameError !== ""
            text: formModel.nameError
            color: AppTheme.status.danger
            font.pixelSize: 12
        }

        Label {
            Layout.topMargin: 6
            text: qsTrId("fieldPhone")
            color: AppTheme.status.mutedText
            font.pixelSize: 12
        }
        TextField {
            objectName: "memberFormPhone"
            placeholderTextColor: AppTheme.placeholderText
            Layout.fillWidth: true
            maximumLength: FieldLimits.phone
            text: formModel.phone
            inputMethodHints: Qt.ImhDialableCharactersOnly
            onTextEdited: formModel.phone = text
            onAccepted: formModel.save()
        }
        Label {
            objectName: "memberFormPhoneError"
            visible: formModel.phoneError !== ""
            text: formModel.phoneError
            color: AppTheme.status.danger
            font.pixelSize: 12
        }

        Label {
            Layout.topMargin: 6
            visible: !formModel.editing
            text: qsTrId("initialBalance")
            color: AppTheme.status.mutedText
            font.pixelSize: 12
        }
        AmountField {
            objectName: "memberFormBalance"
            symbol: formModel.currencySymbol
            Layout.fillWidth: true
            visible: !formModel.editing
            maximumLength: FieldLimits.number
            text: formModel.initialBalanceText
            onTextEdited: formModel.initialBalanceText = text
            onAccepted: formModel.save()
        }
        Label {
            objectName: "memberFormBalanceError"
            visible: !formModel.editing && formModel.balanceError !== ""
            text: formModel.balanceError
            color: AppTheme.status.danger
            font.pixelSize: 12
        }
        FailureNote {
            objectName: "memberFormFailure"
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: formModel.failureText
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "memberFormDelete"
            visible: formModel.editing
            text: qsTrId("memberDelete")
            flat: true
            Material.foreground: AppTheme.status.danger
            onClicked: dialog.confirmDelete()
        }
        Button {
            objectName: "memberFormCancel"
            text: qsTrId("actionCancel")
            flat: true
            onClicked: dialog.close()
        }
        Button {
            objectName: "memberFormSave"
            text: qsTrId("actionSave")
            highlighted: true
            enabled: !formModel.busy
            Material.accent: AppTheme.status.accent
            Material.elevation: 0
            onClicked: formModel.save()
        }
    }

    onClosed: destroy()
}
