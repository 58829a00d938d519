import QtQuick
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Stations

// The cards of one section: as many columns as fit with cards at most 344 wide (and at least
// 260), 10 apart.
Grid {
    id: grid

    property var cards
    property real cardHeight
    property bool isAdmin

    signal open(string stationId, bool running, string sessionId)
    signal edit(string stationId)
    signal remove(string stationId, string name)

    readonly property int maxCardWidth: 344
    // Narrower, a card has no room for a long name beside its icon and figures: a handset
    // shows one column.
    readonly property int minCardWidth: 260
    // A long name takes a second line and moves the figure under it; every card of the
    // section then grows alike, so the rows stay even.
    readonly property real rowHeight: {
        let tallest = cardHeight
        for (let i = 0; i < cardRepeater.count; ++i) {
            const item = cardRepeater.itemAt(i)
            if (item)
                tallest = Math.max(tallest, item.implicitHeight)
        }
        return Math.ceil(tallest)
    }
    columns: Math.max(1, Math.min(Math.ceil((width + spacing) / (maxCardWidth + spacing)),
                                  Math.floor((width + spacing) / (minCardWidth + spacing))))
    spacing: 10

    Repeater {
        id: cardRepeater

        model: grid.cards

        StationCard {
            width: (grid.width - (grid.columns - 1) * grid.spacing) / grid.columns
            height: grid.rowHeight
            isAdmin: grid.isAdmin
            onOpen: (stationId, running, sessionId) => grid.open(stationId, running, sessionId)
            onEdit: stationId => grid.edit(stationId)
            onRemove: (stationId, name) => grid.remove(stationId, name)
        }
    }
}
