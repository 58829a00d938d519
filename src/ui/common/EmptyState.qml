import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common

// The placeholder of an empty list: an icon in a tinted circle, a title, an optional message
// and, when both a label and an action are given, a button that runs the action.
Item {
    id: emptyState

    property string icon
    property string title
    property string message
    property string actionLabel
    // A function called without arguments, or null.
    property var action: null
    // The button's object name, for screens whose tests reach it by their own name.
    property string actionName: "emptyStateAction"

    readonly property bool hasAction: actionLabel !== "" && typeof action === "function"

    implicitWidth: column.implicitWidth + 48
    implicitHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: Math.min(implicitWidth, emptyState.width - 48)
        spacing: 0

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 72
            implicitHeight: 72
            radius: 36
            color: Qt.rgba(AppTheme.status.accent.r, AppTheme.status.accent.g,
                           AppTheme.status.accent.b, 0.12)

            Label {
                objectName: "emptyStateIcon"
                anchors.centerIn: parent
                text: emptyState.icon
                color: AppTheme.status.accent
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 32
            }
        }
        Label {
            objectName: "emptyStateTitle"
            Layout.topMargin: 16
            Layout.fillWidth: true
            text: emptyState.title
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: AppTheme.onSurface
            font.pixelSize: 16
            font.weight: Font.Medium
        }
        Label {
            objectName: "emptyStateMessage"
            visible: emptyState.message !== ""
            Layout.topMargin: 4
            Layout.fillWidth: true
            text: emptyState.message
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: AppTheme.secondaryText
            font.pixelSize: 12
        }
        Button {
            id: actionButton

            objectName: emptyState.actionName
            visible: emptyState.hasAction
            Layout.topMargin: 16
            Layout.alignment: Qt.AlignHCenter
            highlighted: true
            Material.accent: AppTheme.status.accent
            Material.elevation: 0
            leftPadding: 16
            rightPadding: 20
            onClicked: emptyState.action()

            contentItem: Row {
                spacing: 8

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\ue145"  // add
                    color: "#FFFFFF"
                    font.family: AppTheme.iconFontFamily
                    font.pixelSize: 18
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: emptyState.actionLabel
                    color: "#FFFFFF"
                    font: actionButton.font
                }
            }
        }
    }
}
