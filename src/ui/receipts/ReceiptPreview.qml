pragma Singleton
import QtQuick
import Parlorbox.Common

// Opens the receipt of a closed session in a preview with "Print" and "Save PDF":
//
//     import Parlorbox.Receipts
//     ReceiptPreview.open(parentItem, sessionId)
//
// and, after a checkout, prints it on the receipt printer (printAfterCheckout).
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
    property Component checkoutReceipt: null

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

    // Prints the receipt of the session just checked out on the receipt printer, without a
    // dialog, when the settings ask for it. A print that does not go out opens the preview
    // with why and "Try again". `parentItem` may go meanwhile (the session page closes): the
    // print belongs to its window. Returns nothing.
    function printAfterCheckout(parentItem, sessionId) {
        const window = parentItem ? parentItem.Window.window : null
        if (!window)
            return
        if (!checkoutReceipt)
            checkoutReceipt = Qt.createComponent("CheckoutReceipt.qml")
        checkoutReceipt.createObject(window.contentItem, { "sessionId": sessionId })
    }
}
