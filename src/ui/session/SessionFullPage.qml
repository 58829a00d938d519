import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Session

// The handset form of a session: the page over the whole window. Destroys itself once
// closed.
Popup {
    id: fullPage

    property string sessionId

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 90 }
    }

    background: Rectangle {
        color: AppTheme.dark ? AppTheme.surface : AppTheme.background
    }

    contentItem: SessionPage {
        id: page
        // Sized before the popup is shown (and takes the window's direction): right to left
        // from the start, or its rows keep their first arrangement.
        LayoutMirroring.enabled: App.state.languageProvider.rightToLeft
        LayoutMirroring.childrenInherit: true
        sessionId: fullPage.sessionId
        asDialog: false
        onCloseRequested: fullPage.close()
    }

    onClosed: {
        page.pageModel.release()
        destroy()
    }
}
