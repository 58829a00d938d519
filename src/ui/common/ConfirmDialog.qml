import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Parlorbox.Base

// Asks before something that cannot be taken back: the question, Cancel, and the confirming
// button in the danger colour. `confirmAction` runs on confirmation; the dialog destroys itself
// once closed.
Dialog {
    id: dialog
    // Dims the page in both themes (the style lightens a dark one).
    Overlay.modal: Rectangle {
        color: AppTheme.scrim
    }

    property string question
    property string confirmText: qsTrId("actionDelete")
    // Called on confirmation.
    property var confirmAction: null

    objectName: "confirmDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: confirmText
    width: Math.min(360, parent ? parent.width - 48 : 360)

    Label {
        objectName: "confirmQuestion"
        width: parent ? parent.width : implicitWidth
        text: dialog.question
        wrapMode: Text.Wrap
        color: AppTheme.onSurface
    }

    footer: DialogButtonBox {
        Button {
            objectName: "confirmCancel"
            text: qsTrId("actionCancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "confirmAccept"
            text: dialog.confirmText
            flat: true
            Material.foreground: AppTheme.status.danger
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }

    onAccepted: {
        if (typeof confirmAction === "function")
            confirmAction()
    }
    onClosed: destroy()
}
