import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Session

// The tablet and desktop form of a session: a modal dialog at most 460 x 640. Destroys
// itself once closed.
Dialog {
    id: dialog

    property string sessionId

    objectName: "sessionDialog"
    parent: Overlay.overlay
    modal: true
    focus: true
    padding: 0
    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0
    closePolicy: Popup.CloseOnEscape
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: Math.round(Math.min(460, parent ? parent.width - 48 : 460))
    height: Math.round(Math.min(page.implicitHeight, 640, parent ? parent.height - 48 : 640))

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 90 }
    }

    Overlay.modal: Rectangle {
        color: AppTheme.scrim
    }

    background: Item {
        SoftShadow {
            anchors.fill: parent
            radius: 12
            color: Qt.rgba(0, 0, 0, 0.25)
            blur: 24
            offsetY: 8
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            // The dark theme's surface is dark; its background is a lighter grey.
            color: AppTheme.surface
            border.width: AppTheme.dark ? 1 : 0
            border.color: AppTheme.status.border
        }
    }

    contentItem: RoundedClip {
        radius: 12
        // Sized before the dialog is shown (and takes the window's direction): right to left
        // from the start, or its rows keep their first arrangement.
        LayoutMirroring.enabled: App.state.languageProvider.rightToLeft
        LayoutMirroring.childrenInherit: true

        SessionPage {
            id: page
            anchors.fill: parent
            sessionId: dialog.sessionId
            asDialog: true
            onCloseRequested: dialog.close()
        }
    }

    onClosed: {
        page.pageModel.release()
        destroy()
    }
}
