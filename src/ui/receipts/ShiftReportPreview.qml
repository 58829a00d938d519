pragma Singleton
import QtQuick
import Parlorbox.Common

// Opens a shift's end-of-shift report in a preview with "Print" and "Save PDF":
//
//     import Parlorbox.Receipts
//     ShiftReportPreview.open(parentItem, shiftId, countedCash)
//
// `countedCash` is the cash counted in the drawer (a number), or undefined to show the count
// stored with the shift (none for a shift closed without one). `parentItem` is any item in
// the window to show it in. Returns the sheet, or null when the item is in no window. The
// preview reads the report itself (an open shift's figures up to now); a failure to read it
// goes to the error report and the preview stays empty.
//
// Like Toast, this singleton does not import its own module; it loads DocumentPreview.qml by
// name.
QtObject {
    property Component content: null

    function open(parentItem, shiftId, countedCash) {
        if (!content)
            content = Qt.createComponent("DocumentPreview.qml")
        const sheet = AdaptiveSheet.show(parentItem, content, null, 760, 560)
        if (sheet && sheet.contentObject)
            sheet.contentObject.showShiftReport(shiftId, countedCash)
        return sheet
    }
}
