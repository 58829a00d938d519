import QtQuick
import QtQuick.Controls as Controls

// The Label of every screen (each file imports Parlorbox.Base after QtQuick.Controls, so this
// one is meant): left in the layout's direction, which mirroring turns to the right. A Label
// with no alignment of its own follows its text's direction instead, and mirroring leaves that
// alone, so a Latin name in a right-to-left row would sit at the left.
Controls.Label {
    horizontalAlignment: Text.AlignLeft
}
