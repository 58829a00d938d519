import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Campaigns
import Parlorbox.Members

// One member: header, wallet figure, the three wallet buttons and the overview, ledger and
// sessions tabs.
Item {
    id: detail

    property alias memberId: detailModel.memberId
    property bool closable: false
    readonly property alias detailModel: detailModel

    signal closeRequested
    signal editRequested(string memberId)

    objectName: "memberDetail"

    MemberDetailModel {
        id: detailModel

        families: App.state.familiesProvider
        membersById: App.state.membersByIdProvider
        stations: App.state.stationsProvider
        currency: App.state.currencyProvider
        language: App.state.languageProvider
    }

    Component.onDestruction: detailModel.release()

    function showWalletDialog(adding) {
        walletDialogComponent.createObject(detail.Window.window.contentItem, {
            "memberId": detail.memberId,
            "adding": adding
        }).open()
    }

    function showPackageDialog() {
        packageDialogComponent.createObject(detail.Window.window.contentItem, {
            "memberId": detail.memberId
        }).open()
    }

    Component {
        id: walletDialogComponent

        WalletDialog {}
    }
    Component {
        id: packageDialogComponent

        CampaignBuyDialog {}
    }

    EmptyState {
        objectName: "memberMissing"
        anchors.fill: parent
        visible: !detailModel.found
        icon: "\ue7fb"  // people
        title: qsTrId("membersEmpty")
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 14
        visible: detailModel.found

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            MemberAvatar {
                initial: detailModel.initial
                color: detailModel.avatarColor
                size: 44
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                spacing: 2

                Label {
                    objectName: "memberDetailName"
                    Layout.fillWidth: true
                    text: detailModel.name
                    font.pixelSize: 20
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    color: AppTheme.onSurface
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 12

                    Row {
                        visible: detailModel.phone !== ""
                        spacing: 4

                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\ue0cd"  // phone
                            font.family: AppTheme.iconFontFamily
                            font.pixelSize: 14
                            color: AppTheme.status.mutedText
                        }
                        Label {
                            objectName: "memberDetailPhone"
                            text: detailModel.phone
                            font.pixelSize: 13
                            color: AppTheme.secondaryText
                        }
                    }
                    Label {
                        text: App.labelled(qsTrId("labelRegistered"), detailModel.registeredText)
                        font.pixelSize: 13
                        color: AppTheme.secondaryText
                    }
                }
            }
            ToolButton {
                objectName: "memberEditButton"
                text: "\ue3c9"  // edit
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 20
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("memberEdit")
                Accessible.name: qsTrId("memberEdit")
                onClicked: detail.editRequested(detail.memberId)
            }
            ToolButton {
                objectName: "memberDetailClose"
                visible: detail.closable
                text: "\ue5cd"  // close
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 20
                onClicked: detail.closeRequested()
            }
        }

        // The wallet figure.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 64
            radius: 12
            color: AppTheme.primaryContainer

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 12

                Label {
                    text: "\ue850"  // account_balance_wallet
                    font.family: AppTheme.iconFontFamily
                    font.pixelSize: 26
                    color: AppTheme.onPrimaryContainer
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("detailWalletTotal")
                    color: AppTheme.onPrimaryContainer
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "memberWalletBalance"
                    text: detailModel.balanceText
                    font: AppTheme.mono(Qt.font({ "pixelSize": 22, "weight": Font.Bold }))
                    color: detailModel.balance < 0 ? AppTheme.status.danger
                                                   : AppTheme.onPrimaryContainer
                }
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8

            Button {
                objectName: "walletAddButton"
                text: qsTrId("walletAdd")
                highlighted: true
                Material.accent: AppTheme.status.accent
                Material.elevation: 0
                onClicked: detail.showWalletDialog(true)
            }
            OutlinedButton {
                objectName: "walletDeductButton"
                text: qsTrId("walletSubtract")
                onClicked: detail.showWalletDialog(false)
            }
            OutlinedButton {
                objectName: "packageBuyButton"
                text: qsTrId("campaignBuy")
                onClicked: detail.showPackageDialog()
            }
        }

        TabBar {
            id: tabs

            objectName: "memberTabs"
            Layout.fillWidth: true
            Material.accent: AppTheme.dark ? AppTheme.onPrimaryContainer : AppTheme.status.accent
            background: Rectangle {
                color: "transparent"

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    color: AppTheme.outlineVariant
                }
            }

            TabButton {
                objectName: "tabOverview"
                text: qsTrId("tabOverview")
                width: implicitWidth
            }
            TabButton {
                objectName: "tabTransactions"
                text: qsTrId("tabTransactions")
                width: implicitWidth
            }
            TabButton {
                objectName: "tabSessions"
                // "&" would mark a shortcut letter.
                text: qsTrId("tabSessions").replace(/&/g, "&&")
                width: implicitWidth
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            MemberOverviewTab {
                detailModel: detailModel
            }
            LedgerTab {
                rows: detailModel.ledger
            }
            MemberSessionsTab {
                rows: detailModel.sessions
            }
        }
    }
}
