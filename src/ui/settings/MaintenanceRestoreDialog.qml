import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Parlorbox.Base

// Asks before a backup replaces every current record. Destroys itself once closed.
Dialog {
    id: dialog

    // Called on confirmation.
    property var confirmAction: null

    objectName: "maintRestoreDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: qsTrId("maintRestoreTitle")
    width: Math.min(400, parent ? parent.width - 48 : 400)

    Label {
        objectName: "maintRestoreQuestion"
        width: parent ? parent.width : implicitWidth
        text: qsTrId("maintRestoreBody")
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
            Material.accent: AppTheme.status.danger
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
