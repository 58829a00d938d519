import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Settings

// The interface language, the menu style and the theme, then the session-end alerts. Every
// choice takes effect at once.
Column {
    id: group

    // The overlay of a handset.
    readonly property bool narrow: width < 420

    spacing: 16

    GeneralSettingsModel {
        id: generalModel

        objectName: "generalSettingsModel"
        localeSetting: App.state.localeProvider
        sidebarModeSetting: App.state.sidebarModeProvider
        themeModeSetting: App.state.themeModeProvider
        sessionEndNotifySetting: App.state.sessionEndNotifyProvider
        sessionEndSoundSetting: App.state.sessionEndSoundProvider
    }

    SettingsPanel {
        width: group.width

        SettingsRow {
            icon: "\ue894"  // language
            title: qsTrId("settingsLanguage")

            MiniDropdown {
                objectName: "settingsLanguage"
                value: generalModel.language
                items: generalModel.languageItems
                onActivated: value => generalModel.chooseLanguage(value)
            }
        }
        SettingsRow {
            icon: "\uf114"  // view_sidebar
            title: qsTrId("settingsMenuStyle")

            SegmentedSwitch {
                compact: group.narrow
                segmentPrefix: "settingsMenuStyle_"
                value: generalModel.menuStyle
                items: generalModel.menuStyleItems
                onActivated: value => generalModel.chooseMenuStyle(value)
            }
        }
        SettingsRow {
            icon: "\ue51c"  // dark_mode
            title: qsTrId("settingsTheme")

            SegmentedSwitch {
                compact: group.narrow
                segmentPrefix: "settingsTheme_"
                value: generalModel.theme
                items: generalModel.themeItems
                onActivated: value => generalModel.chooseTheme(value)
            }
        }
    }

    SettingsPanel {
        width: group.width

        SettingsRow {
            icon: "\ue7f4"  // notifications
            title: qsTrId("settingsSessionEndNotify")

            Switch {
                objectName: "settingsSessionEndNotify"
                checked: generalModel.sessionEndNotify
                onToggled: {
                    generalModel.setSessionEndNotify(checked)
                    checked = Qt.binding(() => generalModel.sessionEndNotify)
                }
            }
        }
        SettingsRow {
            icon: "\ue050"  // volume_up
            title: qsTrId("settingsSessionEndSound")

            Switch {
                objectName: "settingsSessionEndSound"
                checked: generalModel.sessionEndSound
                onToggled: {
                    generalModel.setSessionEndSound(checked)
                    checked = Qt.binding(() => generalModel.sessionEndSound)
                }
            }
        }
        // What a booked session costs once it runs past its booked end.
        SettingsRow {
            icon: "\ue425"  // timer
            title: qsTrId("settingsOvertime")

            MiniDropdown {
                objectName: "settingsOvertime"
                value: App.state.bookedOvertimeProvider.value
                items: [
                    { "value": "booked_only", "label": qsTrId("settingsOvertimeBookedOnly") },
                    { "value": "bill_extra", "label": qsTrId("settingsOvertimeBillExtra") }
                ]
                onActivated: value => App.state.bookedOvertimeProvider.set(value)
            }
        }
        // Besides admins, cashiers correct a session's billed time too.
        SettingsRow {
            icon: "\ue192"  // schedule
            title: qsTrId("settingsCashiersAdjustTime")

            Switch {
                objectName: "settingsCashiersAdjustTime"
                checked: App.state.cashiersAdjustTimeProvider.value
                onToggled: {
                    App.state.cashiersAdjustTimeProvider.set(checked)
                    checked = Qt.binding(() => App.state.cashiersAdjustTimeProvider.value)
                }
            }
        }
    }

    // The desktop's autostart entry, so the counter comes back by itself after a power cut.
    AutostartSettingModel {
        id: autostart
    }

    SettingsPanel {
        width: group.width

        SettingsRow {
            icon: "\ue8ac"  // power_settings_new
            title: qsTrId("settingsAutostart")

            Switch {
                objectName: "settingsAutostart"
                checked: autostart.enabled
                onToggled: {
                    autostart.enabled = checked
                    checked = Qt.binding(() => autostart.enabled)
                }
            }
        }
        SettingsRow {
            visible: autostart.enabled
            icon: "\ue5d0"  // fullscreen
            title: qsTrId("settingsAutostartFullscreen")

            Switch {
                objectName: "settingsAutostartFullscreen"
                checked: autostart.fullScreen
                onToggled: {
                    autostart.fullScreen = checked
                    checked = Qt.binding(() => autostart.fullScreen)
                }
            }
        }
    }
}
