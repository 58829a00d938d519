import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Stations

// The six figures of the floor: one row of equal cards from 760 wide, a scrolling row below.
Item {
    id: strip

    required property StationsPageModel floor
    readonly property bool oneRow: width >= 760
    readonly property real cardWidth: oneRow ? (width - 5 * 10) / 6 : 160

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

            // Six cards written out rather than repeated over a list of their values: a list
            // built from the figures would be new every second and make the cards anew.
            KpiCard {
                objectName: "kpi_occupancy"
                width: strip.cardWidth
                height: 74
                label: qsTrId("kpiOccupancy")
                value: strip.floor.occupancyText
                icon: "\ue9e4"  // speed
                color: AppTheme.status.accent
            }
            KpiCard {
                objectName: "kpi_inUse"
                width: strip.cardWidth
                height: 74
                label: qsTrId("kpiInUse")
                value: strip.floor.inUseText
                icon: "\uea28"  // sports_esports
                color: AppTheme.status.success
            }
            KpiCard {
                objectName: "kpi_revenue"
                width: strip.cardWidth
                height: 74
                label: qsTrId("kpiRevenue")
                value: strip.floor.revenueText
                icon: "\ue850"  // account_balance_wallet
                color: AppTheme.status.accent
            }
            KpiCard {
                objectName: "kpi_paid"
                width: strip.cardWidth
                height: 74
                label: qsTrId("kpiPaid")
                value: strip.floor.paidText
                icon: "\ue5ca"  // check
                color: AppTheme.status.success
            }
            KpiCard {
                objectName: "kpi_pending"
                width: strip.cardWidth
                height: 74
                label: qsTrId("kpiPending")
                value: strip.floor.pendingText
                icon: "\ue88b"  // hourglass_empty
                color: AppTheme.status.warning
                valueColor: strip.floor.pendingDue ? AppTheme.status.warning : "transparent"
            }
            KpiCard {
                objectName: "kpi_total"
                width: strip.cardWidth
                height: 74
                label: qsTrId("kpiTotal")
                value: strip.floor.totalText
                icon: "\ue8b0"  // receipt
                color: AppTheme.status.accent
            }
        }
    }
}
