import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Receipts

// The content of a document's preview sheet: the title, the document on its paper (scrolled
// when longer than the sheet), why the last print or save did not go out (with a retry for a
// print), and "Save PDF" (through a save dialog) and "Print". Opened through ReceiptPreview
// and ShiftReportPreview.
Item {
    id: preview

    property QtObject sheet
    // A document read and printed elsewhere (the receipt of a checkout whose print did not go
    // out), shown with its failure instead of one of the preview's own.
    property DocumentPreviewModel given: null
    readonly property DocumentPreviewModel model: given ? given : viewModel

    function showReceipt(sessionId) {
        viewModel.showReceipt(sessionId)
    }
    function showShiftReport(shiftId, countedCash) {
        viewModel.showShiftReport(shiftId, countedCash)
    }

    objectName: "receiptPreview"
    implicitWidth: 560
    implicitHeight: 760

    DocumentPreviewModel {
        id: viewModel
        repository: App.state.repositoryProvider
        venueName: App.state.venueNameProvider
        language: App.state.languageProvider
        currency: App.state.currencyProvider
        clock: App.state.clockProvider
        receiptPrinter: App.state.receiptPrinterProvider
        receiptPaper: App.state.receiptPaperProvider
        onToastRequested: (message, icon) => App.toastRequested(message, icon)
    }

    SaveFileDialog {
        id: saveDialog

        objectName: "receiptSaveDialog"
        title: qsTrId("printSavePdf")
        nameFilters: ["PDF (*.pdf)"]
        defaultSuffix: "pdf"
        onChosen: file => preview.model.savePdf(file)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true

            Label {
                Layout.fillWidth: true
                text: preview.model.title
                font.pixelSize: 18
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            IconButton {
                objectName: "receiptClose"
                glyph: "\ue5cd"  // close
                tooltip: qsTrId("actionCancel")
                onClicked: preview.sheet.close(undefined)
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 8
            color: AppTheme.status.subtleFill

            Flickable {
                id: scroller

                anchors.fill: parent
                anchors.margins: 12
                clip: true
                contentWidth: width
                contentHeight: paper.height
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                DocumentView {
                    id: paper

                    objectName: "receiptDocument"
                    width: scroller.width
                    height: implicitHeight
                    html: preview.model.html
                }
            }
            BusyIndicator {
                anchors.centerIn: parent
                running: !preview.model.ready
                visible: running
            }
        }

        FailureNote {
            objectName: "receiptFailure"
            Layout.fillWidth: true
            text: preview.model.failure
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Item {
                Layout.fillWidth: true
            }
            OutlinedButton {
                objectName: "receiptPrintRetry"
                visible: preview.model.canRetry
                text: qsTrId("printRetry")
                onClicked: preview.model.retry()
            }
            OutlinedButton {
                objectName: "receiptSavePdf"
                text: qsTrId("printSavePdf")
                enabled: preview.model.ready
                onClicked: saveDialog.ask(preview.model.pdfSuggestion())
            }
            Button {
                objectName: "receiptPrint"
                text: qsTrId("printAction")
                highlighted: true
                enabled: preview.model.ready
                onClicked: preview.model.print()
            }
        }
    }
}
