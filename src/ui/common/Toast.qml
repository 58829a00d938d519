pragma Singleton
import QtQuick
import QtQuick.Controls

// Short confirmations over whatever is on screen: `Toast.show(item, message, icon)` puts a
// toast in the overlay of the item's window, at the top in the middle, for 2.6 seconds. An optional
// fourth argument {text, objectName, onTriggered} adds an action button; such a toast stays
// 6 seconds, and a click calls onTriggered(toast) and lets the toast go.
// `Toast.showFailure(item, message)` tells why a write failed: an error icon in the danger
// colour, and as long as an action's toast, to be read. Toasts are
// not queued: each call adds its own, and quick successions lie on top of each other. A toast
// belongs to the window's overlay, so it outlives the screen that asked for it.
//
// This singleton does not import its own module: two singletons that do form an import
// cycle. The toast itself (ToastBox.qml) is loaded by name when first needed.
QtObject {
    id: toasts

    // How long a toast stays after it was added, and how long it takes to come and to go.
    property int holdMs: 2600
    // Long enough to reach for the action.
    property int actionHoldMs: 6000
    property int fadeMs: 220

    property Component toastComponent: null

    // Returns the toast, or null when the item is in no window.
    function show(item, message, icon, action) {
        const host = hostOf(item)
        if (!host)
            return null
        if (!toastComponent)
            toastComponent = Qt.createComponent("ToastBox.qml")
        return toastComponent.createObject(host, {
            "message": message,
            "icon": icon ? icon : "\ue86c",  // check_circle
            "action": action ? action : null,
            "holdMs": action ? toasts.actionHoldMs : toasts.holdMs,
            "fadeMs": toasts.fadeMs
        })
    }

    function showFailure(item, message) {
        const host = hostOf(item)
        if (!host)
            return null
        if (!toastComponent)
            toastComponent = Qt.createComponent("ToastBox.qml")
        return toastComponent.createObject(host, {
            "message": message,
            "icon": "\ue000",  // error
            "failure": true,
            "holdMs": toasts.actionHoldMs,
            "fadeMs": toasts.fadeMs
        })
    }

    function hostOf(item) {
        if (!item)
            return null
        const window = item.Window.window
        if (!window)
            return null
        return window.Overlay.overlay ? window.Overlay.overlay : window.contentItem
    }
}
