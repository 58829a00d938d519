import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Settings

// The receipt printer, chosen once: the print queue, the paper it holds (also the page of a
// receipt saved as PDF) and whether each checkout prints its receipt there without a dialog.
// Every choice takes effect at once. The queues are listed each time the group opens.
Column {
    id: group

    // The overlay of a handset.
    readonly property bool narrow: width < 420
    readonly property ReceiptSettingsModel model: receiptsModel

    objectName: "receiptsGroup"
    spacing: 16

    ReceiptSettingsModel {
        id: receiptsModel

        objectName: "receiptSettingsModel"
        printerSetting: App.state.receiptPrinterProvider
        paperSetting: App.state.receiptPaperProvider
        autoPrintSetting: App.state.receiptAutoPrintProvider
        language: App.state.languageProvider
    }

    SettingsPanel {
        width: group.width

        SettingsRow {
            icon: "\ue8ad"  // print
            title: qsTrId("settingsReceiptPrinter")

            MiniDropdown {
                objectName: "settingsReceiptPrinter"
                width: Math.min(implicitWidth, group.narrow ? 150 : 260)
                value: receiptsModel.printer
                items: receiptsModel.printerItems
                onActivated: value => receiptsModel.choosePrinter(value)
            }
        }
        SettingsRow {
            icon: "\uef6e"  // receipt_long
            title: qsTrId("settingsReceiptPaper")

            SegmentedSwitch {
                compact: group.narrow
                segmentPrefix: "settingsReceiptPaper_"
                value: receiptsModel.paper
                items: receiptsModel.paperItems
                onActivated: value => receiptsModel.choosePaper(value)
            }
        }
        SettingsRow {
            icon: "\uf17e"  // point_of_sale
            title: qsTrId("settingsReceiptAutoPrint")

            Switch {
                objectName: "settingsReceiptAutoPrint"
                enabled: receiptsModel.canAutoPrint
                checked: receiptsModel.autoPrint
                onToggled: {
                    receiptsModel.setAutoPrint(checked)
                    checked = Qt.binding(() => receiptsModel.autoPrint)
                }
            }
        }
    }

    Label {
        objectName: "settingsReceiptPrinterNote"
        width: group.width
        visible: text !== ""
        leftPadding: 4
        rightPadding: 4
        horizontalAlignment: Text.AlignLeft
        text: receiptsModel.printerNote
        wrapMode: Text.Wrap
        color: receiptsModel.printerMissing ? AppTheme.status.danger : AppTheme.status.mutedText
        font.pixelSize: 13
    }
}
