import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Transactions

// The money movements of a date range: checkouts, wallet adjustments and package sales, with a
// search, their count and total, and their export as a CSV file where the save dialog says.
Item {
    id: page

    // The shell's name for the page; the content has the page's own.
    objectName: "page_navTransactions"

    TransactionsPageModel {
        id: pageModel

        transactions: App.state.transactionsProvider
        repository: App.state.repositoryProvider
        language: App.state.languageProvider
        currency: App.state.currencyProvider
        clock: App.state.clockProvider
        // An export that ends after the page was left tells nothing.
        onToastRequested: (message, icon) => {
            if (page.visible)
                Toast.show(page, message, icon)
        }
    }

    SaveFileDialog {
        id: exportDialog

        objectName: "txnExportDialog"
        title: qsTrId("exportCsv")
        nameFilters: ["CSV (*.csv)"]
        defaultSuffix: "csv"
        onChosen: file => pageModel.exportCsv(file)
    }

    ColumnLayout {
        objectName: "transactionsPage"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 0

        Flow {
            Layout.fillWidth: true
            Layout.bottomMargin: 12
            spacing: 10

            DateRangeBar {
                height: search.height
                range: App.state.txnRangeProvider
                includeAll: true
            }

            TextField {
                id: search
                placeholderTextColor: AppTheme.placeholderText

                objectName: "txnSearch"
                width: 220
                placeholderText: qsTrId("search")
                maximumLength: FieldLimits.search
                text: pageModel.query
                leftPadding: LayoutMirroring.enabled ? 8 : 36
                rightPadding: LayoutMirroring.enabled ? 36 : 8
                onTextEdited: pageModel.query = text

                Label {
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\ue8b6"  // search
                    font.family: AppTheme.iconFontFamily
                    font.pixelSize: 18
                    color: AppTheme.status.mutedText
                }
            }

            OutlinedButton {
                objectName: "txnExport"
                height: search.height
                enabled: !pageModel.exporting
                icon.width: 0
                contentItem: Row {
                    spacing: 6
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\uf090"  // download
                        font.family: AppTheme.iconFontFamily
                        font.pixelSize: 18
                        color: AppTheme.dark ? AppTheme.onPrimaryContainer : AppTheme.accentText
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("exportCsv")
                        color: AppTheme.dark ? AppTheme.onPrimaryContainer : AppTheme.accentText
                    }
                }
                onClicked: exportDialog.ask(pageModel.startExport())
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.outlineVariant
        }

        TransactionColumns {
            Layout.fillWidth: true
            color: AppTheme.status.subtleFill
            header: true
            dateCell: qsTrId("colDate")
            typeCell: qsTrId("colType")
            detailCell: qsTrId("colDetail")
            amountCell: qsTrId("colAmount")
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.outlineVariant
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                anchors.centerIn: parent
                visible: running
                running: pageModel.loading && list.count === 0
            }

            Label {
                objectName: "txnError"
                anchors.centerIn: parent
                width: Math.min(parent.width, 480)
                visible: pageModel.errorMessage !== ""
                text: pageModel.errorMessage
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: AppTheme.status.danger
            }

            EmptyState {
                objectName: "txnEmpty"
                anchors.fill: parent
                visible: pageModel.empty
                icon: "\ue8b0"  // receipt
                title: qsTrId("reportNoData")
            }

            ListView {
                id: list

                objectName: "txnList"
                anchors.fill: parent
                clip: true
                visible: !pageModel.empty && pageModel.errorMessage === ""
                model: pageModel.rows
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                // Older rows are read a page at a time as the end comes near.
                onContentYChanged: {
                    if (contentHeight > 0 && contentY + height > contentHeight - 300)
                        pageModel.rows.loadMore()
                }

                delegate: TransactionColumns {
                    required property int index
                    required property string dateText
                    required property string typeLabel
                    required property string detailText
                    required property string amountText
                    required property string receiptText
                    required property bool negative

                    objectName: "txnRow_" + index
                    width: ListView.view.width
                    topLine: true
                    dateCell: dateText
                    typeCell: typeLabel
                    detailCell: detailText
                    amountCell: amountText
                    receiptCell: receiptText
                    amountColor: negative ? AppTheme.status.danger : AppTheme.onSurface
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.outlineVariant
            visible: footer.visible
        }

        RowLayout {
            id: footer

            Layout.fillWidth: true
            Layout.topMargin: 10
            visible: !pageModel.empty && pageModel.errorMessage === ""

            Label {
                objectName: "txnCount"
                text: pageModel.countText
                color: AppTheme.status.mutedText
            }
            Item {
                Layout.fillWidth: true
            }
            Label {
                objectName: "txnTakenByMethod"
                text: pageModel.takenByMethodText
                color: AppTheme.status.mutedText
                elide: Text.ElideRight
                Layout.maximumWidth: implicitWidth
                Layout.fillWidth: true
            }
            Label {
                objectName: "txnTotal"
                text: pageModel.totalText
                font.bold: true
            }
        }
    }
}
