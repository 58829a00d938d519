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
    property bool mayAdjust

    signal open(string stationId, bool running, string sessionId)
    signal edit(string stationId)
    signal remove(string stationId, string name)
    signal timeAction(string action, string sessionId, bool hasMember)

    readonly property int maxCardWidth: 344
    // Narrower, a card has no room for a long name beside its icon and figures: a handset
    // shows one column.
    readonly property int minCardWidth: 260
    // A long name takes a second line and moves the figure under it; the cards of that row
    // then grow alike, so a row stays even.
    function rowHeightOf(index) {
        let tallest = cardHeight
        if (index < 0)
            return tallest
        const first = index - index % columns
        for (let i = first; i < Math.min(first + columns, cardRepeater.count); ++i) {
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
            height: grid.rowHeightOf(Positioner.index)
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
