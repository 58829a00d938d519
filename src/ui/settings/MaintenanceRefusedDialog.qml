import QtQuick
import QtQuick.Controls
import Parlorbox.Base

// Says why a backup was not restored; the live database goes on as it was. Destroys itself
// once closed.
Dialog {
    id: dialog
    // Dims the page in both themes (the style lightens a dark one).
    Overlay.modal: Rectangle {
        color: AppTheme.scrim
    }

    property string message: ""

    objectName: "maintRefusedDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: qsTrId("maintRestoreRefused")
    width: Math.min(400, parent ? parent.width - 48 : 400)
    standardButtons: Dialog.Ok

    Label {
        objectName: "maintRefusedMessage"
        width: parent ? parent.width : implicitWidth
        text: dialog.message
        wrapMode: Text.Wrap
        color: AppTheme.onSurface
    }

    onClosed: destroy()
}
