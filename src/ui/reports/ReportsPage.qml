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

        state: App.state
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
        ScrollBar.vertical: ScrollBar {}

        header: ColumnLayout {
            x: 16
            onHeightChanged: if (list.keepTop) Qt.callLater(list.positionViewAtBeginning)
            width: page.contentWidth
            spacing: 12

            Item { implicitHeight: 4 }

            DateRangeBar {
                Layout.alignment: Qt.AlignLeft
                range: App.state.reportRangeProvider
                includeAll: false
            }

            ReportKpiRow {
                Layout.fillWidth: true
                report: pageModel
            }

            ReportPanel {
                visible: pageModel.empty
                Layout.fillWidth: true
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

            GridLayout {
                visible: !pageModel.empty
                Layout.fillWidth: true
                columns: page.wide ? 2 : 1
                columnSpacing: 12
                rowSpacing: 12

                ReportPanel {
                    objectName: "reportChartPanel"
                    Layout.preferredWidth: page.wide ? page.wideLeft : page.contentWidth
                    Layout.fillHeight: true
                    title: qsTrId("reportDaily")

                    BarChart {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 190
                        values: pageModel.bucketValues
                        labels: pageModel.bucketLabels
                    }
                }
                ReportPanel {
                    objectName: "reportMethodPanel"
                    Layout.preferredWidth: page.wide ? page.wideRight : page.contentWidth
                    Layout.fillHeight: true
                    title: qsTrId("reportByPayment")

                    MethodList {
                        Layout.fillWidth: true
                        rows: pageModel.methods
                    }
                }
                ReportPanel {
                    Layout.preferredWidth: page.wide ? page.wideLeft : page.contentWidth
                    Layout.fillHeight: true
                    title: qsTrId("reportByKind")

                    KindBars {
                        Layout.fillWidth: true
                        rows: pageModel.kinds
                    }
                }
                ReportPanel {
                    Layout.preferredWidth: page.wide ? page.wideRight : page.contentWidth
                    Layout.fillHeight: true
                    title: qsTrId("reportTopProducts")

                    TopProducts {
                        Layout.fillWidth: true
                        rows: pageModel.products
                    }
                }
                ReportPanel {
                    Layout.columnSpan: page.wide ? 2 : 1
                    Layout.preferredWidth: page.contentWidth
                    title: qsTrId("reportByCashier")

                    CashierTable {
                        Layout.fillWidth: true
                        rows: pageModel.cashiers
                    }
                }
            }

            SessionsTableHeader {
                visible: !pageModel.empty
                Layout.fillWidth: true
                Layout.topMargin: 8
            }
        }

        delegate: SessionRow {
            x: 16
            width: page.contentWidth
        }

        footer: Item { height: 16 }
    }
}
