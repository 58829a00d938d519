import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Parlorbox.Base
import Parlorbox.Common

// Asks before a station goes: deleting it takes its sessions' history with it.
Dialog {
    id: dialog
    // Dims the page in both themes (the style lightens a dark one).
    Overlay.modal: Rectangle {
        color: AppTheme.scrim
    }

    property string stationName
    // Called on confirmation.
    property var confirmAction: null

    objectName: "deleteStationDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: qsTrId("actionDelete")
    width: Math.min(360, parent ? parent.width - 48 : 360)

    Label {
        objectName: "deleteQuestion"
        width: parent ? parent.width : implicitWidth
        text: App.sentence(qsTrId("stationDeleteConfirm"), [dialog.stationName])
        wrapMode: Text.Wrap
        color: AppTheme.onSurface
    }

    footer: DialogButtonBox {
        Button {
            objectName: "deleteCancel"
            text: qsTrId("actionCancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "deleteConfirm"
            text: qsTrId("actionDelete")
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
