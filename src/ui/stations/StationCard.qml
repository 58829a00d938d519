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

        // What the content needs: the grid gives every card of a row the tallest one's.
        implicitHeight: content.implicitHeight + content.anchors.topMargin
                        + content.anchors.bottomMargin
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

        // At the start edge of the card, which is its right one in a right-to-left language.
        Rectangle {
            objectName: "stationStripe"
            anchors.left: parent.left
            width: 4
            height: parent.height
            color: card.stripeColor
        }

        ColumnLayout {
            id: content

            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 10
            anchors.topMargin: 10
            anchors.bottomMargin: 12
            spacing: 6

            // The name always shows whole, on two lines when it must: the figure beside it
            // moves to a line of its own before the name is cut.
            RowLayout {
                id: header

                // From the card's width, which the grid sets, not the row's own: a layout
                // ignores a child shown or hidden while it is placing its children.
                readonly property real nameRoom: card.width - content.anchors.leftMargin
                                                 - content.anchors.rightMargin
                                                 - icon.implicitWidth - spacing
                                                 - (menuButton.visible
                                                    ? menuButton.Layout.preferredWidth + spacing
                                                    : 0)
                readonly property bool figureBeside: nameLabel.implicitWidth + spacing
                                                     + sideFigure.implicitWidth <= nameRoom

                Layout.fillWidth: true
                spacing: 8

                Label {
                    id: icon

                    Layout.alignment: Qt.AlignTop
                    text: card.icon
                    color: card.stripeColor
                    font.family: AppTheme.iconFontFamily
                    font.pixelSize: 22
                }
                Label {
                    id: nameLabel

                    objectName: "stationName_" + card.name
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    text: card.name
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: AppTheme.onSurface
                    font.pixelSize: 15
                    font.weight: Font.Bold
                }
                Label {
                    id: sideFigure

                    objectName: "stationFigure_" + card.name
                    visible: header.figureBeside
                    text: card.figure
                    color: figureBelow.color
                    font: figureBelow.font
                }
                ToolButton {
                    id: menuButton

                    objectName: "stationMenu_" + card.name
                    visible: card.isAdmin || card.running
                    Layout.alignment: Qt.AlignTop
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
            Label {
                id: figureBelow

                objectName: "stationFigure_" + card.name
                visible: !header.figureBeside
                Layout.fillWidth: true
                Layout.topMargin: -4
                text: card.figure
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                color: card.running ? AppTheme.accentText : AppTheme.onSurface
                font: AppTheme.mono(Qt.font({ "pixelSize": 15, "weight": Font.DemiBold }))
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

                    // Fills from the start edge; its colour deepens towards the end of the
                    // time booked whichever way the language reads.
                    Rectangle {
                        id: progressFill

                        readonly property bool mirrored: LayoutMirroring.enabled
                        readonly property color startColor: card.progressHigh
                                                            ? AppTheme.status.progressMid
                                                            : AppTheme.status.progressLow
                        readonly property color endColor: card.progressHigh
                                                          ? AppTheme.status.progressHigh
                                                          : AppTheme.status.progressMid

                        objectName: "stationProgressFill"
                        anchors.left: parent.left
                        width: parent.width * card.barFill
                        height: parent.height
                        radius: 3
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop {
                                position: 0
                                color: progressFill.mirrored ? progressFill.endColor
                                                             : progressFill.startColor
                            }
                            GradientStop {
                                position: 1
                                color: progressFill.mirrored ? progressFill.startColor
                                                             : progressFill.endColor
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
    // every second and a layout would be redone for every card each time. The label keeps
    // its words up to half the row; a value longer than the rest (a member's long name) is
    // cut at its end rather than drawn over the label.
    component CardRow: Item {
        id: cardRow

        property string label
        property string value
        property bool mono: false
        property bool muted: false
        // The value's own colour and name, where it has them.
        property color tint: "transparent"
        property string valueName: "stationRowValue"

        readonly property real labelWidth: Math.min(rowLabel.implicitWidth,
                                                    Math.max(width / 2,
                                                             width - rowValue.implicitWidth - 8))

        Layout.fillWidth: true
        implicitHeight: Math.max(rowLabel.implicitHeight, rowValue.implicitHeight)

        Label {
            id: rowLabel

            objectName: "stationRowLabel"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: cardRow.labelWidth
            text: cardRow.label
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            color: AppTheme.status.mutedText
            font.pixelSize: 12
        }
        Label {
            id: rowValue

            objectName: cardRow.valueName
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, cardRow.width - cardRow.labelWidth - 8))
            text: cardRow.value
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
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
