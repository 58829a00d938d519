import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Parlorbox.Base

// Asks before a backup replaces every current record. Destroys itself once closed.
Dialog {
    id: dialog
    // Dims the page in both themes (the style lightens a dark one).
    Overlay.modal: Rectangle {
        color: AppTheme.scrim
    }

    // Called on confirmation.
    property var confirmAction: null
    // What is asked, naming the backup's date and time.
    property string question

    objectName: "maintRestoreDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: qsTrId("maintRestoreTitle")
    width: Math.min(400, parent ? parent.width - 48 : 400)

    Label {
        objectName: "maintRestoreQuestion"
        width: parent ? parent.width : implicitWidth
        text: dialog.question
        wrapMode: Text.Wrap
        color: AppTheme.onSurface
    }

    footer: DialogButtonBox {
        Button {
            objectName: "maintRestoreCancel"
            text: qsTrId("actionCancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "maintRestoreConfirm"
            text: qsTrId("maintRestore")
            highlighted: true
            Material.accent: AppTheme.dangerFill
            Material.elevation: 0
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }

    onAccepted: {
        if (typeof confirmAction === "function")
            confirmAction()
    }
    onClosed: destroy()
}
