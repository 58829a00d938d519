import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Settings

// The database maintenance group: the schedule, the jobs, the figures and the backups.
Column {
    id: section

    spacing: 16

    MaintenanceSectionModel {
        id: maintenance

        objectName: "maintenanceSectionModel"
        repository: App.state.repositoryProvider
        config: App.state.maintenanceConfigProvider
        language: App.state.languageProvider
        copies: App.state.backupCopyProvider
        onToastRequested: (message, icon) => App.toastRequested(message, icon)
        onWriteFailed: message => Toast.showFailure(section, message)
        onRestored: restartDialogComponent.createObject(section.Window.window.contentItem, {
            "notes": maintenance.restoreNotes
        }).open()
        onRestoreRefused: message => refusedDialogComponent.createObject(
                              section.Window.window.contentItem, { "message": message }).open()
    }

    function askRestore(name) {
        restoreDialogComponent.createObject(section.Window.window.contentItem, {
            "question": maintenance.restoreQuestion(name),
            "confirmAction": () => maintenance.restoreBackup(name)
        }).open()
    }

    // Little room left: backups fail first, then every sale and checkout. At the top, where
    // whoever opens the group reads it first.
    MaintenanceWarning {
        objectName: "maintFreeSpaceWarning"
        textName: "maintFreeSpaceWarningText"
        width: section.width
        text: maintenance.freeSpaceLow ? maintenance.freeSpaceWarning : ""
    }
    // Backups are not reaching the second folder: the one copy that would survive this disk.
    MaintenanceWarning {
        objectName: "maintCopyWarning"
        textName: "maintCopyWarningText"
        width: section.width
        text: maintenance.copyWarning
    }

    SettingsPanel {
        width: section.width
        title: qsTrId("maintAuto")

        SettingsRow {
            icon: "\ue864"  // backup
            title: qsTrId("maintAutoBackup")

            Switch {
                objectName: "maintAutoBackup"
                checked: maintenance.autoBackup
                onToggled: maintenance.setAutoBackup(checked)
            }
        }
        SettingsRow {
            icon: "\uf0ff"  // cleaning_services
            title: qsTrId("maintAutoRun")

            Switch {
                objectName: "maintAutoRun"
                checked: maintenance.autoMaintenance
                onToggled: maintenance.setAutoMaintenance(checked)
            }
        }
        SettingsRow {
            icon: "\ue040"  // repeat
            title: qsTrId("maintFrequency")

            MiniDropdown {
                objectName: "maintFrequency"
                value: maintenance.frequency
                items: maintenance.frequencyChoices
                onActivated: value => maintenance.setFrequency(value)
            }
        }
        SettingsRow {
            icon: "\ue1a1"  // inventory_2
            title: qsTrId("maintRetention")

            MiniDropdown {
                objectName: "maintRetention"
                value: maintenance.backupRetention
                items: maintenance.retentionChoices
                onActivated: value => maintenance.setBackupRetention(value)
            }
        }
        SettingsRow {
            icon: "\ue889"  // history
            title: qsTrId("maintLogsRetention")

            MiniDropdown {
                objectName: "maintLogsRetention"
                value: maintenance.logsRetentionDays
                items: maintenance.logsRetentionChoices
                onActivated: value => maintenance.setLogsRetentionDays(value)
            }
        }
    }

    Column {
        width: section.width
        spacing: 6

        MaintenanceHeading {
            heading: qsTrId("maintFix")
        }
        Grid {
            id: jobGrid

            objectName: "maintJobs"
            // Three equal buttons a row; two where three would cut their labels short.
            readonly property int perRow: width >= 540 ? 3 : 2
            readonly property real buttonWidth: (width - (perRow - 1) * spacing) / perRow

            width: parent.width
            columns: perRow
            spacing: 10

            Repeater {
                model: maintenance.jobs

                MaintenanceJobButton {
                    required property var modelData

                    objectName: "maintJob_" + modelData.key
                    width: jobGrid.buttonWidth
                    text: qsTrId(modelData.labelKey)
                    glyph: modelData.icon
                    enabled: !maintenance.busy
                    onClicked: maintenance.runJob(modelData.key)
                }
            }
        }

        // Compaction and a restore hold the database: the counter is told why it waits.
        Rectangle {
            id: holdingNote

            objectName: "maintHoldingNote"
            visible: maintenance.holdingText.length > 0
            width: parent.width
            height: holdingRow.implicitHeight + 20
            radius: 8
            color: Qt.rgba(AppTheme.status.warning.r, AppTheme.status.warning.g,
                           AppTheme.status.warning.b, 0.14)
            border.color: AppTheme.status.warning

            // On a short window the jobs end near the bottom: the body scrolls the note into
            // view, so that whoever pressed the button reads why the counter waits.
            // After the column has placed it and the body has grown by it.
            onVisibleChanged: if (visible) revealLater.restart()

            Timer {
                id: revealLater

                interval: 50
                onTriggered: holdingNote.reveal()
            }

            function reveal() {
                let body = parent
                while (body && (body.contentY === undefined || body.contentItem === undefined))
                    body = body.parent
                if (!body)
                    return
                const bottom = mapToItem(body.contentItem, 0, height).y + 16
                if (bottom > body.contentY + body.height)
                    body.contentY = Math.min(bottom - body.height,
                                             Math.max(0, body.contentHeight - body.height))
            }

            Row {
                id: holdingRow

                anchors.verticalCenter: parent.verticalCenter
                x: 12
                width: parent.width - 24
                spacing: 10

                BusyIndicator {
                    width: 24
                    height: 24
                    anchors.verticalCenter: parent.verticalCenter
                    running: holdingNote.visible
                }
                Label {
                    objectName: "maintHoldingText"
                    width: holdingRow.width - 34
                    anchors.verticalCenter: parent.verticalCenter
                    text: maintenance.holdingText
                    wrapMode: Text.Wrap
                    font.pixelSize: 14
                    color: AppTheme.onSurface
                }
            }
        }
    }

    Column {
        width: section.width
        spacing: 4

        Label {
            objectName: "maintStatus"
            width: parent.width
            leftPadding: 4
            text: maintenance.statusText
            color: AppTheme.status.mutedText
            font.pixelSize: 13
            elide: Text.ElideRight
        }
        Label {
            objectName: "maintFreeSpace"
            visible: text.length > 0
            width: parent.width
            leftPadding: 4
            text: maintenance.freeSpaceText
            color: maintenance.freeSpaceLow ? AppTheme.status.warning : AppTheme.status.mutedText
            font.pixelSize: 13
            elide: Text.ElideRight
        }
    }

    SettingsPanel {
        width: section.width
        title: qsTrId("maintCopyFolder")

        SettingsRow {
            objectName: "maintCopyRow"
            icon: "\ue1e0"  // usb
            title: maintenance.copyFolderText
            subtitle: maintenance.lastCopyText

            OutlinedButton {
                objectName: "maintCopyChoose"
                text: qsTrId("maintCopyChoose")
                enabled: !maintenance.busy
                onClicked: copyFolderDialog.open()
            }
            IconButton {
                objectName: "maintCopyStop"
                visible: maintenance.copyFolder.length > 0
                glyph: "\ue14c"  // clear
                tooltip: qsTrId("maintCopyStop")
                onClicked: maintenance.stopCopying()
            }
        }
    }

    FolderDialog {
        id: copyFolderDialog

        objectName: "maintCopyFolderDialog"
        title: qsTrId("maintCopyFolder")
        currentFolder: maintenance.copyDialogFolder
        // Qt's own dialog takes its texts from Qt's translations otherwise.
        acceptLabel: qsTrId("maintCopyChoose")
        rejectLabel: qsTrId("actionCancel")
        onAccepted: maintenance.chooseCopyFolder(selectedFolder)
    }

    Column {
        width: section.width
        spacing: 6

        MaintenanceHeading {
            heading: qsTrId("maintBackups")
        }
        SettingsPanel {
            width: parent.width

            SettingsRow {
                objectName: "maintNoBackups"
                visible: maintenance.backups.count === 0
                icon: "\ue2c7"  // folder
                title: qsTrId("maintNoBackups")
            }
            ListView {
                objectName: "maintBackupList"
                visible: maintenance.backups.count > 0
                height: maintenance.listHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: maintenance.backups
                ScrollBar.vertical: ScrollBar {}

                delegate: Item {
                    id: backupRow

                    required property int index
                    required property string name
                    required property string detail
                    required property bool hasChecksum

                    objectName: "maintBackupRow_" + index
                    width: ListView.view.width
                    height: 58

                    Rectangle {
                        visible: backupRow.index > 0
                        x: 16
                        width: backupRow.width - 32
                        height: 1
                        color: AppTheme.outlineVariant
                    }
                    SettingsRow {
                        anchors.fill: parent
                        icon: "\ue149"  // archive
                        title: backupRow.name
                        subtitle: backupRow.detail

                        // An older release wrote no checksum: the restore cannot tell
                        // whether the file changed since.
                        Label {
                            objectName: "maintBackupUnchecked"
                            visible: !backupRow.hasChecksum
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("maintBackupUnchecked")
                            color: AppTheme.status.warning
                            font.pixelSize: 12
                        }
                        IconButton {
                            objectName: "maintRestoreButton"
                            glyph: "\ue8b3"  // restore
                            tooltip: qsTrId("maintRestore")
                            onClicked: section.askRestore(backupRow.name)
                        }
                        IconButton {
                            objectName: "maintDeleteButton"
                            glyph: "\ue872"  // delete
                            tooltip: qsTrId("actionDelete")
                            iconColor: AppTheme.status.danger
                            onClicked: maintenance.deleteBackup(backupRow.name)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: restoreDialogComponent

        MaintenanceRestoreDialog {}
    }
    Component {
        id: restartDialogComponent

        MaintenanceRestartDialog {}
    }
    Component {
        id: refusedDialogComponent

        MaintenanceRefusedDialog {}
    }
}
