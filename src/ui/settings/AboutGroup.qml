import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Settings

// The product and its version, the manual update check, and who makes it.
Column {
    id: group

    spacing: 16

    AboutSettingsModel {
        id: aboutModel

        objectName: "aboutSettingsModel"
        appVersion: App.state.appVersionProvider
        updateService: App.state.updateServiceProvider
        updateCheck: App.state.updateCheckProvider
        updateDismissed: App.state.updateDismissedProvider
        // The overlay hides the group when it closes; a check ending after that says nothing.
        shown: group.visible
        onToastRequested: (message, icon) => App.toastRequested(message, icon)
    }

    SettingsPanel {
        width: group.width

        // The product itself.
        Item {
            implicitHeight: 76

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 12
                spacing: 14

                AppLogo {
                    size: 44
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Label {
                        Layout.fillWidth: true
                        text: "Parlorbox"
                        color: AppTheme.onSurface
                        font.pixelSize: 17
                        font.weight: Font.Bold
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTrId("aboutTagline")
                        color: AppTheme.status.mutedText
                        font.pixelSize: 13
                        elide: Text.ElideRight
                    }
                }
            }
        }
        SettingsRow {
            icon: "\ue9ef"  // tag
            title: qsTrId("settingsVersion")

            Label {
                objectName: "aboutVersion"
                text: aboutModel.version
                color: AppTheme.secondaryText
                font: AppTheme.mono(Qt.font({
                    "pixelSize": 14
                }))
            }
        }
        SettingsRow {
            objectName: "aboutCheckUpdates"
            icon: "\ue923"  // update
            title: qsTrId("updateCheckNow")
            tappable: true
            onTapped: aboutModel.checkForUpdates()
        }
        SettingsRow {
            objectName: "aboutCompany"
            icon: "\ue0af"  // business
            title: qsTrId("accountCompany")
            subtitle: aboutModel.company
        }
        SettingsRow {
            objectName: "aboutWebsite"
            icon: "\ue80b"  // public
            title: qsTrId("aboutWebsite")
            subtitle: aboutModel.websiteHost
            tappable: true
            onTapped: aboutModel.openWebsite()

            Label {
                text: "\ue89e"  // open_in_new
                color: AppTheme.secondaryText
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 20
            }
        }
        SettingsRow {
            objectName: "aboutSupport"
            icon: "\uef73"  // support
            title: qsTrId("aboutSupport")
            subtitle: aboutModel.supportEmail
            tappable: true
            onTapped: aboutModel.openSupport()

            Label {
                text: "\ue89e"  // open_in_new
                color: AppTheme.secondaryText
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 20
            }
        }
    }
}
