pragma Singleton
import QtQuick
import Parlorbox.Common

// Opens the receipt of a closed session in a preview with "Print" and "Save PDF":
//
//     import Parlorbox.Receipts
//     ReceiptPreview.open(parentItem, sessionId)
//
// `parentItem` is any item in the window to show it in (the preview goes over the whole
// window, as a dialog, or a bottom sheet on a handset). Returns the sheet, or null when the
// item is in no window. The preview reads the receipt itself; a failure to read it goes to
// the error report and the preview stays empty.
//
// Like Toast, this singleton does not import its own module; it loads DocumentPreview.qml by
// name.
QtObject {
    property Component content: null

    function open(parentItem, sessionId) {
        if (!content)
            content = Qt.createComponent("DocumentPreview.qml")
        const sheet = AdaptiveSheet.show(parentItem, content, null, 760, 560)
        if (sheet && sheet.contentObject)
            sheet.contentObject.showReceipt(sessionId)
        return sheet
    }

    // A function that opens this session's receipt over the item it is given, for actions
    // that outlive the screen that made them (a toast's).
    function opener(sessionId) {
        return item => open(item, sessionId)
    }
}
