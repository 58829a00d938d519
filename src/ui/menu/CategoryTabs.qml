import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Menu

// The category tabs with their counts; the selected one is tinted and underlined.
Row {
    id: bar

    required property MenuPageModel menu

    spacing: 4

    Repeater {
        model: bar.menu.tabs

        AbstractButton {
            id: tab

            required property string value
            required property string label
            required property int count
            readonly property bool selected: bar.menu.categoryFilter === value

            objectName: "categoryTab_" + value
            height: bar.height
            leftPadding: 10
            rightPadding: 10
            hoverEnabled: true
            onClicked: bar.menu.categoryFilter = value

            background: Rectangle {
                radius: 6
                color: tab.selected ? Qt.rgba(AppTheme.status.accent.r, AppTheme.status.accent.g,
                                              AppTheme.status.accent.b, 0.10)
                       : tab.hovered ? AppTheme.status.subtleFill : "transparent"

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 2
                    visible: tab.selected
                    color: AppTheme.status.accent
                }
            }
            contentItem: Row {
                spacing: 6

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: tab.label
                    color: tab.selected ? AppTheme.accentText : AppTheme.onSurface
                    font.pixelSize: 14
                    font.weight: tab.selected ? Font.DemiBold : Font.Normal
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(20, badge.implicitWidth + 10)
                    height: 20
                    radius: 10
                    color: tab.selected ? Qt.rgba(AppTheme.status.accent.r,
                                                  AppTheme.status.accent.g,
                                                  AppTheme.status.accent.b, 0.18)
                                        : AppTheme.status.subtleFill

                    Label {
                        id: badge

                        objectName: "categoryTabCount"
                        anchors.centerIn: parent
                        text: tab.count
                        color: tab.selected ? AppTheme.accentText : AppTheme.status.mutedText
                        font: AppTheme.mono(Qt.font({ "pixelSize": 12, "weight": Font.DemiBold }))
                    }
                }
            }
        }
    }
}
