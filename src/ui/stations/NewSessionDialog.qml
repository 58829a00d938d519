import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Stations

// Starts a session on an idle station, shown in an adaptive sheet at most 400 wide.
Item {
    id: dialog

    property var sheet
    property string stationId

    objectName: "newSessionDialog"
    implicitWidth: 400
    implicitHeight: column.implicitHeight + 40

    NewSessionModel {
        id: sessionModel

        repository: App.state.repositoryProvider
        stations: App.state.stationsProvider
        members: App.state.membersProvider
        stationId: dialog.stationId
        onStarted: id => dialog.sheet.close(id)
    }

    ShiftGuard {
        id: shiftGuard
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 40
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column

            x: 20
            y: 20
            width: parent.width - 40
            spacing: 10

            // Header
            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                Rectangle {
                    objectName: "newSessionIcon"
                    implicitWidth: 44
                    implicitHeight: 44
                    radius: 10
                    color: Qt.rgba(AppTheme.status.accent.r, AppTheme.status.accent.g,
                                   AppTheme.status.accent.b, 0.12)

                    Label {
                        anchors.centerIn: parent
                        text: sessionModel.kindIcon
                        color: AppTheme.status.accent
                        font.family: AppTheme.iconFontFamily
                        font.pixelSize: 24
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Label {
                        objectName: "newSessionTitle"
                        text: qsTrId("newSessionTitle")
                        color: AppTheme.onSurface
                        font.pixelSize: 18
                        font.weight: Font.DemiBold
                    }
                    Label {
                        Layout.fillWidth: true
                        text: sessionModel.stationName
                        elide: Text.ElideRight
                        color: AppTheme.status.mutedText
                        font.pixelSize: 13
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: AppTheme.outline
            }

            SectionLabel {
                text: qsTrId("labelDuration")
            }
            SlideToggle {
                Layout.fillWidth: true
                value: sessionModel.timed
                leftName: "durationOpen"
                leftLabel: qsTrId("durUnlimited")
                leftIcon: "\ueb3d"  // all_inclusive
                rightName: "durationTimed"
                rightLabel: qsTrId("durTimed")
                rightIcon: "\ue425"  // timer
                onToggled: value => sessionModel.timed = value
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 10
                enabled: sessionModel.timed
                opacity: sessionModel.timed ? 1.0 : 0.4

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    Repeater {
                        model: sessionModel.chips

                        AbstractButton {
                            id: chip

                            required property var modelData
                            // Open-ended leaves no duration chosen, whatever the last one was.
                            readonly property bool selected: sessionModel.timed
                                                             && sessionModel.limitMinutes
                                                             === modelData.minutes

                            objectName: "durationChip_" + modelData.minutes
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            implicitHeight: 34
                            onClicked: sessionModel.setLimit(modelData.minutes)

                            background: Rectangle {
                                radius: 8
                                color: chip.selected ? AppTheme.status.accent
                                                     : AppTheme.choiceTrack
                            }
                            contentItem: Label {
                                text: chip.modelData.label
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                color: chip.selected ? AppTheme.onBrand : AppTheme.onSurface
                                font.pixelSize: 13
                                font.weight: Font.Medium
                            }
                        }
                    }
                }
                TextField {
                    objectName: "minutesField"
                    placeholderTextColor: AppTheme.placeholderText
                    Layout.alignment: Qt.AlignHCenter
                    maximumLength: FieldLimits.number
                    Layout.preferredWidth: 160
                    placeholderText: qsTrId("durMinutesField")
                    horizontalAlignment: Text.AlignHCenter
                    inputMethodHints: Qt.ImhDigitsOnly
                    rightPadding: minutesSuffix.implicitWidth + 16
                    text: sessionModel.minutesText
                    onTextEdited: sessionModel.minutesText = text

                    Label {
                        id: minutesSuffix

                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("unitMin")
                        color: AppTheme.status.mutedText
                    }
                }
                Label {
                    objectName: "minutesError"
                    Layout.alignment: Qt.AlignHCenter
                    visible: sessionModel.minutesError !== ""
                    text: sessionModel.minutesError
                    color: AppTheme.status.danger
                    font.pixelSize: 12
                }
            }

            SectionLabel {
                text: qsTrId("labelPayment")
            }
            SlideToggle {
                Layout.fillWidth: true
                value: sessionModel.payUpfront
                leftName: "payLater"
                leftLabel: qsTrId("payLater")
                leftIcon: "\ue8b5"  // schedule
                rightName: "payUpfront"
                rightLabel: qsTrId("payUpfront")
                rightIcon: "\ue53e"  // local_atm
                onToggled: value => sessionModel.payUpfront = value
            }

            Label {
                visible: sessionModel.prepaidFieldShown
                text: qsTrId("prepaidAmountField")
                color: AppTheme.status.mutedText
                font.pixelSize: 12
            }
            AmountField {
                objectName: "prepaidField"
                symbol: sessionModel.currencySymbol
                visible: sessionModel.prepaidFieldShown
                Layout.fillWidth: true
                maximumLength: FieldLimits.number
                placeholderText: qsTrId("prepaidAmountField")
                text: sessionModel.prepaidText
                onTextEdited: sessionModel.prepaidText = text
            }
            Label {
                objectName: "prepaidError"
                visible: sessionModel.prepaidError !== ""
                text: sessionModel.prepaidError
                color: AppTheme.status.danger
                font.pixelSize: 12
            }

            RowLayout {
                visible: sessionModel.walletSwitchShown
                Layout.fillWidth: true
                spacing: 8

                Label {
                    text: "\ue850"  // account_balance_wallet
                    color: AppTheme.status.mutedText
                    font.family: AppTheme.iconFontFamily
                    font.pixelSize: 20
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("payFromWallet")
                    color: AppTheme.onSurface
                }
                Switch {
                    objectName: "walletSwitch"
                    checked: sessionModel.useWallet
                    onToggled: sessionModel.useWallet = checked
                }
            }

            SectionLabel {
                text: qsTrId("labelMember")
            }
            MemberField {
                Layout.fillWidth: true
                session: sessionModel
            }

            // Summary
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 4
                implicitHeight: summaryColumn.implicitHeight + 24
                radius: 10
                color: Qt.rgba(AppTheme.status.accent.r, AppTheme.status.accent.g,
                               AppTheme.status.accent.b, 0.08)

                ColumnLayout {
                    id: summaryColumn

                    anchors.centerIn: parent
                    spacing: 2

                    Label {
                        objectName: "newSessionSummaryLabel"
                        Layout.alignment: Qt.AlignHCenter
                        text: sessionModel.summaryLabel
                        color: AppTheme.status.mutedText
                        font.pixelSize: 12
                    }
                    Label {
                        objectName: "newSessionSummary"
                        Layout.alignment: Qt.AlignHCenter
                        text: sessionModel.summaryText
                        color: AppTheme.status.accent
                        font: AppTheme.mono(Qt.font({ "pixelSize": 26, "weight": Font.Bold }))
                    }
                }
            }

            FailureNote {
                objectName: "newSessionFailure"
                Layout.fillWidth: true
                text: sessionModel.failureText
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Item {
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "newSessionCancel"
                    flat: true
                    text: qsTrId("actionCancel")
                    onClicked: dialog.sheet.close(undefined)
                }
                Button {
                    id: startButton

                    objectName: "newSessionStart"
                    highlighted: true
                    Material.accent: AppTheme.status.accent
                    Material.elevation: 0
                    enabled: !shiftGuard.asking
                    // A prepayment taken at the counter goes on a shift, opened first if need be.
                    onClicked: {
                        if (sessionModel.takesMoney)
                            shiftGuard.run(() => sessionModel.startSession())
                        else
                            sessionModel.startSession()
                    }
                    contentItem: Row {
                        spacing: 6

                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\ue037"  // play_arrow
                            color: "#FFFFFF"
                            font.family: AppTheme.iconFontFamily
                            font.pixelSize: 18
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("startSession")
                            color: "#FFFFFF"
                            font: startButton.font
                        }
                    }
                }
            }
        }
    }

    component SectionLabel: Label {
        Layout.topMargin: 4
        color: AppTheme.status.mutedText
        font.pixelSize: 12
        font.weight: Font.Medium
    }
}
