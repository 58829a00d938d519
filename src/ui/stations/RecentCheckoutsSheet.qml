import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Receipts
import Parlorbox.Stations

// The checkouts of the day (and of the shift still open since the day before), latest first:
// the time, the station, the member and the amount. A row opens its receipt in the preview,
// to be printed or saved again; the list stays behind it.
Item {
    id: content

    property QtObject sheet

    objectName: "recentCheckouts"
    implicitWidth: 520
    implicitHeight: 620

    RecentCheckoutsSheetModel {
        id: checkouts

        objectName: "recentCheckoutsModel"
        repository: App.state.repositoryProvider
        activeShift: App.state.activeShiftProvider
        clock: App.state.clockProvider
        language: App.state.languageProvider
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        RowLayout {
            Layout.fillWidth: true

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: qsTrId("recentCheckoutsTitle")
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "recentCheckoutsSince"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: checkouts.sinceText
                    color: AppTheme.status.mutedText
                    font.pixelSize: 13
                    elide: Text.ElideRight
                }
            }
            IconButton {
                objectName: "recentCheckoutsClose"
                glyph: "\ue5cd"  // close
                tooltip: qsTrId("actionCancel")
                onClicked: content.sheet.close(undefined)
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                anchors.centerIn: parent
                running: checkouts.loading
                visible: running
            }
            EmptyState {
                objectName: "recentCheckoutsEmpty"
                anchors.fill: parent
                visible: !checkouts.loading && checkouts.count === 0
                icon: "\uef6e"  // receipt_long
                title: qsTrId("recentCheckoutsEmpty")
            }
            ListView {
                id: list

                objectName: "recentCheckoutsList"
                anchors.fill: parent
                visible: checkouts.count > 0
                clip: true
                model: checkouts.rows
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                onAtYEndChanged: if (atYEnd) checkouts.loadMore()

                delegate: ItemDelegate {
                    id: row

                    required property int index
                    required property string sessionId
                    required property string time
                    required property string station
                    required property string member
                    required property string amount
                    required property string payment

                    objectName: "recentCheckout_" + index
                    width: ListView.view.width
                    height: 56
                    leftPadding: 8
                    rightPadding: 8
                    onClicked: ReceiptPreview.open(row, row.sessionId)

                    contentItem: RowLayout {
                        spacing: 12

                        Label {
                            objectName: "recentCheckoutTime_" + row.index
                            text: row.time
                            color: AppTheme.status.mutedText
                            font: AppTheme.mono(Qt.font({ "pixelSize": 13 }))
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            spacing: 2

                            Label {
                                objectName: "recentCheckoutStation_" + row.index
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignLeft
                                text: row.station
                                elide: Text.ElideRight
                                color: AppTheme.onSurface
                            }
                            Label {
                                objectName: "recentCheckoutMember_" + row.index
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignLeft
                                text: row.member
                                elide: Text.ElideRight
                                color: AppTheme.status.mutedText
                                font.pixelSize: 12
                            }
                        }
                        ColumnLayout {
                            spacing: 2

                            Label {
                                objectName: "recentCheckoutAmount_" + row.index
                                Layout.alignment: Qt.AlignRight
                                text: row.amount
                                color: AppTheme.onSurface
                                font: AppTheme.mono(Qt.font({ "pixelSize": 14,
                                                              "weight": Font.DemiBold }))
                            }
                            Label {
                                Layout.alignment: Qt.AlignRight
                                text: row.payment
                                color: AppTheme.status.mutedText
                                font.pixelSize: 12
                            }
                        }
                        Label {
                            text: "\ue8ad"  // print
                            color: AppTheme.status.mutedText
                            font.family: AppTheme.iconFontFamily
                            font.pixelSize: 20
                        }
                    }
                }
            }
        }
    }
}
