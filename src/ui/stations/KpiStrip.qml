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

    readonly property var cards: [
        { name: "kpi_occupancy", label: qsTrId("kpiOccupancy"), value: floor.occupancyText,
          icon: "\ue9e4", color: AppTheme.status.accent },  // speed
        { name: "kpi_inUse", label: qsTrId("kpiInUse"), value: floor.inUseText,
          icon: "\uea28", color: AppTheme.status.success },  // sports_esports
        { name: "kpi_revenue", label: qsTrId("kpiRevenue"), value: floor.revenueText,
          icon: "\ue850", color: AppTheme.status.accent },  // account_balance_wallet
        { name: "kpi_paid", label: qsTrId("kpiPaid"), value: floor.paidText,
          icon: "\ue5ca", color: AppTheme.status.success },  // check
        { name: "kpi_pending", label: qsTrId("kpiPending"), value: floor.pendingText,
          icon: "\ue88b", color: AppTheme.status.warning,  // hourglass_empty
          valueColor: floor.pendingDue ? AppTheme.status.warning : "transparent" },
        { name: "kpi_total", label: qsTrId("kpiTotal"), value: floor.totalText,
          icon: "\ue8b0", color: AppTheme.status.accent }  // receipt
    ]

    Flickable {
        anchors.fill: parent
        contentWidth: row.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        interactive: !strip.oneRow
        clip: true

        Row {
            id: row

            spacing: 10
            height: parent.height

            Repeater {
                model: strip.cards

                KpiCard {
                    required property var modelData

                    objectName: modelData.name
                    width: strip.cardWidth
                    height: 74
                    label: modelData.label
                    value: modelData.value
                    icon: modelData.icon
                    color: modelData.color
                    valueColor: modelData.valueColor !== undefined ? modelData.valueColor
                                                                   : "transparent"
                }
            }
        }
    }
}
