import QtQuick
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Receipts

// The receipt of one checkout on its way to the receipt printer, made by
// ReceiptPreview.printAfterCheckout in the window, so that it outlives the session page. It
// goes once the receipt is printed; a print that does not go out opens the preview over the
// window with why and "Try again", and it goes when that preview is closed.
Item {
    id: job

    property string sessionId
    // The preview is open: its toasts are the cashier's now.
    property bool shown: false

    objectName: "checkoutReceiptJob"
    visible: false

    function showPreview() {
        shown = true
        if (!AdaptiveSheet.show(job, previewComponent, () => job.destroy(), 760, 560))
            job.destroy()
    }

    CheckoutReceiptModel {
        id: printing

        repository: App.state.repositoryProvider
        venueName: App.state.venueNameProvider
        language: App.state.languageProvider
        currency: App.state.currencyProvider
        clock: App.state.clockProvider
        receiptPrinter: App.state.receiptPrinterProvider
        receiptPaper: App.state.receiptPaperProvider
        printAfterCheckout: App.state.receiptAutoPrintProvider
        // A receipt that went out needs no word: the checkout's own toast stays readable.
        onToastRequested: (message, icon) => {
            if (job.shown)
                App.toastRequested(message, icon)
        }
        onDone: {
            if (!job.shown)
                job.destroy()
        }
        onFailed: job.showPreview()
    }

    Component {
        id: previewComponent

        DocumentPreview {
            given: printing
        }
    }

    Component.onCompleted: {
        if (!printing.printReceiptOf(sessionId))
            job.destroy()
    }
}
