pragma Singleton
import QtQuick

// Shows a component modally: on a handset (window narrower than 640) in a bottom sheet, which
// takes the content's height up to 90 % of the window; otherwise in a dialog that limits the
// content to maxWidth x maxHeight (420 x 560 unless given) and clips it to its rounded shape.
//
// The content is made with its `sheet` property set to an object with `close(value)`; the
// content's implicit size is the size it asks for. `onClosed(value)` is then called with that
// value, or with undefined when the sheet is dismissed (Escape, a click outside, a drag down).
// The sheet and its content are destroyed after closing. `show` returns the sheet (a Drawer
// or a Dialog), or null when the item is in no window.
//
// Like Toast, this singleton does not import its own module (that would be an import cycle);
// it loads SheetDrawer.qml and SheetDialog.qml by name.
QtObject {
    readonly property int handsetWidth: 640

    property Component drawerComponent: null
    property Component dialogComponent: null

    function show(item, component, onClosed, maxHeight, maxWidth) {
        const window = item ? item.Window.window : null
        if (!window || !component)
            return null
        const settings = {
            "parent": window.contentItem,
            "content": component,
            "closedCallback": onClosed ? onClosed : null
        }
        let sheet
        if (window.width < handsetWidth) {
            if (!drawerComponent)
                drawerComponent = Qt.createComponent("SheetDrawer.qml")
            sheet = drawerComponent.createObject(window.contentItem, settings)
        } else {
            if (!dialogComponent)
                dialogComponent = Qt.createComponent("SheetDialog.qml")
            settings.maxContentWidth = maxWidth !== undefined ? maxWidth : 420
            settings.maxContentHeight = maxHeight !== undefined ? maxHeight : 560
            sheet = dialogComponent.createObject(window.contentItem, settings)
        }
        if (!sheet)
            return null
        sheet.open()
        return sheet
    }
}
