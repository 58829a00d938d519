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
            text: line
            wrapMode: Text.Wrap
            font: AppTheme.mono(Qt.font({ pixelSize: 12 }))
            color: pause ? AppTheme.status.mutedText : AppTheme.onSurface
        }
    }
}
