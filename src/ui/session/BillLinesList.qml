import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Session

// The bill line by line: each stretch of play and each pause, each extension and adjustment,
// then the orders, as the model writes them.
ColumnLayout {
    id: list

    // A BillLinesModel.
    required property var lines
    // The objectName of the first line's label; the others follow it with their index.
    property string namePrefix: "billLine_"

    spacing: 4

    Repeater {
        model: list.lines

        Label {
            required property int index
            required property string line
            required property bool pause

            objectName: list.namePrefix + index
            Layout.fillWidth: true
            // A line of times, names and figures only reads right to left in a right-to-left
            // layout once it is told so (a right-to-left mark): its own letters would not.
            text: (list.LayoutMirroring.enabled ? "\u200f" : "") + line
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            font: AppTheme.mono(Qt.font({ pixelSize: 12 }))
            color: pause ? AppTheme.status.mutedText : AppTheme.onSurface
        }
    }
}
