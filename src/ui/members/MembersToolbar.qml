import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Members

// Search, balance filter and the add button: one row from 640 wide with the button at the far
// end; narrower they wrap onto several lines.
Flow {
    id: toolbar

    required property MembersPageModel members
    readonly property bool oneRow: width >= 640

    signal addRequested

    spacing: 10

    TextField {
        id: search
        placeholderTextColor: AppTheme.placeholderText

        objectName: "memberSearch"
        width: 220
        placeholderText: qsTrId("searchMembers")
        maximumLength: FieldLimits.search
        text: toolbar.members.searchText
        leftPadding: LayoutMirroring.enabled ? (clear.visible ? 36 : 8) : 36
        rightPadding: LayoutMirroring.enabled ? 36 : (clear.visible ? 36 : 8)
        onTextEdited: toolbar.members.searchText = text

        Label {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: "\ue8b6"  // search
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 18
            color: AppTheme.status.mutedText
        }
        ToolButton {
            id: clear

            objectName: "memberSearchClear"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: toolbar.members.searchText !== ""
            text: "\ue5cd"  // close
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 16
            onClicked: toolbar.members.searchText = ""
        }
    }

    MiniDropdown {
        id: filter

        objectName: "balanceFilter"
        height: search.height
        value: toolbar.members.balanceFilter
        items: [
            { "value": "all", "label": qsTrId("filterAllMembers") },
            { "value": "withBalance", "label": qsTrId("filterWithBalance") },
            { "value": "noBalance", "label": qsTrId("filterNoBalance") }
        ]
        onActivated: value => toolbar.members.balanceFilter = value
    }

    // Pushes the button to the far end of a single row.
    Item {
        visible: toolbar.oneRow
        height: 1
        width: Math.max(0, toolbar.width - search.width - filter.width - addButton.width
                        - 3 * toolbar.spacing)
    }

    Button {
        id: addButton

        objectName: "memberAddButton"
        highlighted: true
        Material.accent: AppTheme.status.accent
        Material.elevation: 0
        onClicked: toolbar.addRequested()
        contentItem: Row {
            spacing: 6

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "\ue7fe"  // person_add
                color: "#FFFFFF"
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 18
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("memberAdd")
                color: "#FFFFFF"
                font: addButton.font
            }
        }
    }
}
