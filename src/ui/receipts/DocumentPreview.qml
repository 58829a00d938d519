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
    readonly property DocumentPreviewModel model: viewModel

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
        onToastRequested: (message, icon) => App.toastRequested(message, icon)
    }

    SaveFileDialog {
        id: saveDialog

        objectName: "receiptSaveDialog"
        title: qsTrId("printSavePdf")
        nameFilters: ["PDF (*.pdf)"]
        defaultSuffix: "pdf"
        onChosen: file => viewModel.savePdf(file)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true

            Label {
                Layout.fillWidth: true
                text: viewModel.title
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
                    html: viewModel.html
                }
            }
            BusyIndicator {
                anchors.centerIn: parent
                running: !viewModel.ready
                visible: running
            }
        }

        FailureNote {
            objectName: "receiptFailure"
            Layout.fillWidth: true
            text: viewModel.failure
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Item {
                Layout.fillWidth: true
            }
            OutlinedButton {
                objectName: "receiptPrintRetry"
                visible: viewModel.canRetry
                text: qsTrId("printRetry")
                onClicked: viewModel.retry()
            }
            OutlinedButton {
                objectName: "receiptSavePdf"
                text: qsTrId("printSavePdf")
                enabled: viewModel.ready
                onClicked: saveDialog.ask(viewModel.pdfSuggestion())
            }
            Button {
                objectName: "receiptPrint"
                text: qsTrId("printAction")
                highlighted: true
                enabled: viewModel.ready
                onClicked: viewModel.print()
            }
        }
    }
}
