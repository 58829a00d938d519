import QtQuick
import Parlorbox.Base

// Where a sheet's content lives: makes it from `component` with `sheet` handed in, and keeps
// it filling this item. `contentObject` is what was made (its implicit size is what it asks
// for).
Item {
    id: host

    required property Component component
    required property QtObject sheet
    property Item contentObject: null

    // The content is made and sized before its popup is shown, and only a shown popup takes
    // the window's direction; the layouts arranged by then would keep left to right. So the
    // content has the language's direction from the start.
    LayoutMirroring.enabled: App.state.languageProvider.rightToLeft
    LayoutMirroring.childrenInherit: true

    Component.onCompleted: {
        const made = component.createObject(host, { "sheet": host.sheet })
        if (!made)
            return
        made.width = Qt.binding(() => host.width)
        made.height = Qt.binding(() => host.height)
        contentObject = made
    }
}
