import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Campaigns

// The venue's prepaid packages as cards, newest first, with the form that makes and edits
// them.
Item {
    id: page

    objectName: "page_navCampaigns"

    CampaignsPageModel {
        id: campaignsModel

        repository: App.state.repositoryProvider
        campaigns: App.state.campaignsProvider
        currency: App.state.currencyProvider
        language: App.state.languageProvider
        clock: App.state.clockProvider
        onWriteFailed: message => Toast.showFailure(page, message)
    }

    // Opens the campaign form, for a new campaign when `campaignId` is empty.
    function showForm(campaignId) {
        pendingCampaignId = campaignId
        AdaptiveSheet.show(page, formComponent, null, 640, 380)
    }
    property string pendingCampaignId

    Component {
        id: formComponent

        CampaignForm {
            campaignId: page.pendingCampaignId
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 12

            Item {
                Layout.fillWidth: true
            }
            Button {
                id: addButton

                objectName: "campaignAddButton"
                Accessible.name: qsTrId("campaignAdd")
                highlighted: true
                Material.accent: AppTheme.status.accent
                Material.elevation: 0
                onClicked: page.showForm("")
                contentItem: Row {
                    spacing: 6

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\ue145"  // add
                        color: "#FFFFFF"
                        font.family: AppTheme.iconFontFamily
                        font.pixelSize: 18
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("campaignAdd")
                        color: "#FFFFFF"
                        font: addButton.font
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.outline
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                objectName: "campaignsLoading"
                anchors.centerIn: parent
                visible: campaignsModel.loading
                running: visible
            }
            Label {
                objectName: "campaignsError"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 48)
                visible: campaignsModel.errorText !== ""
                text: campaignsModel.errorText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: AppTheme.onSurface
            }
            EmptyState {
                anchors.fill: parent
                visible: campaignsModel.noCampaigns
                icon: "\ue8f6"  // card_giftcard
                title: qsTrId("campaignEmpty")
                message: qsTrId("campaignEmptyHint")
                actionLabel: qsTrId("campaignAdd")
                action: () => page.showForm("")
                actionName: "campaignEmptyAdd"
            }

            Flickable {
                objectName: "campaignCards"
                anchors.fill: parent
                visible: campaignsModel.cards.count > 0
                contentWidth: width
                contentHeight: grid.height + 32
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.VerticalFlick
                clip: true
                ScrollBar.vertical: ScrollBar {}

                Grid {
                    id: grid

                    // At least 280 wide, so that a handset shows one whole card per row.
                    readonly property int minCardWidth: 280
                    readonly property int maxCardWidth: 340

                    x: 16
                    y: 16
                    width: parent.width - 32
                    columns: Math.max(1, Math.floor((width + spacing) / (minCardWidth + spacing)))
                    spacing: 10

                    Repeater {
                        model: campaignsModel.cards

                        CampaignCard {
                            width: Math.min(grid.maxCardWidth,
                                            (grid.width - (grid.columns - 1) * grid.spacing)
                                            / grid.columns)
                            height: 116
                            onOpen: campaignId => page.showForm(campaignId)
                            onToggle: campaignId => campaignsModel.toggleActive(campaignId)
                            onRemove: campaignId => campaignsModel.deleteCampaign(campaignId)
                        }
                    }
                }
            }
        }
    }
}
