import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Members

// The six member figures: one row of equal cards from 900 wide, a scrolling row below.
Item {
    id: strip

    required property MembersPageModel members
    readonly property bool oneRow: width >= 900
    readonly property real cardWidth: oneRow ? (width - 5 * 10) / 6 : 180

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
                objectName: "kpi_totalMembers"
                width: strip.cardWidth
                height: 74
                label: qsTrId("kpiTotalMembers")
                value: strip.members.totalMembersText
                icon: "\ue7fb"  // people
                color: AppTheme.status.accent
            }
            KpiCard {
                objectName: "kpi_activeMembers"
                width: strip.cardWidth
                height: 74
                label: qsTrId("kpiActiveMembers")
                value: strip.members.activeMembersText
                icon: "\ue174"  // how_to_reg
                color: AppTheme.status.success
            }
            KpiCard {
                objectName: "kpi_spentToday"
                width: strip.cardWidth
                height: 74
                label: qsTrId("kpiSpentToday")
                value: strip.members.spentTodayText
                icon: "\uef63"  // payments
                color: AppTheme.status.accent
            }
            KpiCard {
                objectName: "kpi_withBalance"
                width: strip.cardWidth
                height: 74
                label: qsTrId("kpiWithBalance")
                value: strip.members.withBalanceText
                icon: "\ue850"  // account_balance_wallet
                color: AppTheme.status.success
            }
            KpiCard {
                objectName: "kpi_totalBalance"
                width: strip.cardWidth
                height: 74
                label: qsTrId("kpiTotalBalance")
                value: strip.members.totalBalanceText
                icon: "\ue227"  // attach_money
                color: AppTheme.status.warning
            }
            KpiCard {
                objectName: "kpi_activePlaytime"
                width: strip.cardWidth
                height: 74
                label: qsTrId("kpiActivePlaytime")
                value: strip.members.activePlaytimeText
                icon: "\ue425"  // timer
                color: AppTheme.status.accent
            }
        }
    }
}
