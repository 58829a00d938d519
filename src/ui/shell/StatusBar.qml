import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Shell

// The thin bar under the page: the venue, stations in use, today's revenue and the clock.
Rectangle {
    id: bar

    objectName: "statusBar"
    implicitHeight: 30
    color: AppTheme.statusBarBackground

    StatusBarModel {
        id: statusModel
        venueName: App.state.venueNameProvider
        currency: App.state.currencyProvider
        stations: App.state.stationsProvider
        inUse: App.state.activeSessionByStationProvider
        todayRevenue: App.state.todayRevenueProvider
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: AppTheme.outline
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 0

        Label {
            objectName: "statusVenue"
            Layout.fillWidth: true
            text: statusModel.venueText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 12
            color: AppTheme.secondaryText
        }
        Label {
            objectName: "statusFigures"
            text: App.sentence("%1 %2   ·   %3 %4   ·   %5",
                               [qsTrId("kpiInUse"), statusModel.inUseText, qsTrId("reportToday"),
                                statusModel.todayRevenueText, Ticker.clockText])
            font: AppTheme.mono(Qt.font({ pixelSize: 12 }))
            color: AppTheme.secondaryText
        }
    }
}
