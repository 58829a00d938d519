import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Reports

// The six figures of the range: side by side from 900 wide, a scrolling row below. Sales and
// money taken stand apart: a session paid from a wallet is a sale and no money.
Item {
    id: strip

    required property ReportsPageModel report
    readonly property bool oneRow: report.wide(width)
    readonly property real cardWidth: oneRow ? (width - 5 * 10) / 6 : 176

    implicitHeight: 74

    Flickable {
        anchors.fill: parent
        contentWidth: row.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        interactive: !strip.oneRow
        clip: true
        // Right to left the row starts at the far end of its content: show that end first.
        contentX: LayoutMirroring.enabled ? Math.max(0, contentWidth - width) : 0

        Row {
            id: row

            spacing: 10
            height: parent.height

            KpiCard {
                objectName: "reportKpi_revenue"
                width: strip.cardWidth
                height: 74
                label: qsTrId("reportSales")
                value: strip.report.revenueText
                icon: "\ue850"  // account_balance_wallet
                color: "#3B82F6"
            }
            KpiCard {
                objectName: "reportKpi_taken"
                width: strip.cardWidth
                height: 74
                label: qsTrId("moneyTaken")
                value: strip.report.moneyTakenText
                icon: "\uef63"  // payments
                color: "#14B8A6"
            }
            KpiCard {
                objectName: "reportKpi_sessions"
                width: strip.cardWidth
                height: 74
                label: qsTrId("reportSessions")
                value: strip.report.sessionsText
                icon: "\ue422"  // timelapse
                color: "#22C55E"
            }
            KpiCard {
                objectName: "reportKpi_avgDuration"
                width: strip.cardWidth
                height: 74
                label: qsTrId("reportAvgDuration")
                value: strip.report.averageDurationText
                icon: "\ue425"  // timer
                color: "#A855F7"
            }
            KpiCard {
                objectName: "reportKpi_orders"
                width: strip.cardWidth
                height: 74
                label: qsTrId("reportOrdersRevenue")
                value: strip.report.ordersText
                icon: "\ue57a"  // fastfood
                color: "#F59E0B"
            }
            KpiCard {
                objectName: "reportKpi_packages"
                width: strip.cardWidth
                height: 74
                label: qsTrId("reportPackages")
                value: strip.report.packagesText
                icon: "\ue8f6"  // card_giftcard
                color: "#EC4899"
            }
        }
    }
}
