import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common

// Who a session is billed to, shown through AdaptiveSheet: walk-in first, then every member.
// Closes the sheet with the chosen member's id, or "" for walk-in.
Pane {
    id: picker

    property QtObject sheet

    implicitWidth: 420
    implicitHeight: column.implicitHeight + topPadding + bottomPadding
    padding: 0
    topPadding: 8
    bottomPadding: 8
    background: null

    MemberPickerModel {
        id: pickerModel
        members: App.state.membersProvider
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        ItemDelegate {
            objectName: "memberPickerWalkIn"
            Layout.fillWidth: true
            implicitHeight: 56
            contentItem: RowLayout {
                spacing: 16
                Label {
                    text: "\ue7fd"  // person
                    font.family: AppTheme.iconFontFamily
                    font.pixelSize: 24
                    color: AppTheme.status.mutedText
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("walkIn")
                    font.pixelSize: 15
                    elide: Text.ElideRight
                }
            }
            onClicked: picker.sheet.close("")
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.outlineVariant
        }

        Label {
            objectName: "memberPickerEmpty"
            visible: pickerModel.count === 0
            Layout.fillWidth: true
            Layout.topMargin: 24
            Layout.bottomMargin: 24
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("membersEmpty")
            color: AppTheme.secondaryText
        }

        ListView {
            id: list
            visible: pickerModel.count > 0
            Layout.fillWidth: true
            Layout.preferredHeight: contentHeight
            Layout.maximumHeight: 440
            clip: true
            interactive: contentHeight > height
            model: pickerModel
            boundsBehavior: Flickable.StopAtBounds

            delegate: ItemDelegate {
                required property string memberId
                required property string name
                required property string initial
                required property color avatarColor
                required property string balanceText

                objectName: "memberPick_" + name
                width: ListView.view.width
                implicitHeight: 60
                contentItem: RowLayout {
                    spacing: 16
                    Rectangle {
                        implicitWidth: 36
                        implicitHeight: 36
                        radius: 18
                        color: avatarColor
                        Label {
                            anchors.centerIn: parent
                            text: initial
                            color: "white"
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            Layout.fillWidth: true
                            text: name
                            font.pixelSize: 15
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            text: balanceText
                            font: AppTheme.mono(Qt.font({ pixelSize: 12 }))
                            color: AppTheme.secondaryText
                            elide: Text.ElideRight
                        }
                    }
                }
                onClicked: picker.sheet.close(memberId)
            }
        }
    }
}
