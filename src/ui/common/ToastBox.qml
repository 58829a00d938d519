import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common

// One toast, made by Toast.show() in a window's overlay: it comes in, stays, goes and
// destroys itself.
Item {
    id: toast

    property string message
    property string icon
    // {text, objectName, onTriggered}, or null for a toast without an action.
    property var action: null
    // Tells of a failure: the icon in the danger colour.
    property bool failure: false
    // The look follows the theme at the moment the toast is made, not later switches.
    property bool dark
    property int holdMs
    property int fadeMs
    // 0 away (faded, 15 % of its height above its place), 1 in place.
    property real shown: 0

    objectName: "toast"
    // At the top in the middle, over the empty middle of the top panel: at the foot it lay
    // over the status bar and the last rows of a list (a total, a row's amount). A handset's
    // toast takes the width, so that its text stays readable.
    anchors.top: parent.top
    anchors.topMargin: 4
    anchors.horizontalCenter: parent.horizontalCenter
    width: parent.width < 640 ? parent.width - 16
                              : Math.min(420, parent.width - 16,
                                         2 * box.padding + iconLabel.implicitWidth + 10
                                         + messageLabel.implicitWidth
                                         + (actionButton.visible ? actionButton.implicitWidth + 8
                                                                 : 0))
    height: Math.max(40, 2 * box.verticalPadding
                         + Math.max(iconLabel.implicitHeight, messageLabel.implicitHeight),
                     actionButton.visible ? actionButton.implicitHeight + 8 : 0)
    opacity: shown
    transform: Translate {
        y: -(1 - toast.shown) * toast.height * 0.15
    }

    SoftShadow {
        anchors.fill: box
        radius: box.radius
        color: Qt.rgba(0, 0, 0, 0.18)
        blur: 16
        offsetY: 6
    }

    Rectangle {
        id: box

        readonly property int padding: 14
        // Low, so that a one-line toast stays within the top panel.
        readonly property int verticalPadding: 8

        objectName: "toastBox"
        anchors.fill: parent
        radius: 10
        color: toast.dark ? Qt.rgba(0, 0, 0, 0.97) : Qt.rgba(1, 1, 1, 0.97)
        border.width: 1
        border.color: toast.dark ? Qt.rgba(1, 1, 1, 0.16) : Qt.rgba(0, 0, 0, 0.08)

        Label {
            id: iconLabel

            objectName: "toastIcon"
            x: box.padding
            anchors.verticalCenter: parent.verticalCenter
            text: toast.icon
            color: toast.failure ? AppTheme.status.danger : AppTheme.status.accent
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 18
        }
        Label {
            id: messageLabel

            objectName: "toastMessage"
            x: iconLabel.x + iconLabel.implicitWidth + 10
            anchors.verticalCenter: parent.verticalCenter
            width: (actionButton.visible ? actionButton.x - 8 : box.width - box.padding) - x
            text: toast.message
            wrapMode: Text.Wrap
            color: toast.dark ? "#FFFFFF" : "#18181B"
            font.pixelSize: 13
            font.weight: Font.Medium
        }
        Button {
            id: actionButton

            objectName: toast.action && toast.action.objectName ? toast.action.objectName
                                                                : "toastAction"
            visible: toast.action !== null
            x: box.width - width - box.padding + 6
            anchors.verticalCenter: parent.verticalCenter
            topInset: 0
            bottomInset: 0
            implicitHeight: 34
            flat: true
            text: toast.action ? toast.action.text : ""
            onClicked: {
                const triggered = toast.action.onTriggered
                hold.stop()
                enter.stop()
                leave.start()
                if (triggered)
                    triggered(toast)
            }
        }
    }

    NumberAnimation {
        id: enter
        target: toast
        property: "shown"
        to: 1
        duration: toast.fadeMs
        easing.type: Easing.OutCubic
    }
    // The entry played backwards: the same curve, reversed in time.
    SequentialAnimation {
        id: leave
        NumberAnimation {
            target: toast
            property: "shown"
            to: 0
            duration: toast.fadeMs
            easing.type: Easing.InCubic
        }
        ScriptAction {
            script: toast.destroy()
        }
    }
    Timer {
        id: hold

        interval: toast.holdMs
        running: true
        onTriggered: {
            enter.stop()
            leave.start()
        }
    }
    Component.onCompleted: {
        dark = AppTheme.dark
        enter.start()
    }
}
