import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Parlorbox.Base
import Parlorbox.Common

// Edits the venue's name; says `saved` with the text as typed. Destroys itself once closed.
Dialog {
    id: dialog
    // Dims the page in both themes (the style lightens a dark one).
    Overlay.modal: Rectangle {
        color: AppTheme.scrim
    }

    property string name

    signal saved(string name)

    objectName: "venueNameDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: qsTrId("venueName")
    width: Math.min(400, parent ? parent.width - 32 : 400)

    function save() {
        dialog.saved(nameField.text)
        dialog.close()
    }

    TextField {
        id: nameField
        placeholderTextColor: AppTheme.placeholderText

        objectName: "venueNameField"
        width: parent ? parent.width : implicitWidth
        maximumLength: FieldLimits.name
        text: dialog.name
        placeholderText: qsTrId("venueNameHint")
        focus: true
        onAccepted: dialog.save()
        Component.onCompleted: forceActiveFocus()
    }

    footer: DialogButtonBox {
        Button {
            objectName: "venueNameCancel"
            text: qsTrId("actionCancel")
            flat: true
            onClicked: dialog.close()
        }
        Button {
            objectName: "venueNameSave"
            text: qsTrId("actionSave")
            highlighted: true
            Material.accent: AppTheme.status.accent
            Material.elevation: 0
            onClicked: dialog.save()
        }
    }

    onClosed: destroy()
}
