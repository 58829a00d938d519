import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Settings

// The settings over the shell behind a dark barrier: the groups at the side (a strip of tabs
// above the body on a narrow window), the chosen group's title, a close button and the
// group's scrolling body. It always opens on the general group.
Popup {
    id: overlay

    objectName: "settingsOverlay"

    readonly property bool narrow: width < 640

    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(parent.width - 48, 920) : 600
    height: parent ? Math.min(parent.height - 48, 640) : 600
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape

    onAboutToShow: overlayModel.selectedGroup = "general"

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.45)
    }

    background: Rectangle {
        color: AppTheme.surface
        radius: 12
        border.color: AppTheme.outline
    }

    SettingsOverlayModel {
        id: overlayModel

        objectName: "settingsOverlayModel"
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // The group sidebar of a wide overlay: as wide as its longest group name needs, within
        // bounds; a longer name takes two lines.
        Rectangle {
            readonly property real needed: {
                let widest = 0
                for (let i = 0; i < groupItems.count; ++i) {
                    const item = groupItems.itemAt(i)
                    if (item)
                        widest = Math.max(widest, item.implicitWidth)
                }
                return widest + 24  // the column's margins
            }

            Layout.fillHeight: true
            Layout.preferredWidth: Math.ceil(Math.min(Math.max(212, needed), 264))
            visible: !overlay.narrow
            color: AppTheme.railBackground
            radius: 12

            Column {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 2

                Label {
                    leftPadding: 8
                    bottomPadding: 10
                    topPadding: 6
                    text: qsTrId("navSettings")
                    color: AppTheme.onSurface
                    font.pixelSize: 20
                    font.weight: Font.DemiBold
                }
                Repeater {
                    id: groupItems

                    model: overlayModel.groups
                    delegate: SettingsSidebarItem {
                        required property var modelData

                        objectName: "settingsGroup_" + modelData.key
                        width: parent.width
                        glyph: modelData.icon
                        label: qsTrId(modelData.labelKey)
                        selected: overlayModel.selectedGroup === modelData.key
                        onClicked: overlayModel.selectedGroup = modelData.key
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 8
                Layout.leftMargin: 20

                Label {
                    objectName: "settingsTitle"
                    Layout.fillWidth: true
                    text: qsTrId(overlayModel.selectedLabelKey)
                    color: AppTheme.onSurface
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                IconButton {
                    objectName: "settingsClose"
                    glyph: "\ue5cd"  // close
                    tooltip: qsTrId("actionCancel")
                    onClicked: overlay.close()
                }
            }

            // The groups as a scrolling strip of tabs on a narrow overlay.
            ListView {
                id: tabs

                Layout.fillWidth: true
                Layout.preferredHeight: 44
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                visible: overlay.narrow
                orientation: ListView.Horizontal
                spacing: 4
                clip: true
                model: overlayModel.groups
                // The chosen group's tab is always in view.
                Connections {
                    target: overlayModel
                    function onSelectedGroupChanged() {
                        tabs.positionViewAtIndex(overlayModel.selectedIndex, ListView.Contain)
                    }
                }
                delegate: SettingsSidebarItem {
                    required property var modelData

                    objectName: "settingsTab_" + modelData.key
                    height: 40
                    width: implicitWidth
                    glyph: modelData.icon
                    label: qsTrId(modelData.labelKey)
                    selected: overlayModel.selectedGroup === modelData.key
                    onClicked: overlayModel.selectedGroup = modelData.key
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: AppTheme.outline
            }

            Flickable {
                id: body

                objectName: "settingsBody"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentWidth: width
                contentHeight: groupLoader.height + 40
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Loader {
                    id: groupLoader

                    x: 20
                    y: 20
                    width: body.width - 40
                    // A new group starts at its top.
                    onLoaded: body.contentY = 0
                    sourceComponent: {
                        switch (overlayModel.selectedGroup) {
                        case "venue":
                            return venueGroup
                        case "receipts":
                            return receiptsGroup
                        case "cashiers":
                            return cashiersGroup
                        case "security":
                            return securityGroup
                        case "maintenance":
                            return maintenanceGroup
                        case "about":
                            return aboutGroup
                        default:
                            return generalGroup
                        }
                    }
                }
            }
        }
    }

    Component {
        id: generalGroup

        GeneralGroup {}
    }
    Component {
        id: venueGroup

        VenueGroup {}
    }
    Component {
        id: receiptsGroup

        ReceiptsGroup {}
    }
    Component {
        id: cashiersGroup

        CashiersGroup {}
    }
    Component {
        id: securityGroup

        SecurityGroup {
            onLockRequested: {
                overlay.close()
                App.state.appLockedProvider.lock()
            }
        }
    }
    Component {
        id: maintenanceGroup

        MaintenanceSection {}
    }
    Component {
        id: aboutGroup

        AboutGroup {}
    }
}
