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
    placeholderTextColor: AppTheme.placeholderText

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

    // Runs here, not in the entry: choosing clears the filter, which makes the entries anew,
    // and a handler of the chosen entry would stop before the list is closed.
    function pick(memberId) {
        list.close()
        session.chooseMember(memberId)
        text = session.memberName
    }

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
                id: entry

                required property var modelData
                required property int index

                objectName: index === 0 ? "memberEntryWalkIn" : "memberEntry_" + modelData.label
                width: ListView.view.width
                height: 40
                text: modelData.label
                // The name, and the member's balance at the end of the line.
                contentItem: RowLayout {
                    spacing: 12

                    Label {
                        Layout.fillWidth: true
                        text: entry.text
                        font: entry.font
                        elide: Text.ElideRight
                        color: AppTheme.onSurface
                    }
                    Label {
                        objectName: "memberEntryBalance_" + entry.modelData.label
                        visible: entry.modelData.balance !== undefined
                        text: visible ? entry.modelData.balance : ""
                        font: AppTheme.mono(Qt.font({ "pixelSize": 13 }))
                        color: entry.modelData.negative ? AppTheme.status.danger
                                                        : AppTheme.secondaryText
                    }
                }
                onClicked: field.pick(modelData.value)
            }
        }
    }
}
