import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base

// The five best sellers of the range by what they brought in.
ColumnLayout {
    id: list

    required property var rows

    spacing: 8

    Label {
        visible: list.rows.count === 0
        text: qsTrId("reportNoData")
        color: AppTheme.status.mutedText
    }
    Repeater {
        model: list.rows

        RowLayout {
            objectName: "reportProduct_" + index
            Layout.fillWidth: true
            spacing: 10

            Label {
                Layout.fillWidth: true
                text: model.name
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                text: model.countText
                color: AppTheme.status.mutedText
                font: AppTheme.mono(Qt.font({ "pixelSize": 13 }))
            }
            Label {
                text: model.amountText
                font: AppTheme.mono(Qt.font({ "pixelSize": 14, "weight": Font.DemiBold }))
            }
        }
    }
}
