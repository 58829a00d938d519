import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Parlorbox.Base

// After a restore the open connection no longer matches the file, so the only way on is a
// new start: this dialog cannot be dismissed, and its one button ends the run (status 0) with
// a restart asked for, which the end of the run starts.
Dialog {
    id: dialog
    // Dims the page in both themes (the style lightens a dark one).
    Overlay.modal: Rectangle {
        color: AppTheme.scrim
    }

    objectName: "maintRestartDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    title: qsTrId("maintRestored")
    width: Math.min(400, parent ? parent.width - 48 : 400)

    // Where the replaced data is kept and what the check of the restored file found.
    property string notes: ""

    Column {
        width: parent ? parent.width : implicitWidth
        spacing: 12

        Label {
            objectName: "maintRestartBody"
            width: parent.width
            text: qsTrId("maintRestartBody")
            wrapMode: Text.Wrap
            color: AppTheme.onSurface
        }
        Label {
            objectName: "maintRestoreNotes"
            visible: text.length > 0
            width: parent.width
            text: dialog.notes
            wrapMode: Text.Wrap
            color: AppTheme.secondaryText
            font.pixelSize: 13
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "maintRestartNow"
            text: qsTrId("maintRestartNow")
            highlighted: true
            Material.accent: AppTheme.status.accent
            Material.elevation: 0
            onClicked: {
                App.state.restartProvider.request()
                // The engine passes this on to the application's event loop.
                Qt.exit(0)
            }
        }
    }
}
