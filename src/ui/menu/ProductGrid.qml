import QtQuick
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Menu

// The cards of one grid, 10 apart: as many columns as fit cards at least 230 wide (so that a
// handset shows one readable card per row), sharing the row between them: a narrower card
// would shorten names beside an empty end of the row.
Grid {
    id: grid

    property var cards

    signal open(string productId)
    signal quickPrice(string productId)
    signal toggleAvailable(string productId)
    signal moveUp(string productId)
    signal moveDown(string productId)
    signal remove(string productId)

    readonly property int minCardWidth: 230
    columns: Math.max(1, Math.floor((width + spacing) / (minCardWidth + spacing)))
    spacing: 10

    Repeater {
        model: grid.cards

        ProductCard {
            width: Math.floor((grid.width - (grid.columns - 1) * grid.spacing) / grid.columns)
            height: 76
            onOpen: productId => grid.open(productId)
            onQuickPrice: productId => grid.quickPrice(productId)
            onToggleAvailable: productId => grid.toggleAvailable(productId)
            onMoveUp: productId => grid.moveUp(productId)
            onMoveDown: productId => grid.moveDown(productId)
            onRemove: productId => grid.remove(productId)
        }
    }
}
