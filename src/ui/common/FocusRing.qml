import QtQuick
import QtQuick.Controls
import Parlorbox.Base

// The window's one focus indicator: a 2 px ring, 2 px clear of the control that took the
// keyboard focus (Tab, Backtab or a shortcut), whatever the control's type or style. It is
// laid onto the control itself, so it scrolls, hides and sits in a popup with it, and it
// hands no input on. Focus set by a click or by code shows none, as the styles do.
Rectangle {
    id: ring

    objectName: "focusRing"

    required property Window focusWindow
    readonly property int thickness: 2
    readonly property int gap: 2
    // The focused control, or null when the focus is not one a person moved there by keys.
    readonly property Item target: shown(focusWindow ? focusWindow.activeFocusItem : null)
    // The drawn part of the control: its background when it has one (styles inset it).
    readonly property Item frame: target ? (target.background ? target.background : target)
                                         : null

    // The nearest control around the focused item (a field inside a combo box, a button
    // inside a delegate's content) decides.
    function shown(item) {
        for (let i = item; i; i = i.parent) {
            if (i.focusReason === undefined)
                continue
            if (!i.activeFocus)
                return null
            const byKeys = i.focusReason === Qt.TabFocusReason
                    || i.focusReason === Qt.BacktabFocusReason
                    || i.focusReason === Qt.ShortcutFocusReason
            return byKeys ? i : null
        }
        return null
    }

    parent: target
    visible: target !== null
    z: 1000
    x: frame && frame !== target ? frame.x - thickness - gap : -thickness - gap
    y: frame && frame !== target ? frame.y - thickness - gap : -thickness - gap
    width: (frame ? frame.width : 0) + 2 * (thickness + gap)
    height: (frame ? frame.height : 0) + 2 * (thickness + gap)
    radius: (frame && frame.radius !== undefined ? frame.radius : 4) + thickness + gap
    color: "transparent"
    border.width: thickness
    border.color: AppTheme.focusRing
}
