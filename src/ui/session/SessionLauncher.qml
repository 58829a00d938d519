pragma Singleton

import QtQuick

// Opens a running session: a dialog on wide windows, a full page on handsets.
//
// Like Toast, this singleton does not import its own module (that would be an import cycle);
// it loads SessionFullPage.qml and SessionDialog.qml by name.
QtObject {
    readonly property int handsetWidth: 640

    property Component fullPageComponent: null
    property Component dialogComponent: null

    // `host` is any item of the window the session opens over. Returns the page or dialog
    // (a Popup, destroyed once closed), or null when the host is in no window.
    function openSession(host, sessionId) {
        const window = host ? host.Window.window : null
        if (!window)
            return null
        let shown
        if (window.width < handsetWidth) {
            if (!fullPageComponent)
                fullPageComponent = Qt.createComponent("SessionFullPage.qml")
            shown = fullPageComponent.createObject(window.contentItem, { "sessionId": sessionId })
        } else {
            if (!dialogComponent)
                dialogComponent = Qt.createComponent("SessionDialog.qml")
            shown = dialogComponent.createObject(window.contentItem, { "sessionId": sessionId })
        }
        if (!shown) {
            console.warn("session_launcher:", (fullPageComponent && fullPageComponent.errorString())
                         || (dialogComponent && dialogComponent.errorString()))
            return null
        }
        shown.open()
        return shown
    }
}
