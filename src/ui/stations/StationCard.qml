import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Stations

// One station: idle with its rate and a Start button, or running with its time and charge.
// Every figure comes worked out from the floor's model.
HoverZoom {
    id: card

    required property string stationId
    required property string name
    required property string kindLabel
    required property string icon
    required property bool running
    required property string sessionId
    required property string figure
    required property string hourlyRateText
    required property bool limited
    required property real barFill
    required property bool progressHigh
    required property string usedText
    required property string remainingText
    required property string startText
    required property string endText
    required property string memberText
    required property bool paused
    required property bool timeUp
    required property string stateText
    required property bool hasMember
    property bool isAdmin
    // Adjusting time is offered (an admin, or a cashier allowed to).
    property bool mayAdjust

    signal open(string stationId, bool running, string sessionId)
    signal edit(string stationId)
    signal remove(string stationId, string name)
    // "pause", "resume", "move", "extend" or "adjust" for the card's session.
    signal timeAction(string action, string sessionId, bool hasMember)

    objectName: "stationCard_" + name

    readonly property color stripeColor: !running ? AppTheme.status.mutedText
                                         : paused ? AppTheme.status.paused
                                         : timeUp ? AppTheme.status.danger
                                                  : AppTheme.status.success

    Rectangle {
        id: body

        radius: 10
        color: AppTheme.surface
        border.width: 1
        border.color: AppTheme.outline
        clip: true

        // Beneath the card's own buttons, which keep their clicks.
        MouseArea {
            objectName: "stationCardTap"
            anchors.fill: parent
            onClicked: card.open(card.stationId, card.running, card.sessionId)
        }

        Rectangle {
            width: 4
            height: parent.height
            color: card.stripeColor
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 10
            anchors.topMargin: 10
            anchors.bottomMargin: 12
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Label {
                    text: card.icon
                    color: card.stripeColor
                    font.family: AppTheme.iconFontFamily
                    font.pixelSize: 22
                }
                Label {
                    Layout.fillWidth: true
                    text: card.name
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: AppTheme.onSurface
                    font.pixelSize: 15
                    font.weight: Font.Bold
                }
                Label {
                    objectName: "stationFigure_" + card.name
                    text: card.figure
                    color: card.running ? AppTheme.status.accent : AppTheme.onSurface
                    font: AppTheme.mono(Qt.font({ "pixelSize": 15, "weight": Font.DemiBold }))
                }
                ToolButton {
                    objectName: "stationMenu_" + card.name
                    visible: card.isAdmin || card.running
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

                        TimeMenuItem {
                            objectName: "stationMenuPause"
                            shown: card.running && !card.paused
                            text: qsTrId("actionPause")
                            onTriggered: card.timeAction("pause", card.sessionId, card.hasMember)
                        }
                        TimeMenuItem {
                            objectName: "stationMenuResume"
                            shown: card.running && card.paused
                            text: qsTrId("actionResume")
                            onTriggered: card.timeAction("resume", card.sessionId, card.hasMember)
                        }
                        TimeMenuItem {
                            objectName: "stationMenuMove"
                            shown: card.running
                            text: qsTrId("actionMoveTo")
                            onTriggered: card.timeAction("move", card.sessionId, card.hasMember)
                        }
                        TimeMenuItem {
                            objectName: "stationMenuExtend"
                            shown: card.running && card.limited
                            text: qsTrId("actionExtend")
                            onTriggered: card.timeAction("extend", card.sessionId, card.hasMember)
                        }
                        TimeMenuItem {
                            objectName: "stationMenuAdjust"
                            shown: card.running && card.mayAdjust
                            text: qsTrId("actionAdjustTime")
                            onTriggered: card.timeAction("adjust", card.sessionId, card.hasMember)
                        }
                        TimeMenuItem {
                            objectName: "stationMenuEdit"
                            shown: card.isAdmin
                            text: qsTrId("actionEdit")
                            onTriggered: card.edit(card.stationId)
                        }
                        TimeMenuItem {
                            id: deleteItem

                            objectName: "stationMenuDelete"
                            shown: card.isAdmin
                            text: qsTrId("actionDelete")
                            onTriggered: card.remove(card.stationId, card.name)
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

            // Idle
            ColumnLayout {
                visible: !card.running
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 4

                CardRow {
                    label: qsTrId("labelStatus")
                    value: qsTrId("statusIdle")
                }
                CardRow {
                    label: qsTrId("labelKind")
                    value: card.kindLabel
                }
                CardRow {
                    label: qsTrId("stationHourlyRate")
                    value: card.hourlyRateText
                    mono: true
                }
                Item {
                    Layout.fillHeight: true
                }
                Button {
                    id: startButton

                    objectName: "stationStart_" + card.name
                    Layout.fillWidth: true
                    Layout.preferredHeight: 36
                    topInset: 0
                    bottomInset: 0
                    highlighted: true
                    Material.accent: AppTheme.status.accent
                    Material.elevation: 0
                    onClicked: card.open(card.stationId, card.running, card.sessionId)
                    contentItem: Row {
                        spacing: 6

                        Item {
                            width: Math.max(0, (startButton.availableWidth - startRow.width) / 2)
                            height: 1
                        }
                        Row {
                            id: startRow

                            spacing: 6
                            anchors.verticalCenter: parent.verticalCenter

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

            // Running
            ColumnLayout {
                visible: card.running
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 4

                Rectangle {
                    objectName: "stationProgress"
                    visible: card.limited
                    Layout.fillWidth: true
                    Layout.preferredHeight: 6
                    radius: 3
                    color: Qt.rgba(AppTheme.onSurface.r, AppTheme.onSurface.g,
                                   AppTheme.onSurface.b, 0.08)

                    Rectangle {
                        objectName: "stationProgressFill"
                        width: parent.width * card.barFill
                        height: parent.height
                        radius: 3
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop {
                                position: 0
                                color: card.progressHigh ? AppTheme.status.progressMid
                                                         : AppTheme.status.progressLow
                            }
                            GradientStop {
                                position: 1
                                color: card.progressHigh ? AppTheme.status.progressHigh
                                                         : AppTheme.status.progressMid
                            }
                        }
                    }
                }
                // Paused, or past the booked time: said in words and in its colour.
                CardRow {
                    visible: card.stateText !== ""
                    label: qsTrId("labelStatus")
                    value: card.stateText
                    valueName: "stationState_" + card.name
                    tint: card.stripeColor
                }
                CardRow {
                    label: qsTrId("labelUsedTime")
                    value: card.usedText
                    mono: true
                }
                CardRow {
                    label: qsTrId("labelRemaining")
                    value: card.remainingText
                    mono: true
                    muted: !card.limited
                }
                Divider {}
                CardRow {
                    label: qsTrId("labelStartTime")
                    value: card.startText
                    mono: true
                }
                CardRow {
                    label: qsTrId("labelEndTime")
                    value: card.endText
                    mono: true
                    muted: !card.limited
                }
                Divider {}
                CardRow {
                    label: qsTrId("labelMember")
                    value: card.memberText
                }
                Item {
                    Layout.fillHeight: true
                }
            }
        }
    }

    // A row of a figure and its label, anchored rather than laid out: the figures change
    // every second and a layout would be redone for every card each time.
    component CardRow: Item {
        id: cardRow

        property string label
        property string value
        property bool mono: false
        property bool muted: false
        // The value's own colour and name, where it has them.
        property color tint: "transparent"
        property string valueName

        Layout.fillWidth: true
        implicitHeight: Math.max(rowLabel.implicitHeight, rowValue.implicitHeight)

        Label {
            id: rowLabel

            anchors.left: parent.left
            anchors.right: rowValue.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: cardRow.label
            elide: Text.ElideRight
            color: AppTheme.status.mutedText
            font.pixelSize: 12
        }
        Label {
            id: rowValue

            objectName: cardRow.valueName
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: cardRow.value
            color: cardRow.tint.a > 0 ? cardRow.tint
                   : cardRow.muted ? AppTheme.status.mutedText : AppTheme.onSurface
            font: cardRow.mono ? AppTheme.mono(Qt.font({ "pixelSize": 13 }))
                              : Qt.font({ "pixelSize": 13 })
        }
    }

    // An entry of the card's menu that takes no room while it does not apply.
    component TimeMenuItem: MenuItem {
        property bool shown: true

        visible: shown
        height: shown ? implicitHeight : 0
    }

    component Divider: Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: AppTheme.outline
    }
}
