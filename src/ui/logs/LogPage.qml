import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Logs

// Every change to the venue's data in the chosen range, newest first: narrowed by group and
// search, exported as shown.
Item {
    id: page

    objectName: "page_navLogs"

    LogPageModel {
        id: logModel

        state: App.state
        onNotice: (message, icon) => {
            if (page.visible)
                App.toastRequested(message, icon)
        }
    }

    ColumnLayout {
        objectName: "logPage"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 0

        LogToolbar {
            Layout.fillWidth: true
            Layout.bottomMargin: 12
            log: logModel
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.outlineVariant
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: header.implicitHeight + 16
            color: AppTheme.status.subtleFill

            RowLayout {
                id: header

                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 8

                Item {
                    Layout.preferredWidth: 32
                    Layout.minimumWidth: 32
                }
                Label {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 3
                    Layout.minimumWidth: 0
                    text: qsTrId("colType")
                    color: AppTheme.status.mutedText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                Label {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 5
                    Layout.minimumWidth: 0
                    text: qsTrId("colDetail")
                    color: AppTheme.status.mutedText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                Label {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 2
                    Layout.minimumWidth: 0
                    horizontalAlignment: Text.AlignRight
                    text: qsTrId("colAmount")
                    color: AppTheme.status.mutedText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                Label {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 3
                    Layout.minimumWidth: 0
                    horizontalAlignment: Text.AlignRight
                    text: qsTrId("colDate")
                    color: AppTheme.status.mutedText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.outlineVariant
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                anchors.centerIn: parent
                visible: logModel.loading
                running: visible
            }
            Label {
                objectName: "logError"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 32)
                visible: !logModel.loading && logModel.errorText !== ""
                text: logModel.errorText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: AppTheme.status.danger
            }
            EmptyState {
                objectName: "logEmpty"
                anchors.fill: parent
                visible: !logModel.loading && logModel.errorText === "" && logModel.rows.count === 0
                icon: "\ue889"  // history
                title: qsTrId("logEmpty")
            }
            ListView {
                objectName: "logList"
                anchors.fill: parent
                visible: !logModel.loading && logModel.errorText === "" && logModel.rows.count > 0
                clip: true
                model: logModel.rows
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: LogTile {}
            }
        }
    }
}
