import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base

// Revenue by station type, the largest as the full bar.
ColumnLayout {
    id: bars

    required property var rows

    spacing: 10

    Repeater {
        model: bars.rows

        RowLayout {
            objectName: "reportKind_" + model.key
            Layout.fillWidth: true
            spacing: 10

            Label {
                text: model.icon
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 18
                color: AppTheme.status.mutedText
            }
            Label {
                Layout.preferredWidth: 90
                text: model.name
                elide: Text.ElideRight
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 8
                radius: 4
                color: Qt.rgba(AppTheme.outline.r, AppTheme.outline.g, AppTheme.outline.b, 0.35)

                Rectangle {
                    objectName: "reportKindFill"
                    anchors.left: parent.left
                    width: parent.width * model.fraction
                    height: parent.height
                    radius: 4
                    color: AppTheme.status.accent
                }
            }
            Label {
                objectName: "reportKindAmount"
                Layout.preferredWidth: 82
                horizontalAlignment: Text.AlignRight
                text: model.amountText
                elide: Text.ElideLeft
                font: AppTheme.mono(Qt.font({ "pixelSize": 13 }))
            }
        }
    }
}
