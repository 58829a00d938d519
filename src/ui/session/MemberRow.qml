import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Session

// Who the session is billed to, and the button that changes it.
RowLayout {
    id: row

    required property SessionPageModel pageModel
    signal assignRequested()

    spacing: 12

    Rectangle {
        implicitWidth: 34
        implicitHeight: 34
        radius: 17
        color: row.pageModel.hasMember
               ? Qt.rgba(row.pageModel.memberColor.r, row.pageModel.memberColor.g,
                         row.pageModel.memberColor.b, 0.18)
               : AppTheme.status.subtleFill

        Label {
            anchors.centerIn: parent
            visible: !row.pageModel.hasMember
            text: "\ue7fd"  // person
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 20
            color: AppTheme.status.mutedText
        }
        Label {
            anchors.centerIn: parent
            visible: row.pageModel.hasMember
            text: row.pageModel.memberInitials
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: row.pageModel.memberColor
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Label {
            objectName: "sessionMemberName"
            Layout.fillWidth: true
            text: row.pageModel.memberName
            font.pixelSize: 15
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
        Label {
            objectName: "sessionMemberBalance"
            Layout.fillWidth: true
            visible: row.pageModel.hasMember
            text: row.pageModel.balanceText
            font: AppTheme.mono(Qt.font({ pixelSize: 12 }))
            color: row.pageModel.balanceNegative ? AppTheme.status.danger : AppTheme.secondaryText
            elide: Text.ElideRight
        }
    }

    Button {
        objectName: "assignMemberButton"
        flat: true
        text: row.pageModel.hasMember ? qsTrId("changeMember") : qsTrId("assignMember")
        Material.foreground: AppTheme.accentText
        onClicked: row.assignRequested()
    }
}
