import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common

// One cashier in the cashiers group: the name (faded while inactive), an admin badge, the
// active switch and the edit and delete buttons.
Item {
    id: row

    required property string name
    required property bool active
    required property bool isAdmin

    signal activeToggled(bool on)
    signal editRequested
    signal deleteRequested

    implicitWidth: 320
    implicitHeight: Math.max(56, content.implicitHeight + 16)

    RowLayout {
        id: content

        // A handset's narrow panel leaves the name what the controls do not need.
        readonly property bool narrow: row.width < 400

        anchors.fill: parent
        anchors.leftMargin: narrow ? 12 : 16
        anchors.rightMargin: narrow ? 4 : 12
        spacing: narrow ? 6 : 14

        Label {
            text: "\ue7fd"  // person
            color: AppTheme.secondaryText
            opacity: row.active ? 1 : 0.45
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 22
        }
        // The name shortened only when the controls need its room; the badge right after it.
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            implicitHeight: nameLabel.implicitHeight

            Label {
                id: nameLabel

                objectName: "cashierName"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth,
                                parent.width - (badge.visible ? badge.width + 8 : 0))
                text: row.name
                color: AppTheme.onSurface
                opacity: row.active ? 1 : 0.45
                font.pixelSize: 15
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Rectangle {
                id: badge

                objectName: "cashierAdminBadge"
                anchors.left: nameLabel.right
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                visible: row.isAdmin
                width: badgeText.implicitWidth + 14
                height: badgeText.implicitHeight + 4
                radius: height / 2
                color: Qt.rgba(AppTheme.status.accent.r, AppTheme.status.accent.g,
                               AppTheme.status.accent.b, 0.16)

                Label {
                    id: badgeText

                    anchors.centerIn: parent
                    text: qsTrId("loginAdmin")
                    color: AppTheme.dark ? AppTheme.onPrimaryContainer : AppTheme.accentText
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                }
            }
        }
        Switch {
            objectName: "cashierActive"
            checked: row.active
            onToggled: row.activeToggled(checked)
        }
        IconButton {
            objectName: "cashierEdit"
            glyph: "\ue3c9"  // edit
            tooltip: qsTrId("actionEdit")
            iconColor: AppTheme.secondaryText
            onClicked: row.editRequested()
        }
        IconButton {
            objectName: "cashierDelete"
            glyph: "\ue872"  // delete
            tooltip: qsTrId("actionDelete")
            iconColor: AppTheme.status.danger
            onClicked: row.deleteRequested()
        }
    }
}
