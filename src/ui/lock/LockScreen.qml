import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Lock

// The whole window while the application is locked: a card where the person at the counter
// chooses who they are, types a PIN when one is needed and signs in.
Item {
    id: screen
    objectName: "lockScreen"

    readonly property color accent: AppTheme.status.accent

    function accentAt(opacity) {
        return Qt.rgba(accent.r, accent.g, accent.b, opacity)
    }

    LockScreenModel {
        id: lockModel
        repository: App.state.repositoryProvider
        cashiers: App.state.cashiersProvider
        adminPin: App.state.pinProvider
        venueName: App.state.venueNameProvider
        language: App.state.languageProvider
        lock: App.state.appLockedProvider
        throttle: App.state.signInThrottleProvider
        clock: App.state.clockProvider
        ticker: Ticker
        activeShift: App.state.activeShiftProvider
        settingsDamage: App.state.settingsDamageProvider
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    // A wash from the top-left corner to the bottom-right one. Rectangles only grade
    // vertically, so one as long as the diagonal is turned onto it.
    Item {
        anchors.fill: parent
        clip: true

        Rectangle {
            readonly property real diagonal: Math.sqrt(screen.width * screen.width
                                                       + screen.height * screen.height)
            anchors.centerIn: parent
            width: diagonal
            height: diagonal
            rotation: -Math.atan2(screen.width, screen.height) * 180 / Math.PI
            gradient: Gradient {
                GradientStop { position: 0.0; color: screen.accentAt(AppTheme.dark ? 0.08 : 0.07) }
                GradientStop { position: 0.55; color: screen.accentAt(0) }
                GradientStop { position: 1.0; color: screen.accentAt(AppTheme.dark ? 0.06 : 0.05) }
            }
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, card.height + 48)
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Item {
            width: scroller.width
            height: scroller.contentHeight

            // The card's soft shadow, 8 px down: rings that grow past the card's edge and
            // fade out, drawn one over another to stand in for a blur.
            Repeater {
                model: 9

                Rectangle {
                    readonly property real spread: index * 3 - 12
                    readonly property real total: AppTheme.dark ? 0.35 : 0.08

                    x: card.x - spread
                    y: card.y + 8 - spread
                    width: card.width + 2 * spread
                    height: card.height + 2 * spread
                    radius: Math.max(0, card.radius + spread)
                    color: Qt.rgba(0, 0, 0, 1 - Math.pow(1 - total, 1 / 9))
                }
            }

            Rectangle {
                id: card
                objectName: "lockCard"
                anchors.centerIn: parent
                width: Math.min(380, parent.width - 48)
                height: content.implicitHeight + 2 * 28
                color: AppTheme.surface
                radius: 16
                border.width: 1
                border.color: AppTheme.outline

                ColumnLayout {
                    id: content
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 28
                    spacing: 0

                    AppLogo {
                        size: 56
                        Layout.alignment: Qt.AlignHCenter
                    }

                    Label {
                        objectName: "lockTitle"
                        Layout.fillWidth: true
                        Layout.topMargin: 16
                        text: lockModel.title
                        color: AppTheme.onSurface
                        font.pixelSize: 22
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }

                    Label {
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        text: qsTrId("loginWho")
                        color: AppTheme.secondaryText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }

                    // The settings began from their defaults: said until somebody signs in.
                    Rectangle {
                        objectName: "settingsDamagedNotice"
                        Layout.fillWidth: true
                        Layout.topMargin: 16
                        visible: lockModel.notice.length > 0
                        implicitHeight: noticeText.implicitHeight + 20
                        radius: 8
                        color: Qt.rgba(AppTheme.status.warning.r, AppTheme.status.warning.g,
                                       AppTheme.status.warning.b, 0.14)
                        border.width: 1
                        border.color: AppTheme.status.warning

                        Label {
                            id: noticeText
                            objectName: "settingsDamagedText"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: 10
                            text: lockModel.notice
                            color: AppTheme.onSurface
                            font.pixelSize: 13
                            // The path has no spaces to break at.
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            horizontalAlignment: Text.AlignLeft
                        }
                    }

                    ComboBox {
                        id: chooser
                        objectName: "cashierChooser"
                        Layout.fillWidth: true
                        Layout.topMargin: 24
                        implicitHeight: 44
                        topInset: 0
                        bottomInset: 0
                        padding: 12
                        topPadding: 0
                        bottomPadding: 0
                        Material.elevation: 0

                        model: lockModel.entries
                        textRole: "label"
                        valueRole: "value"
                        currentIndex: lockModel.selectedIndex
                        onActivated: index => lockModel.choose(valueAt(index))
                        // New entries (a relabelled list) put the control back on its first
                        // entry; the selection itself has not moved.
                        onModelChanged: currentIndex = Qt.binding(() => lockModel.selectedIndex)

                        background: Rectangle {
                            color: AppTheme.inputFill
                            radius: 8
                        }

                        contentItem: RowLayout {
                            spacing: 12

                            Label {
                                text: "\ue7fd"
                                font.family: AppTheme.iconFontFamily
                                font.pixelSize: 20
                                color: AppTheme.secondaryText
                            }

                            Label {
                                Layout.fillWidth: true
                                text: chooser.displayText
                                color: AppTheme.onSurface
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignLeft
                            }
                        }

                        delegate: MenuItem {
                            required property var modelData
                            required property int index

                            objectName: "chooserEntry:" + modelData.value
                            width: ListView.view.width
                            text: modelData.label
                            highlighted: chooser.highlightedIndex === index
                            Material.foreground: chooser.currentIndex === index ? AppTheme.accentText
                                                                                : AppTheme.onSurface
                        }

                        // Closing the list hands the focus back to the chooser; a PIN field
                        // that just appeared takes it, so the PIN can be typed at once.
                        Connections {
                            target: chooser.popup
                            function onClosed() {
                                if (pinField.visible)
                                    pinField.forceActiveFocus()
                            }
                        }
                    }

                    TextField {
                        id: pinField
                        objectName: "pinField"
                        placeholderTextColor: AppTheme.placeholderText
                        Layout.fillWidth: true
                        Layout.topMargin: 12
                        visible: lockModel.pinFieldVisible
                        enabled: !lockModel.blocked
                        topPadding: 10
                        bottomPadding: 10
                        leftPadding: 12
                        rightPadding: 12

                        text: lockModel.pin
                        echoMode: TextInput.Password
                        passwordCharacter: "•"
                        maximumLength: lockModel.pinMaxLength
                        inputMethodHints: Qt.ImhDigitsOnly
                        horizontalAlignment: TextInput.AlignHCenter
                        placeholderText: "PIN"

                        onTextEdited: lockModel.setPin(text)
                        onAccepted: lockModel.tryUnlock()
                        onVisibleChanged: if (visible) forceActiveFocus()
                        // A lock-out took the focus away; its end gives it back.
                        onEnabledChanged: if (enabled && visible) forceActiveFocus()
                        Component.onCompleted: if (visible) forceActiveFocus()

                        background: Rectangle {
                            color: AppTheme.inputFill
                            radius: 8
                        }

                        // The control hides a centred hint while focused; this field is
                        // always focused, so its hint is drawn here.
                        Label {
                            anchors.centerIn: parent
                            visible: pinField.activeFocus && pinField.length === 0
                            text: pinField.placeholderText
                            color: pinField.placeholderTextColor
                            font: pinField.font
                        }
                    }

                    Label {
                        objectName: "pinError"
                        Layout.fillWidth: true
                        Layout.topMargin: 6
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        visible: text.length > 0
                        text: lockModel.pinMessage
                        color: AppTheme.status.danger
                        font.pixelSize: 12
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                    }

                    Label {
                        Layout.fillWidth: true
                        Layout.topMargin: 12
                        visible: lockModel.openingFloatVisible
                        text: qsTrId("shiftOpeningFloat")
                        color: AppTheme.secondaryText
                        font.pixelSize: 12
                        horizontalAlignment: Text.AlignLeft
                    }

                    AmountField {
                        id: floatField
                        objectName: "openingFloatField"
                        placeholderTextColor: AppTheme.placeholderText
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        visible: lockModel.openingFloatVisible
                        topPadding: 10
                        bottomPadding: 10
                        edgePadding: 12
                        LayoutMirroring.enabled: App.state.languageProvider.rightToLeft

                        text: lockModel.openingFloat
                        maximumLength: FieldLimits.number
                        placeholderText: App.money(0)

                        onTextEdited: lockModel.setOpeningFloat(text)
                        onAccepted: lockModel.tryUnlock()

                        background: Rectangle {
                            color: AppTheme.inputFill
                            radius: 8
                            border.width: lockModel.openingFloatInvalid ? 1 : 0
                            border.color: AppTheme.status.danger
                        }
                    }

                    Label {
                        objectName: "openingFloatError"
                        Layout.fillWidth: true
                        Layout.topMargin: 6
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        visible: lockModel.openingFloatVisible && lockModel.openingFloatInvalid
                        text: lockModel.openingFloatError
                        color: AppTheme.status.danger
                        font.pixelSize: 12
                        horizontalAlignment: Text.AlignLeft
                    }

                    FailureNote {
                        objectName: "signInFailure"
                        Layout.fillWidth: true
                        Layout.topMargin: 16
                        text: lockModel.failureText
                    }

                    Button {
                        id: signIn
                        objectName: "signInButton"
                        Layout.fillWidth: true
                        Layout.topMargin: 20
                        implicitHeight: 44
                        topInset: 0
                        bottomInset: 0
                        highlighted: true
                        Material.elevation: 0
                        enabled: lockModel.canSignIn
                        text: qsTrId("loginTitle")
                        font.weight: Font.DemiBold
                        font.capitalization: Font.MixedCase
                        onClicked: lockModel.tryUnlock()

                        background: Rectangle {
                            radius: 6
                            color: !signIn.enabled
                                   ? Qt.rgba(AppTheme.onSurface.r, AppTheme.onSurface.g,
                                             AppTheme.onSurface.b, 0.12)
                                   : signIn.down ? Qt.darker(AppTheme.brand, 1.15)
                                                 : signIn.hovered ? Qt.lighter(AppTheme.brand, 1.08)
                                                                  : AppTheme.brand
                        }
                    }
                }
            }
        }
    }
}
