import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common

// The tablet and desktop form of AdaptiveSheet: a modal dialog holding its content to at most
// maxContentWidth x maxContentHeight (and inside the window), clipped to its rounded corners.
// A content that asks for no width gets the full maxContentWidth.
Dialog {
    id: dialog

    property Component content
    property var closedCallback: null
    property var closeValue
    property real maxContentWidth: 420
    property real maxContentHeight: 560
    readonly property Item contentObject: host.contentObject

    objectName: "adaptiveSheet"
    modal: true
    focus: true
    // Material gives a dialog's top its own padding: none here, the content has it all.
    padding: 0
    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0
    // Centred on whole pixels, so the clipped content stays crisp along its straight edges.
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: Math.round(Math.min(maxContentWidth,
                               contentObject && contentObject.implicitWidth > 0
                               ? contentObject.implicitWidth : maxContentWidth,
                               parent ? parent.width - 48 : maxContentWidth))
    height: Math.round(Math.min(maxContentHeight,
                                contentObject ? contentObject.implicitHeight : 0,
                                parent ? parent.height - 48 : maxContentHeight))

    // The same dark veil in both themes (Material lightens it in the dark theme).
    Overlay.modal: Rectangle {
        color: AppTheme.scrim
    }

    background: Item {
        SoftShadow {
            anchors.fill: parent
            radius: 10
            color: Qt.rgba(0, 0, 0, 0.25)
            blur: 24
            offsetY: 8
        }
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: AppTheme.surface
        }
    }

    contentItem: RoundedClip {
        radius: 10

        SheetContentHost {
            id: host

            anchors.fill: parent
            component: dialog.content
            sheet: QtObject {
                function close(value) {
                    dialog.closeValue = value
                    dialog.close()
                }
            }
        }
    }

    onClosed: {
        const done = closedCallback
        closedCallback = null
        destroy()
        if (done)
            done(closeValue)
    }
}
