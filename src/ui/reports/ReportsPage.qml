import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Reports

// The business of a date range: the figures, revenue over time and by method, station type and
// cashier, the best sellers and every session closed in the range. One scrolling column: the
// session table is the list, everything above it its header, so older sessions are read as the
// table scrolls.
Item {
    id: page

    objectName: "page_navReports"

    readonly property real contentWidth: width - 32
    readonly property bool wide: pageModel.wide(contentWidth)
    readonly property real wideLeft: (contentWidth - 12) * 3 / 5
    readonly property real wideRight: (contentWidth - 12) * 2 / 5

    ReportsPageModel {
        id: pageModel

        summaryValue: App.state.reportSummaryProvider
        sessionsOfRange: App.state.reportSessionsProvider
        stationList: App.state.stationsProvider
        cashierList: App.state.cashiersProvider
        membersById: App.state.membersByIdProvider
        language: App.state.languageProvider
    }

    ShiftsPanelModel {
        id: shiftsModel

        repository: App.state.repositoryProvider
        range: App.state.reportRangeProvider
        language: App.state.languageProvider
    }

    ListView {
        id: list

        objectName: "reportsPage"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: pageModel.empty ? null : pageModel.sessions
        // A header that grows above the rows pushes itself out of view; while the reader has
        // not scrolled away from the top, the top stays in view.
        property bool keepTop: true

        onMovementEnded: keepTop = atYBeginning
        // Another range is another report: it is read from its top.
        function showTop() {
            keepTop = true
            Qt.callLater(positionViewAtBeginning)
        }
        onModelChanged: showTop()
        Connections {
            target: App.state.reportRangeProvider
            function onValueChanged() { list.showTop() }
        }
        ScrollBar.vertical: ScrollBar {}

        // Positioners, not layouts: every part has the width it is given and the height of its
        // content, so nothing in the header feeds back into its own size.
        header: Column {
            x: 16
            onHeightChanged: if (list.keepTop) Qt.callLater(list.positionViewAtBeginning)
            width: page.contentWidth
            spacing: 12

            Item { width: 1; height: 4 }

            DateRangeBar {
                range: App.state.reportRangeProvider
                includeAll: false
            }

            ReportKpiRow {
                width: page.contentWidth
                report: pageModel
            }

            ReportPanel {
                visible: pageModel.empty
                width: page.contentWidth
                title: qsTrId("reportDaily")

                Item {
                    Layout.fillWidth: true
                    implicitHeight: 160

                    Label {
                        objectName: "reportNoData"
                        anchors.centerIn: parent
                        text: qsTrId("reportNoData")
                        color: AppTheme.status.mutedText
                    }
                }
            }

            Grid {
                visible: !pageModel.empty
                width: page.contentWidth
                columns: page.wide ? 2 : 1
                columnSpacing: 12
                rowSpacing: 12

                ReportPanel {
                    objectName: "reportChartPanel"
                    width: page.wide ? page.wideLeft : page.contentWidth
                    height: page.wide ? Math.max(implicitHeight, methodPanel.implicitHeight)
                                      : implicitHeight
                    title: qsTrId("reportDaily")

                    BarChart {
                        // Room for the top grid line's label, which is centred on the line.
                        Layout.topMargin: 6
                        Layout.fillWidth: true
                        Layout.preferredHeight: 190
                        values: pageModel.bucketValues
                        labels: pageModel.bucketLabels
                    }
                }
                ReportPanel {
                    id: methodPanel

                    objectName: "reportMethodPanel"
                    width: page.wide ? page.wideRight : page.contentWidth
                    title: qsTrId("reportByPayment")

                    MethodList {
                        Layout.fillWidth: true
                        rows: pageModel.methods
                    }
                }
                ReportPanel {
                    id: kindPanel

                    width: page.wide ? page.wideLeft : page.contentWidth
                    height: page.wide ? Math.max(implicitHeight, productPanel.implicitHeight)
                                      : implicitHeight
                    title: qsTrId("reportByKind")

                    KindBars {
                        Layout.fillWidth: true
                        rows: pageModel.kinds
                    }
                }
                ReportPanel {
                    id: productPanel

                    width: page.wide ? page.wideRight : page.contentWidth
                    height: page.wide ? Math.max(implicitHeight, kindPanel.implicitHeight)
                                      : implicitHeight
                    title: qsTrId("reportTopProducts")

                    TopProducts {
                        Layout.fillWidth: true
                        rows: pageModel.products
                    }
                }
            }

            ReportPanel {
                objectName: "reportMoneyTakenPanel"
                visible: !pageModel.empty
                width: page.contentWidth
                title: qsTrId("moneyTaken")

                MethodList {
                    Layout.fillWidth: true
                    rows: pageModel.moneyTaken
                }
            }

            ReportPanel {
                visible: !pageModel.empty
                width: page.contentWidth
                title: qsTrId("reportByCashier")

                CashierTable {
                    Layout.fillWidth: true
                    rows: pageModel.cashiers
                }
            }

            ReportPanel {
                objectName: "shiftsPanel"
                width: page.contentWidth
                title: qsTrId("shiftsTitle")

                ShiftsTable {
                    Layout.fillWidth: true
                    rows: shiftsModel
                }
            }

            SessionsTableHeader {
                visible: !pageModel.empty
                width: page.contentWidth
            }
        }

        delegate: SessionRow {
            x: 16
            width: page.contentWidth
        }

        footer: Item { height: 16 }
    }
}
