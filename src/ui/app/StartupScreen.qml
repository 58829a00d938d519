import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Settings
import Parlorbox.App

// What shows until the database is ready: nothing but the background while it opens, the
// steps while an upgraded file is prepared, or what is wrong with the file with the backups
// that can replace it.
Rectangle {
    id: screen

    objectName: "startupScreen"
    color: AppTheme.background

    StartupScreenModel {
        id: startup

        objectName: "startupScreenModel"
        startup: App.state.databaseStartupProvider
        language: App.state.languageProvider
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, content.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content

            width: Math.min(560, screen.width - 32)
            x: (screen.width - width) / 2
            y: Math.max(24, (screen.height - implicitHeight) / 2)
            spacing: 12
            visible: startup.preparing || startup.problem

            Label {
                Layout.alignment: Qt.AlignHCenter
                text: startup.problem ? "\ue002" : "\ue1db"  // warning, storage
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 48
                color: startup.problem ? AppTheme.status.warning : AppTheme.brand
            }
            Label {
                objectName: "startupTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: startup.title
                wrapMode: Text.Wrap
                font.pixelSize: 20
                font.weight: Font.DemiBold
                color: AppTheme.onSurface
            }
            Label {
                objectName: "startupBody"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: startup.body
                wrapMode: Text.Wrap
                font.pixelSize: 15
                color: AppTheme.onSurface
            }
            ProgressBar {
                objectName: "startupProgress"
                Layout.fillWidth: true
                visible: startup.preparing
                value: startup.progress
                Material.accent: AppTheme.brand
            }
            Label {
                objectName: "startupStep"
                Layout.alignment: Qt.AlignHCenter
                visible: startup.preparing
                text: startup.stepText
                color: AppTheme.secondaryText
                font: AppTheme.mono(Qt.font({ "pixelSize": 14 }))
            }
            Label {
                objectName: "startupFile"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                visible: startup.problem
                text: startup.fileText
                wrapMode: Text.WrapAnywhere
                font.pixelSize: 13
                color: AppTheme.secondaryText
            }
            Label {
                objectName: "startupNote"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                visible: startup.problem
                text: startup.note
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: AppTheme.secondaryText
            }
            Label {
                objectName: "startupRestoreError"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                visible: startup.problem && text.length > 0
                text: startup.restoreError
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: AppTheme.status.danger
            }

            Label {
                Layout.topMargin: 8
                visible: startup.problem
                text: qsTrId("maintBackups")
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: AppTheme.secondaryText
            }
            Rectangle {
                objectName: "startupBackups"
                Layout.fillWidth: true
                visible: startup.problem
                implicitHeight: backupColumn.implicitHeight
                radius: 8
                color: AppTheme.surface
                border.color: AppTheme.outline
                border.width: 1

                Column {
                    id: backupColumn

                    width: parent.width

                    Label {
                        objectName: "startupNoBackups"
                        visible: startup.backups.count === 0
                        width: parent.width
                        padding: 16
                        text: qsTrId("maintNoBackups")
                        color: AppTheme.secondaryText
                    }
                    Repeater {
                        model: startup.backups

                        delegate: Item {
                            id: backupRow

                            required property int index
                            required property string name
                            required property string detail
                            required property bool hasChecksum

                            objectName: "startupBackupRow_" + index
                            width: backupColumn.width
                            height: 58

                            Rectangle {
                                visible: backupRow.index > 0
                                x: 16
                                width: backupRow.width - 32
                                height: 1
                                color: AppTheme.outlineVariant
                            }
                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 16
                                anchors.rightMargin: 8
                                spacing: 8

                                Column {
                                    Layout.fillWidth: true

                                    Label {
                                        width: parent.width
                                        text: backupRow.name
                                        elide: Text.ElideMiddle
                                        color: AppTheme.onSurface
                                    }
                                    Label {
                                        width: parent.width
                                        text: backupRow.detail
                                        elide: Text.ElideRight
                                        font.pixelSize: 12
                                        color: AppTheme.secondaryText
                                    }
                                }
                                Label {
                                    objectName: "startupBackupUnchecked_" + backupRow.index
                                    visible: !backupRow.hasChecksum
                                    text: qsTrId("maintBackupUnchecked")
                                    color: AppTheme.status.warning
                                    font.pixelSize: 12
                                }
                                Button {
                                    objectName: "startupRestore_" + backupRow.index
                                    text: qsTrId("maintRestore")
                                    enabled: !startup.busy
                                    flat: true
                                    Material.foreground: AppTheme.accentText
                                    onClicked: startup.restore(backupRow.name)
                                }
                            }
                        }
                    }
                }
            }

            BusyIndicator {
                objectName: "startupBusy"
                Layout.alignment: Qt.AlignHCenter
                visible: startup.busy
                running: visible
            }
            Flow {
                Layout.fillWidth: true
                Layout.topMargin: 8
                visible: startup.problem
                spacing: 8

                Button {
                    objectName: "startupStartEmpty"
                    visible: startup.canStartEmpty
                    enabled: !startup.busy
                    text: qsTrId("startupStartEmpty")
                    flat: true
                    Material.foreground: AppTheme.accentText
                    onClicked: startup.startEmpty()
                }
                Button {
                    objectName: "startupQuit"
                    text: qsTrId("maintCloseApp")
                    highlighted: true
                    enabled: !startup.busy
                    Material.accent: AppTheme.brand
                    Material.elevation: 0
                    onClicked: startup.quit()
                }
            }
        }
    }
}
