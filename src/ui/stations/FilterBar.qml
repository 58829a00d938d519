import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Stations

// The status tabs with their counts and the kind drop-down.
RowLayout {
    id: bar

    required property StationsPageModel floor

    spacing: 4

    Repeater {
        model: bar.floor.statusTabs

        AbstractButton {
            id: tab

            required property var modelData
            readonly property bool selected: bar.floor.statusFilter === modelData.value

            objectName: "filterTab_" + modelData.value
            implicitHeight: 36
            leftPadding: 10
            rightPadding: 10
            hoverEnabled: true
            onClicked: bar.floor.statusFilter = modelData.value

            background: Rectangle {
                radius: 6
                color: tab.selected ? Qt.rgba(AppTheme.status.accent.r, AppTheme.status.accent.g,
                                              AppTheme.status.accent.b, 0.10)
                       : tab.hovered ? AppTheme.status.subtleFill : "transparent"
            }
            contentItem: Row {
                spacing: 6

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: tab.modelData.label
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

                        objectName: "filterTabCount"
                        anchors.centerIn: parent
                        text: tab.modelData.count
                        color: tab.selected ? AppTheme.accentText : AppTheme.status.mutedText
                        font: AppTheme.mono(Qt.font({ "pixelSize": 12, "weight": Font.DemiBold }))
                    }
                }
            }
        }
    }

    Item {
        Layout.fillWidth: true
    }

    MiniDropdown {
        objectName: "kindFilter"
        Layout.maximumWidth: 200
        value: bar.floor.shownKind
        items: bar.floor.kindEntries
        onActivated: value => bar.floor.kindFilter = value
    }
}
