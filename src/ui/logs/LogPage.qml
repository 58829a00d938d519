import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Logs

// Every change to the venue's data in the chosen range, newest first: narrowed by group and
// search, exported as shown.
Item {
    id: page

    objectName: "page_navLogs"

    // A handset: the detail goes under the label.
    readonly property bool compact: width < 640
    // Room for a large amount and a whole date, so neither is cut short on a narrow window.
    readonly property real amountWidth: Math.ceil(amountMetrics.advanceWidth)
    readonly property real dateWidth: Math.ceil(dateMetrics.advanceWidth)

    TextMetrics {
        id: amountMetrics

        font: AppTheme.mono(Qt.font({ "pixelSize": 14, "weight": Font.DemiBold }))
        text: App.money(-9999.99)
    }
    TextMetrics {
        id: dateMetrics

        font: AppTheme.mono(Qt.font({ "pixelSize": 12 }))
        text: "00.00.0000 00:00"
    }

    LogPageModel {
        id: logModel

        logs: App.state.activityLogsProvider
        range: App.state.logRangeProvider
        language: App.state.languageProvider
        currency: App.state.currencyProvider
        clock: App.state.clockProvider
        cashiers: App.state.cashiersProvider
        onNotice: (message, icon) => {
            if (page.visible)
                App.toastRequested(message, icon)
        }
    }

    ColumnLayout {
        objectName: "logPage"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 0

        LogToolbar {
            Layout.fillWidth: true
            Layout.bottomMargin: 12
            log: logModel
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.outlineVariant
        }
        // The columns share the width 3 : 5 : 2 : 2 : 3 (type, detail, cashier, amount, date);
        // the preferred widths are that ratio scaled beyond any window, so the layout shrinks
        // them alike, and the amount and the date stop at their least room. Compact, those two
        // keep only that.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: header.implicitHeight + 16
            color: AppTheme.status.subtleFill

            RowLayout {
                id: header

                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 8

                Item {
                    Layout.preferredWidth: 32
                    Layout.minimumWidth: 32
                }
                Label {
                    Layout.fillWidth: true
                    Layout.preferredWidth: page.compact ? 800 : 300
                    Layout.minimumWidth: 0
                    text: qsTrId("colType")
                    color: AppTheme.status.mutedText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                Label {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 500
                    Layout.minimumWidth: 0
                    visible: !page.compact
                    text: qsTrId("colDetail")
                    color: AppTheme.status.mutedText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                Label {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 200
                    Layout.minimumWidth: 0
                    visible: !page.compact
                    text: qsTrId("colCashier")
                    color: AppTheme.status.mutedText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                Label {
                    Layout.fillWidth: true
                    Layout.preferredWidth: page.compact ? page.amountWidth : 200
                    Layout.minimumWidth: page.amountWidth
                    horizontalAlignment: Text.AlignRight
                    text: qsTrId("colAmount")
                    color: AppTheme.status.mutedText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                Label {
                    Layout.fillWidth: true
                    Layout.preferredWidth: page.compact ? page.dateWidth : 300
                    Layout.minimumWidth: page.dateWidth
                    horizontalAlignment: Text.AlignRight
                    text: qsTrId("colDate")
                    color: AppTheme.status.mutedText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
            }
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
                visible: logModel.loading
                running: visible
            }
            Label {
                objectName: "logError"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 32)
                visible: !logModel.loading && logModel.errorText !== ""
                text: logModel.errorText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: AppTheme.status.danger
            }
            EmptyState {
                objectName: "logEmpty"
                anchors.fill: parent
                visible: !logModel.loading && logModel.errorText === "" && logModel.rows.count === 0
                icon: "\ue889"  // history
                title: qsTrId("logEmpty")
            }
            ListView {
                objectName: "logList"
                anchors.fill: parent
                visible: !logModel.loading && logModel.errorText === "" && logModel.rows.count > 0
                clip: true
                model: logModel.rows
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: LogTile {
                    compact: page.compact
                    amountWidth: page.amountWidth
                    dateWidth: page.dateWidth
                }
            }
        }
    }
}
