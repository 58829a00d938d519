import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base

// The database file was deleted or replaced beneath the running counter: a strip across the
// top of every screen for the rest of the run, which takes no space otherwise. The screens
// below still show what was there, so that the running sessions can be noted down; the copy
// made of the file then is among the backups.
Rectangle {
    id: banner

    // White on the light theme's red, the dark surface on the dark theme's lighter red.
    readonly property color ink: AppTheme.surface

    objectName: "databaseGoneBanner"
    visible: App.state.databaseStartupProvider.fileGone
    implicitHeight: visible ? row.implicitHeight + 16 : 0
    color: AppTheme.status.danger

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 12

        Text {
            text: "\ue002"  // warning
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 22
            color: banner.ink
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                objectName: "databaseGoneText"
                Layout.fillWidth: true
                // Left in the layout's direction (mirrored right to left), not the text's.
                horizontalAlignment: Text.AlignLeft
                text: qsTrId("databaseGone")
                wrapMode: Text.Wrap
                color: banner.ink
                font.pixelSize: 14
            }
            Label {
                objectName: "databaseGoneCopy"
                Layout.fillWidth: true
                visible: App.state.databaseStartupProvider.goneFileCopy.length > 0
                horizontalAlignment: Text.AlignLeft
                text: qsTrId("databaseGoneCopy")
                wrapMode: Text.Wrap
                color: banner.ink
                font.pixelSize: 13
            }
        }
        Button {
            objectName: "databaseGoneClose"
            text: qsTrId("maintCloseApp")
            flat: true
            Material.foreground: banner.ink
            // The counter could not go on: exit status 1, as from the start-up screen.
            onClicked: Qt.exit(1)
        }
    }
}
