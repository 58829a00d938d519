import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Settings

// The venue's name, its currency and the hourly rate new stations start with. The rate is
// saved on Enter or when the field loses the focus, a tap elsewhere in the body included.
Column {
    id: group

    spacing: 16

    VenueSettingsModel {
        id: venueModel

        objectName: "venueSettingsModel"
        venueNameSetting: App.state.venueNameProvider
        currencySetting: App.state.currencyProvider
        defaultRateSetting: App.state.defaultRateProvider
        language: App.state.languageProvider
        onCustomSymbolRequested: group.openCustomCurrency()
    }

    function openVenueName() {
        const dialog = venueNameComponent.createObject(group.Window.window.contentItem, {
            "name": venueModel.venueName
        })
        dialog.saved.connect(name => venueModel.saveVenueName(name))
        dialog.open()
    }

    function openCustomCurrency() {
        const dialog = customCurrencyComponent.createObject(group.Window.window.contentItem, {
            "symbol": venueModel.customSymbolText
        })
        dialog.confirmed.connect(text => venueModel.confirmCustomSymbol(text))
        dialog.open()
    }

    Component {
        id: venueNameComponent

        VenueNameDialog {}
    }
    Component {
        id: customCurrencyComponent

        CustomCurrencyDialog {}
    }

    // A tap anywhere else in the body (below the rows too) takes the focus from the rate
    // field, which saves it. The catcher lies under the group and reaches down to the body's
    // bottom, since the group itself is only as high as its rows.
    Item {
        readonly property Item body: group.bodyOf(group)

        parent: group.parent
        width: group.width
        height: Math.max(group.height, body.height)
        z: -1

        TapHandler {
            onTapped: {
                if (rateField.activeFocus)
                    group.forceActiveFocus()
            }
        }
    }

    function bodyOf(item) {
        for (let at = item.parent; at; at = at.parent) {
            if (at.objectName === "settingsBody")
                return at
        }
        return group
    }

    SettingsPanel {
        width: group.width

        SettingsRow {
            icon: "\uea67"  // badge
            title: qsTrId("venueName")
            subtitle: venueModel.venueSubtitle

            OutlinedButton {
                objectName: "venueNameEdit"
                text: qsTrId("actionEdit")
                onClicked: group.openVenueName()
            }
        }
        SettingsRow {
            icon: "\uef63"  // payments
            title: qsTrId("settingsCurrency")

            MiniDropdown {
                objectName: "currencyPicker"
                value: venueModel.currencyValue
                items: venueModel.currencyItems
                onActivated: value => venueModel.chooseCurrency(value)
            }
        }
        SettingsRow {
            icon: "\ue8b5"  // schedule
            title: qsTrId("defaultHourlyRate")
            // What is wrong with the typed rate, under the title beside the field.
            subtitle: venueModel.rateError
            subtitleColor: AppTheme.status.danger

            AmountField {
                id: rateField
                placeholderTextColor: AppTheme.placeholderText

                objectName: "defaultRateField"
                symbol: venueModel.currencySymbol
                width: 120
                maximumLength: FieldLimits.number
                onAccepted: venueModel.saveRate(text)
                onActiveFocusChanged: {
                    if (!activeFocus)
                        venueModel.saveRate(text)
                }
                // The stored rate once, when shown; afterwards the field holds what is typed.
                Component.onCompleted: text = venueModel.rateText
            }
        }
    }
}
