import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Campaigns

// The campaign form, shown in an adaptive sheet: a new campaign or an existing one.
Item {
    id: form

    property var sheet
    property string campaignId

    objectName: "campaignForm"
    implicitWidth: 380
    implicitHeight: column.implicitHeight + 40

    CampaignFormModel {
        id: formModel

        repository: App.state.repositoryProvider
        campaigns: App.state.campaignsProvider
        clock: App.state.clockProvider
        campaignId: form.campaignId

        onSaved: form.sheet.close(true)
    }

    Component {
        id: pickerComponent

        DatePickerDialog {}
    }

    function pickDate() {
        const picker = pickerComponent.createObject(form.Window.window.contentItem, {
            "firstDay": formModel.pickerFirstDay,
            "lastDay": formModel.pickerLastDay,
            "initialDay": formModel.pickerInitialDay
        })
        picker.picked.connect(day => formModel.pickDay(day))
        picker.open()
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 20
        spacing: 8

        Label {
            Layout.bottomMargin: 4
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
            objectName: "campaignFormName"
            placeholderTextColor: AppTheme.placeholderText
            Layout.fillWidth: true
            placeholderText: qsTrId("fieldName")
            maximumLength: FieldLimits.name
            text: formModel.name
            focus: true
            onTextEdited: formModel.name = text
            Component.onCompleted: forceActiveFocus()
        }
        Label {
            objectName: "campaignFormNameError"
            visible: formModel.nameError !== ""
            text: formModel.nameError
            color: AppTheme.status.danger
            font.pixelSize: 12
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            LabelledAmount {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTrId("campaignPayAmount")
                fieldName: "campaignFormPay"
                text: formModel.payText
                error: formModel.payError
                onEdited: value => formModel.payText = value
            }
            LabelledAmount {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTrId("campaignBonus")
                fieldName: "campaignFormBonus"
                text: formModel.bonusText
                error: formModel.bonusError
                onEdited: value => formModel.bonusText = value
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 8

            Label {
                text: "\ue916"  // event
                color: AppTheme.status.mutedText
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 18
            }
            Label {
                objectName: "campaignFormExpiry"
                Layout.fillWidth: true
                text: formModel.expiryText
                elide: Text.ElideRight
                color: AppTheme.onSurface
            }
            Button {
                id: validUntilButton

                objectName: "campaignFormValidUntil"
                flat: true
                text: qsTrId("campaignValidUntil")
                onClicked: form.pickDate()
                // Outlined.
                background: Rectangle {
                    implicitHeight: 36
                    y: (validUntilButton.height - height) / 2
                    width: validUntilButton.width
                    height: 36
                    radius: 4
                    color: "transparent"
                    border.width: 1
                    border.color: AppTheme.outline
                }
            }
            ToolButton {
                objectName: "campaignFormClearDate"
                visible: formModel.hasDate
                text: "\ue5cd"  // close
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 18
                onClicked: formModel.clearDate()
            }
        }

        Switch {
            objectName: "campaignFormActive"
            text: qsTrId("campaignActive")
            checked: formModel.active
            onToggled: formModel.active = checked
        }

        FailureNote {
            objectName: "campaignFormFailure"
            Layout.fillWidth: true
            text: formModel.failureText
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 8

            Item {
                Layout.fillWidth: true
            }
            Button {
                objectName: "campaignFormCancel"
                flat: true
                text: qsTrId("actionCancel")
                onClicked: form.sheet.close(undefined)
            }
            Button {
                objectName: "campaignFormSave"
                highlighted: true
                Material.accent: AppTheme.status.accent
                Material.elevation: 0
                text: qsTrId("actionSave")
                onClicked: formModel.save()
            }
        }
    }

    // A money field with its label above, the currency in front and its message below.
    component LabelledAmount: ColumnLayout {
        id: amountField

        property string label
        property string fieldName
        property string text
        property string error

        signal edited(string value)

        spacing: 4

        Label {
            Layout.fillWidth: true
            text: amountField.label
            elide: Text.ElideRight
            color: AppTheme.status.mutedText
            font.pixelSize: 12
        }
        AmountField {
            objectName: amountField.fieldName
            symbol: formModel.currencySymbol
            Layout.fillWidth: true
            maximumLength: FieldLimits.number
            text: amountField.text
            onTextEdited: amountField.edited(text)
        }
        Label {
            objectName: amountField.fieldName + "Error"
            visible: amountField.error !== ""
            text: amountField.error
            color: AppTheme.status.danger
            font.pixelSize: 12
        }
    }
}
