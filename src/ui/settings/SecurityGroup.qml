import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Settings

// The admin PIN and, while one is set, the locking rows: locking means nothing without a PIN
// to unlock with.
Column {
    id: group

    signal lockRequested

    readonly property bool pinSet: App.state.pinProvider.isSet

    spacing: 16

    function openDialog(component) {
        component.createObject(group.Window.window.contentItem).open()
    }

    AutoLockChoices {
        id: autoLockChoices

        language: App.state.languageProvider
    }

    SettingsPanel {
        width: group.width

        SettingsRow {
            objectName: "pinRow"
            icon: "\uf045"  // pin
            title: qsTrId("settingsPin")
            subtitle: group.pinSet ? qsTrId("pinEnabled") : qsTrId("pinNotSet")

            // Side by side, or one above the other where the row is too narrow for both.
            Grid {
                columns: group.width < 480 ? 1 : 2
                spacing: 8
                horizontalItemAlignment: Grid.AlignRight

                OutlinedButton {
                    objectName: "pinSetButton"
                    text: group.pinSet ? qsTrId("pinChange") : qsTrId("pinSet")
                    onClicked: group.openDialog(pinDialog)
                }
                OutlinedButton {
                    objectName: "pinRemoveButton"
                    visible: group.pinSet
                    text: qsTrId("pinRemove")
                    onClicked: group.openDialog(removePinDialog)
                }
            }
        }
        SettingsRow {
            objectName: "autoLockRow"
            visible: group.pinSet
            icon: "\uef57"  // lock_clock
            title: qsTrId("autoLock")

            MiniDropdown {
                objectName: "autoLockDropdown"
                value: App.state.autoLockProvider.value
                items: autoLockChoices.items
                onActivated: minutes => App.state.autoLockProvider.set(minutes)
            }
        }
        SettingsRow {
            objectName: "startLockedRow"
            visible: group.pinSet
            icon: "\ue8ac"  // power_settings_new
            title: qsTrId("startLocked")

            Switch {
                objectName: "startLockedSwitch"
                checked: App.state.startLockedProvider.value
                onToggled: App.state.startLockedProvider.set(checked)
            }
        }
        SettingsRow {
            objectName: "lockNowRow"
            visible: group.pinSet
            icon: "\ue897"  // lock
            title: qsTrId("lockNow")
            tappable: true
            onTapped: group.lockRequested()
        }
    }

    Component {
        id: pinDialog

        PinDialog {}
    }
    Component {
        id: removePinDialog

        RemovePinDialog {}
    }
}
