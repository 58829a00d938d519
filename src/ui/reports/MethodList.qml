import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base

// Rows of a name, a count and a sum: the sales by how they were settled, the money taken by
// what it paid for and how. A row without a count shows none.
ColumnLayout {
    id: list

    required property var rows

    spacing: 8

    Repeater {
        model: list.rows

        RowLayout {
            objectName: "reportMethod_" + model.key
            Layout.fillWidth: true
            spacing: 10

            Label {
                text: model.icon
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 20
                color: AppTheme.status.mutedText
            }
            Label {
                Layout.fillWidth: true
                text: model.name
                elide: Text.ElideRight
            }
            Label {
                objectName: "reportMethodCount"
                text: model.countText
                color: AppTheme.status.mutedText
                font: AppTheme.mono(Qt.font({ "pixelSize": 13 }))
            }
            Label {
                objectName: "reportMethodAmount"
                text: model.amountText
                font: AppTheme.mono(Qt.font({ "pixelSize": 14, "weight": Font.DemiBold }))
            }
        }
    }
}
