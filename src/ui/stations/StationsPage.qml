import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Session
import Parlorbox.Stations

// The floor: every station of the venue as a card, in use first, with the figures on top.
Item {
    id: page

    objectName: "page_navStations"

    StationsPageModel {
        id: floorModel

        repository: App.state.repositoryProvider
        stations: App.state.stationsProvider
        activeSessions: App.state.activeSessionsProvider
        inUse: App.state.activeSessionByStationProvider
        families: App.state.familiesProvider
        membersById: App.state.membersByIdProvider
        todayRevenue: App.state.todayRevenueProvider
        currency: App.state.currencyProvider
        language: App.state.languageProvider
        ticker: Ticker
        onWriteFailed: message => Toast.showFailure(page, message)
    }

    // Opens the station form, for a new station when `stationId` is empty.
    function showStationForm(stationId) {
        pendingStationId = stationId
        AdaptiveSheet.show(page, stationFormComponent, null, 560, 420)
    }
    property string pendingStationId

    function openCard(stationId, running, sessionId) {
        if (running) {
            SessionLauncher.openSession(page, sessionId)
            return
        }
        newSessionStationId = stationId
        AdaptiveSheet.show(page, newSessionComponent, null, page.Window.window
                           ? page.Window.window.height - 48 : 720, 400)
    }
    property string newSessionStationId

    // The day's checkouts, each opening its receipt to print again.
    function showRecentCheckouts() {
        AdaptiveSheet.show(page, recentCheckoutsComponent, null, 620, 520)
    }

    // A change of a running session's time asked from its card's menu.
    function changeTime(action, sessionId, hasMember) {
        if (action === "pause")
            timeControls.pause(sessionId)
        else if (action === "resume")
            timeControls.resume(sessionId)
        else if (action === "move")
            timeControls.askMove(sessionId)
        else if (action === "extend")
            timeControls.askExtend(sessionId, hasMember)
        else if (action === "adjust")
            timeControls.askAdjust(sessionId)
    }

    SessionTimeControls {
        id: timeControls
    }

    function confirmDelete(stationId, name) {
        deleteDialogComponent.createObject(page.Window.window.contentItem, {
            "stationName": name,
            "confirmAction": () => floorModel.deleteStation(stationId)
        }).open()
    }

    Component {
        id: stationFormComponent

        StationForm {
            stationId: page.pendingStationId
        }
    }
    Component {
        id: newSessionComponent

        NewSessionDialog {
            stationId: page.newSessionStationId
        }
    }
    Component {
        id: recentCheckoutsComponent

        RecentCheckoutsSheet {}
    }
    Component {
        id: deleteDialogComponent

        DeleteStationDialog {}
    }

    BusyIndicator {
        objectName: "stationsLoading"
        anchors.centerIn: parent
        visible: floorModel.loading
        running: visible
    }
    Label {
        objectName: "stationsError"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 48)
        visible: floorModel.errorText !== ""
        text: floorModel.errorText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: AppTheme.onSurface
    }
    EmptyState {
        anchors.fill: parent
        visible: floorModel.noStations
        icon: "\uea28"  // sports_esports
        title: qsTrId("stationsEmpty")
        actionLabel: qsTrId("stationAdd")
        action: () => page.showStationForm("")
        actionName: "stationsEmptyAdd"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        visible: !floorModel.loading && floorModel.errorText === "" && !floorModel.noStations

        KpiStrip {
            Layout.fillWidth: true
            floor: floorModel
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            // On a handset the tabs and the drop-down scroll sideways beside the button.
            Flickable {
                id: filterScroller

                Layout.fillWidth: true
                Layout.minimumWidth: 0
                implicitHeight: filterBar.implicitHeight
                contentWidth: filterBar.width
                contentHeight: height
                // Right to left the bar starts at the far end of its content: show that end.
                contentX: LayoutMirroring.enabled ? Math.max(0, contentWidth - width) : 0
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                FilterBar {
                    id: filterBar

                    width: Math.max(implicitWidth, filterScroller.width)
                    height: filterScroller.height
                    floor: floorModel
                }
            }
            OutlinedButton {
                id: recentButton

                // Only the icon where the window is narrow.
                readonly property bool compact: page.width < 900

                objectName: "recentCheckoutsButton"
                Layout.minimumWidth: implicitWidth
                Accessible.name: qsTrId("recentCheckoutsTitle")
                ToolTip.visible: compact && hovered
                ToolTip.text: qsTrId("recentCheckoutsTitle")
                onClicked: page.showRecentCheckouts()
                contentItem: Row {
                    spacing: 6

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\uef6e"  // receipt_long
                        color: recentButton.Material.foreground
                        font.family: AppTheme.iconFontFamily
                        font.pixelSize: 18
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !recentButton.compact
                        text: qsTrId("recentCheckoutsTitle")
                        color: recentButton.Material.foreground
                        font: recentButton.font
                    }
                }
            }
            Button {
                id: addButton

                // Only the icon where the window is narrow.
                readonly property bool compact: page.width < 640

                objectName: "stationAddButton"
                Layout.minimumWidth: implicitWidth
                Accessible.name: qsTrId("stationAdd")
                ToolTip.visible: compact && hovered
                ToolTip.text: qsTrId("stationAdd")
                highlighted: true
                Material.accent: AppTheme.status.accent
                Material.elevation: 0
                onClicked: page.showStationForm("")
                contentItem: Row {
                    spacing: 6

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\ue145"  // add
                        color: "#FFFFFF"
                        font.family: AppTheme.iconFontFamily
                        font.pixelSize: 18
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !addButton.compact
                        text: qsTrId("stationAdd")
                        color: "#FFFFFF"
                        font: addButton.font
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            EmptyState {
                objectName: "stationsFilteredEmpty"
                anchors.fill: parent
                visible: floorModel.inUseCards.count === 0 && floorModel.idleCards.count === 0
                icon: "\uea28"  // sports_esports
                title: qsTrId("stationsEmpty")
                actionLabel: qsTrId("stationAdd")
                action: () => page.showStationForm("")
                actionName: "stationsEmptyAdd"
            }

            Flickable {
                id: sections

                objectName: "stationSections"
                anchors.fill: parent
                visible: !(floorModel.inUseCards.count === 0 && floorModel.idleCards.count === 0)
                contentWidth: width
                contentHeight: sectionColumn.implicitHeight
                // Scrolls even when short, as a list does.
                boundsBehavior: Flickable.DragAndOvershootBounds
                flickableDirection: Flickable.VerticalFlick
                clip: true
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: sectionColumn

                    width: sections.width
                    spacing: 12

                    SectionHeader {
                        objectName: "section_inUse"
                        visible: floorModel.inUseCards.count > 0
                        label: qsTrId("kpiInUse")
                        count: floorModel.inUseCards.count
                    }
                    CardGrid {
                        visible: floorModel.inUseCards.count > 0
                        width: parent.width
                        cards: floorModel.inUseCards
                        cardHeight: 224
                        isAdmin: App.state.isAdminProvider.isAdmin
                        mayAdjust: timeControls.mayAdjust
                        onTimeAction: (action, sessionId, hasMember) =>
                                      page.changeTime(action, sessionId, hasMember)
                        onOpen: (stationId, running, sessionId) =>
                                page.openCard(stationId, running, sessionId)
                        onEdit: stationId => page.showStationForm(stationId)
                        onRemove: (stationId, name) => page.confirmDelete(stationId, name)
                    }
                    SectionHeader {
                        objectName: "section_idle"
                        visible: floorModel.idleCards.count > 0
                        label: qsTrId("statusIdle")
                        count: floorModel.idleCards.count
                    }
                    CardGrid {
                        visible: floorModel.idleCards.count > 0
                        width: parent.width
                        cards: floorModel.idleCards
                        cardHeight: 178
                        isAdmin: App.state.isAdminProvider.isAdmin
                        onOpen: (stationId, running, sessionId) =>
                                page.openCard(stationId, running, sessionId)
                        onEdit: stationId => page.showStationForm(stationId)
                        onRemove: (stationId, name) => page.confirmDelete(stationId, name)
                    }
                }
            }
        }
    }
}
