import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common

// The handset form of AdaptiveSheet: a modal bottom sheet with a drag handle, as tall as its
// content asks, at most 90 % of the window.
Drawer {
    id: drawer

    property Component content
    property var closedCallback: null
    property var closeValue
    readonly property Item contentObject: host.contentObject
    readonly property real handleArea: 28

    objectName: "adaptiveSheet"
    edge: Qt.BottomEdge
    modal: true
    focus: true
    // Opened only by code, never by a swipe from the window's edge.
    dragMargin: 0
    padding: 0
    width: parent ? parent.width : 0
    height: Math.min(handleArea + (host.contentObject ? host.contentObject.implicitHeight : 0),
                     (parent ? parent.height : 0) * 0.9)

    // The same dark veil in both themes (Material lightens it in the dark theme).
    Overlay.modal: Rectangle {
        color: AppTheme.scrim
    }

    background: Rectangle {
        color: AppTheme.surface
        radius: 16

        // Only the top edge is rounded.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }
    }

    contentItem: Item {
        Rectangle {
            objectName: "adaptiveSheetHandle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            width: 32
            height: 4
            radius: 2
            color: Qt.rgba(AppTheme.onSurface.r, AppTheme.onSurface.g, AppTheme.onSurface.b, 0.4)
        }
        SheetContentHost {
            id: host

            anchors.fill: parent
            anchors.topMargin: drawer.handleArea
            component: drawer.content
            sheet: QtObject {
                function close(value) {
                    drawer.closeValue = value
                    drawer.close()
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
