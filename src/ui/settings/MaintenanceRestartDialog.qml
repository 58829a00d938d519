import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Parlorbox.Base

// After a restore the open connection no longer matches the file, so the only way on is a
// new start: this dialog cannot be dismissed, and its one button ends the run (status 0).
Dialog {
    id: dialog

    objectName: "maintRestartDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    title: qsTrId("maintRestored")
    width: Math.min(400, parent ? parent.width - 48 : 400)

    Label {
        objectName: "maintRestartBody"
        width: parent ? parent.width : implicitWidth
        text: qsTrId("maintRestartBody")
        wrapMode: Text.Wrap
        color: AppTheme.onSurface
    }

    footer: DialogButtonBox {
        Button {
            objectName: "maintCloseApp"
            text: qsTrId("maintCloseApp")
            highlighted: true
            Material.accent: AppTheme.status.accent
            Material.elevation: 0
            // The engine passes this on to the application's event loop.
            onClicked: Qt.exit(0)
        }
    }
}
