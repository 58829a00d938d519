import QtQuick
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Stations

// The cards of one section: as many columns as fit with cards at most 344 wide, 10 apart.
Grid {
    id: grid

    property var cards
    property real cardHeight
    property bool isAdmin
    property bool mayAdjust

    signal open(string stationId, bool running, string sessionId)
    signal edit(string stationId)
    signal remove(string stationId, string name)
    signal timeAction(string action, string sessionId, bool hasMember)

    readonly property int maxCardWidth: 344
    columns: Math.max(1, Math.ceil((width + spacing) / (maxCardWidth + spacing)))
    spacing: 10

    Repeater {
        model: grid.cards

        StationCard {
            width: (grid.width - (grid.columns - 1) * grid.spacing) / grid.columns
            height: grid.cardHeight
            isAdmin: grid.isAdmin
            mayAdjust: grid.mayAdjust
            onTimeAction: (action, sessionId, hasMember) =>
                          grid.timeAction(action, sessionId, hasMember)
            onOpen: (stationId, running, sessionId) => grid.open(stationId, running, sessionId)
            onEdit: stationId => grid.edit(stationId)
            onRemove: (stationId, name) => grid.remove(stationId, name)
        }
    }
}
