import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Campaigns

// Sells a prepaid package to one member: the campaigns on sale, how the member pays and
// what the wallet receives.
Dialog {
    id: buyDialog
    // Dims the page in both themes (the style lightens a dark one).
    Overlay.modal: Rectangle {
        color: AppTheme.scrim
    }

    required property string memberId

    objectName: "campaignBuyDialog"
    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: Math.min(400, parent ? parent.width - 24 : 400)
    modal: true
    focus: true
    padding: 20
    title: buyModel.title
    onClosed: destroy()

    background: Rectangle {
        radius: 10
        color: AppTheme.surface
    }

    CampaignBuyModel {
        id: buyModel

        repository: App.state.repositoryProvider
        campaigns: App.state.campaignsProvider
        membersById: App.state.membersByIdProvider
        currency: App.state.currencyProvider
        currentCashier: App.state.currentCashierProvider
        clock: App.state.clockProvider
        memberId: buyDialog.memberId

        onPurchased: message => {
            App.toastRequested(message, "\ue8f6")  // card_giftcard
            buyDialog.close()
        }
    }

    ButtonGroup {
        id: offerGroup
    }

    // A package is paid in cash or by card at the counter: the money goes on a shift, opened
    // first if need be.
    ShiftGuard {
        id: shiftGuard
    }

    contentItem: ColumnLayout {
        spacing: 8

        Label {
            objectName: "campaignNoneOffered"
            visible: buyModel.noneOffered
            Layout.fillWidth: true
            text: qsTrId("campaignNoneActive")
            wrapMode: Text.Wrap
            color: AppTheme.secondaryText
        }

        Repeater {
            model: buyModel.offers

            RadioButton {
                id: offer

                required property string campaignId
                required property string name
                required property string priceText

                objectName: "campaignOffer_" + name
                Layout.fillWidth: true
                // Read by accessibility; the content below shows it with the price.
                text: name
                ButtonGroup.group: offerGroup
                checked: buyModel.selectedId === campaignId
                onClicked: buyModel.selectedId = campaignId
                contentItem: Column {
                    // Beside the indicator, which mirrors to the right.
                    leftPadding: offer.mirrored ? 0 : offer.indicator.width + offer.spacing
                    rightPadding: offer.mirrored ? offer.indicator.width + offer.spacing : 0
                    spacing: 2

                    Label {
                        width: parent.width - parent.leftPadding - parent.rightPadding
                        text: offer.name
                        elide: Text.ElideRight
                        color: AppTheme.onSurface
                        font.pixelSize: 14
                        font.weight: Font.Medium
                    }
                    Label {
                        width: parent.width - parent.leftPadding - parent.rightPadding
                        text: offer.priceText
                        elide: Text.ElideRight
                        color: AppTheme.secondaryText
                        font: AppTheme.mono(Qt.font({ "pixelSize": 12 }))
                    }
                }
            }
        }

        ColumnLayout {
            visible: !buyModel.noneOffered
            Layout.fillWidth: true
            spacing: 12

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: AppTheme.outline
            }
            // Two segments: how the member pays the pay amount.
            RowLayout {
                Layout.fillWidth: true
                spacing: 0

                Segment {
                    objectName: "campaignPayCash"
                    text: qsTrId("payCash")
                    checked: buyModel.method === CampaignBuyModel.Cash
                    onClicked: buyModel.method = CampaignBuyModel.Cash
                }
                Segment {
                    objectName: "campaignPayCard"
                    text: qsTrId("payCard")
                    checked: buyModel.method === CampaignBuyModel.Card
                    onClicked: buyModel.method = CampaignBuyModel.Card
                }
            }
            Label {
                objectName: "campaignCredit"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: buyModel.creditText
                color: AppTheme.status.success
                font: AppTheme.mono(Qt.font({ "pixelSize": 15, "weight": Font.DemiBold }))
            }
            FailureNote {
                objectName: "campaignBuyFailure"
                Layout.fillWidth: true
                text: buyModel.failureText
            }
        }
    }

    footer: RowLayout {
        spacing: 8

        Item {
            Layout.fillWidth: true
        }
        Button {
            objectName: "campaignBuyCancel"
            Layout.bottomMargin: 12
            Layout.alignment: Qt.AlignBottom
            flat: true
            text: qsTrId("actionCancel")
            onClicked: buyDialog.close()
        }
        Button {
            objectName: "campaignBuyConfirm"
            Layout.rightMargin: 20
            Layout.bottomMargin: 12
            Layout.alignment: Qt.AlignBottom
            enabled: buyModel.canBuy && !shiftGuard.asking
            highlighted: true
            Material.accent: AppTheme.status.accent
            Material.elevation: 0
            text: qsTrId("campaignBuy")
            // The dialog stays until the sale is written.
            onClicked: shiftGuard.run(() => buyModel.buy())
        }
    }

    // One half of the payment choice.
    component Segment: Button {
        id: segment

        Layout.fillWidth: true
        flat: true
        background: Rectangle {
            implicitHeight: 36
            radius: 6
            color: segment.checked ? Qt.rgba(AppTheme.status.accent.r, AppTheme.status.accent.g,
                                             AppTheme.status.accent.b, 0.16)
                                   : "transparent"
            border.width: 1
            border.color: segment.checked ? AppTheme.status.accent : AppTheme.controlBorder
        }
    }
}
