import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Stations

// The station form, shown in an adaptive sheet: a new station or an existing one.
Item {
    id: form

    property var sheet
    property string stationId

    objectName: "stationForm"
    implicitWidth: 420
    implicitHeight: column.implicitHeight + 40

    StationFormModel {
        id: formModel

        repository: App.state.repositoryProvider
        stations: App.state.stationsProvider
        defaultRate: App.state.defaultRateProvider
        stationId: form.stationId

        onSaved: form.sheet.close(true)
        onDeleted: form.sheet.close(true)
    }

    Component {
        id: confirmComponent

        DeleteStationDialog {}
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 20
        spacing: 12

        Label {
            text: formModel.title
            color: AppTheme.onSurface
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }

        // Above the field too: a filled field hides its placeholder.
        Label {
            text: qsTrId("fieldName")
            color: AppTheme.status.mutedText
            font.pixelSize: 12
        }
        TextField {
            id: nameField
            placeholderTextColor: AppTheme.placeholderText

            objectName: "stationFormName"
            Layout.fillWidth: true
            placeholderText: qsTrId("fieldName")
            maximumLength: FieldLimits.stationName
            text: formModel.name
            focus: true
            onTextEdited: formModel.name = text
            Component.onCompleted: forceActiveFocus()
        }
        Label {
            objectName: "stationFormNameError"
            visible: formModel.nameError !== ""
            text: formModel.nameError
            color: AppTheme.status.danger
            font.pixelSize: 12
        }

        Label {
            text: qsTrId("labelKind")
            color: AppTheme.status.mutedText
            font.pixelSize: 12
        }
        ComboBox {
            objectName: "stationFormKind"
            Layout.fillWidth: true
            model: formModel.kindEntries
            textRole: "label"
            valueRole: "value"
            currentIndex: {
                for (let i = 0; i < formModel.kindEntries.length; ++i) {
                    if (formModel.kindEntries[i].value === formModel.kind)
                        return i
                }
                return 0
            }
            onActivated: index => formModel.kind = formModel.kindEntries[index].value
        }

        Label {
            text: qsTrId("stationHourlyRate")
            color: AppTheme.status.mutedText
            font.pixelSize: 12
        }
        AmountField {
            objectName: "stationFormRate"
            symbol: formModel.currencySymbol
            Layout.fillWidth: true
            placeholderText: qsTrId("stationHourlyRate")
            maximumLength: FieldLimits.number
            text: formModel.rateText
            onTextEdited: formModel.rateText = text
        }
        Label {
            objectName: "stationFormRateError"
            visible: formModel.rateError !== ""
            text: formModel.rateError
            color: AppTheme.status.danger
            font.pixelSize: 12
        }

        FailureNote {
            objectName: "stationFormFailure"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: formModel.failureText
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 8

            Button {
                objectName: "stationFormDelete"
                visible: formModel.editing
                flat: true
                text: qsTrId("actionDelete")
                Material.foreground: AppTheme.status.danger
                // Deleting takes the station's sessions with it: ask first.
                onClicked: confirmComponent.createObject(form.Window.window.contentItem, {
                    "stationName": formModel.name,
                    "confirmAction": () => formModel.deleteStation()
                }).open()
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                objectName: "stationFormCancel"
                flat: true
                text: qsTrId("actionCancel")
                onClicked: form.sheet.close(undefined)
            }
            Button {
                objectName: "stationFormSave"
                highlighted: true
                Material.accent: AppTheme.status.accent
                Material.elevation: 0
                text: qsTrId("actionSave")
                onClicked: formModel.save()
            }
        }
    }
}
