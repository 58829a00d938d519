import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Campaigns

// One campaign: its name and status, what the member pays and gets, and how long it runs.
// Every text comes worked out from the page's model.
HoverZoom {
    id: card

    required property string campaignId
    required property string name
    required property string status
    required property string statusText
    required property string payText
    required property string bonusText
    required property string expiryText
    required property bool expired
    required property string toggleText

    signal open(string campaignId)
    signal toggle(string campaignId)
    signal remove(string campaignId)

    objectName: "campaignCard_" + name

    readonly property color statusColor: status === "disabled" ? AppTheme.status.mutedText
                                         : status === "expired" ? AppTheme.status.danger
                                                                : AppTheme.status.success

    Rectangle {
        radius: 10
        color: AppTheme.surface
        border.width: 1
        border.color: AppTheme.outline
        clip: true

        // Beneath the menu button, which keeps its clicks.
        MouseArea {
            objectName: "campaignCardTap"
            anchors.fill: parent
            onClicked: card.open(card.campaignId)
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 6
            anchors.topMargin: 6
            anchors.bottomMargin: 10
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Label {
                    Layout.fillWidth: true
                    text: card.name
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: AppTheme.onSurface
                    font.pixelSize: 15
                    font.weight: Font.Bold
                }
                Rectangle {
                    implicitWidth: badge.implicitWidth + 16
                    implicitHeight: badge.implicitHeight + 6
                    radius: height / 2
                    color: Qt.rgba(card.statusColor.r, card.statusColor.g, card.statusColor.b,
                                   0.14)

                    Label {
                        id: badge

                        objectName: "campaignStatus_" + card.name
                        anchors.centerIn: parent
                        text: card.statusText
                        color: card.statusColor
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                    }
                }
                ToolButton {
                    objectName: "campaignMenu_" + card.name
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    padding: 0
                    text: "\ue5d4"  // more_vert
                    font.family: AppTheme.iconFontFamily
                    font.pixelSize: 20
                    onClicked: menu.open()

                    Menu {
                        id: menu

                        y: parent.height

                        MenuItem {
                            objectName: "campaignMenuEdit"
                            text: qsTrId("actionEdit")
                            onTriggered: card.open(card.campaignId)
                        }
                        MenuItem {
                            objectName: "campaignMenuToggle"
                            text: card.toggleText
                            onTriggered: card.toggle(card.campaignId)
                        }
                        MenuItem {
                            id: deleteItem

                            objectName: "campaignMenuDelete"
                            text: qsTrId("actionDelete")
                            onTriggered: card.remove(card.campaignId)
                            contentItem: Label {
                                text: deleteItem.text
                                color: AppTheme.status.danger
                                font: deleteItem.font
                                verticalAlignment: Text.AlignVCenter
                                leftPadding: deleteItem.leftPadding
                            }
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Label {
                    objectName: "campaignPay_" + card.name
                    text: card.payText
                    color: AppTheme.onSurface
                    font: AppTheme.mono(Qt.font({ "pixelSize": 22, "weight": Font.Bold }))
                }
                Label {
                    objectName: "campaignBonus_" + card.name
                    Layout.fillWidth: true
                    visible: card.bonusText !== ""
                    text: card.bonusText
                    elide: Text.ElideRight
                    color: AppTheme.status.success
                    font: AppTheme.mono(Qt.font({ "pixelSize": 13, "weight": Font.DemiBold }))
                }
            }

            Item {
                Layout.fillHeight: true
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                Label {
                    text: "\ue916"  // event
                    color: card.expired ? AppTheme.status.danger : AppTheme.status.mutedText
                    font.family: AppTheme.iconFontFamily
                    font.pixelSize: 16
                }
                Label {
                    objectName: "campaignExpiry_" + card.name
                    Layout.fillWidth: true
                    text: card.expiryText
                    elide: Text.ElideRight
                    color: card.expired ? AppTheme.status.danger : AppTheme.secondaryText
                    font.pixelSize: 12
                }
            }
        }
    }
}
