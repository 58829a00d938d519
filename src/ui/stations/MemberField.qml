import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Stations

// The member of a new session: a field that filters the members as one types, with
// "Walk-in" first in its list.
TextField {
    id: field

    required property NewSessionModel session

    objectName: "memberField"
    placeholderText: qsTrId("assignMember")
    maximumLength: FieldLimits.search
    // The person icon sits at the start of the line, which is the right in Arabic and Persian.
    leftPadding: LayoutMirroring.enabled ? 8 : personIcon.implicitWidth + 16
    rightPadding: LayoutMirroring.enabled ? personIcon.implicitWidth + 16 : 8
    text: session.memberName !== "" ? session.memberName : ""
    onTextEdited: {
        session.memberFilter = text
        if (!list.visible)
            list.open()
    }
    onPressed: list.open()

    Label {
        id: personIcon

        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: "\ue7fd"  // person
        color: AppTheme.status.mutedText
        font.family: AppTheme.iconFontFamily
        font.pixelSize: 20
    }

    Popup {
        id: list

        objectName: "memberList"
        y: field.height
        width: field.width
        height: Math.min(260, entries.contentHeight + topPadding + bottomPadding)
        padding: 4

        ListView {
            id: entries

            anchors.fill: parent
            clip: true
            model: field.session.memberEntries
            delegate: ItemDelegate {
                required property var modelData
                required property int index

                objectName: index === 0 ? "memberEntryWalkIn" : "memberEntry_" + modelData.label
                width: ListView.view.width
                height: 40
                text: modelData.label
                onClicked: {
                    field.session.chooseMember(modelData.value)
                    field.text = field.session.memberName
                    list.close()
                }
            }
        }
    }
}
