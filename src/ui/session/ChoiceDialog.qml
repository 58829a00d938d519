import QtQuick
import QtQuick.Controls
import Parlorbox.Base

// A modal dialog that ends with one value: `finish(value)` closes it, and `resultCallback`
// gets that value, or undefined when it was dismissed. It destroys itself once closed.
Dialog {
    id: dialog

    property var resultCallback: null
    property var outcome

    function finish(value) {
        outcome = value
        close()
    }

    modal: true
    focus: true
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: Math.min(400, parent ? parent.width - 48 : 400)
    padding: 20
    topPadding: 20

    // Only a fade: the content stays where it is while it comes and goes.
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 100 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 80 }
    }

    Overlay.modal: Rectangle {
        color: AppTheme.scrim
    }

    background: Rectangle {
        radius: 12
        color: AppTheme.surface
        border.width: AppTheme.dark ? 1 : 0
        border.color: AppTheme.status.border
    }

    header: Label {
        visible: dialog.title !== ""
        text: dialog.title
        padding: 20
        bottomPadding: 0
        font.pixelSize: 18
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }

    onClosed: {
        const done = resultCallback
        resultCallback = null
        destroy()
        if (done)
            done(outcome)
    }
}
