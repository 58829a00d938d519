import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Menu

// The product form, shown in an adaptive sheet: a new product or an existing one, with a
// preview of its card on top.
Item {
    id: form

    property var sheet
    property string productId
    // Set once a suggestion is picked (or the suggestions put away with Escape), until the
    // category is typed again.
    property bool suggestionPicked: false

    objectName: "productForm"
    implicitWidth: 460
    implicitHeight: preview.implicitHeight + fields.implicitHeight + footer.implicitHeight + 40
                    + 2 * column.spacing

    ProductFormModel {
        id: formModel

        products: App.state.productsProvider
        categories: App.state.categoriesProvider
        repository: App.state.repositoryProvider
        productId: form.productId

        onSaved: form.sheet.close(true)
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 20
        spacing: 12

        RowLayout {
            id: preview

            Layout.fillWidth: true
            spacing: 12

            Rectangle {
                implicitWidth: 44
                implicitHeight: 44
                radius: 12
                color: Qt.rgba(formModel.previewColor.r, formModel.previewColor.g,
                               formModel.previewColor.b, AppTheme.dark ? 0.24 : 0.14)

                Label {
                    objectName: "productPreviewGlyph"
                    anchors.centerIn: parent
                    text: formModel.previewGlyph
                    color: formModel.previewColor
                    font: AppTheme.mono(Qt.font({ "pixelSize": 20, "weight": Font.Bold }))
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Label {
                    objectName: "productPreviewName"
                    Layout.fillWidth: true
                    text: formModel.previewName
                    elide: Text.ElideRight
                    color: AppTheme.onSurface
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                }
                Label {
                    objectName: "productPreviewCategory"
                    Layout.fillWidth: true
                    text: formModel.previewCategory
                    elide: Text.ElideRight
                    color: AppTheme.status.mutedText
                    font.pixelSize: 12
                }
            }
            Label {
                objectName: "productPreviewPrice"
                text: formModel.previewPrice
                color: AppTheme.onSurface
                font: AppTheme.mono(Qt.font({ "pixelSize": 16, "weight": Font.DemiBold }))
            }
        }

        Flickable {
            id: scroller

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: fields.implicitHeight
            contentWidth: width
            contentHeight: fields.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: fields

                width: scroller.width
                spacing: 6

                // Above each field too: a filled field hides its placeholder.
                Label {
                    text: qsTrId("fieldName")
                    color: AppTheme.status.mutedText
                    font.pixelSize: 12
                }
                TextField {
                    id: nameField
                    placeholderTextColor: AppTheme.placeholderText

                    objectName: "productFormName"
                    Layout.fillWidth: true
                    placeholderText: qsTrId("fieldName")
                    maximumLength: FieldLimits.name
                    text: formModel.name
                    focus: true
                    onTextEdited: formModel.name = text
                    Component.onCompleted: forceActiveFocus()
                }
                Label {
                    objectName: "productFormNameError"
                    visible: formModel.nameError !== ""
                    text: formModel.nameError
                    color: AppTheme.status.danger
                    font.pixelSize: 12
                }

                Label {
                    text: qsTrId("fieldCategory")
                    color: AppTheme.status.mutedText
                    font.pixelSize: 12
                }
                TextField {
                    id: categoryField
                    placeholderTextColor: AppTheme.placeholderText

                    objectName: "productFormCategory"
                    Layout.fillWidth: true
                    placeholderText: qsTrId("fieldCategory")
                    maximumLength: FieldLimits.name
                    text: formModel.category
                    onTextEdited: {
                        form.suggestionPicked = false
                        formModel.category = text
                    }
                    // Escape puts open suggestions away, as a drop-down's list; only then
                    // does it reach the sheet, which closes.
                    Keys.onEscapePressed: event => {
                        event.accepted = suggestions.visible
                        if (suggestions.visible)
                            form.suggestionPicked = true
                    }
                }
                Label {
                    objectName: "productFormCategoryError"
                    visible: formModel.categoryError !== ""
                    text: formModel.categoryError
                    color: AppTheme.status.danger
                    font.pixelSize: 12
                }

                Label {
                    text: qsTrId("fieldPrice")
                    color: AppTheme.status.mutedText
                    font.pixelSize: 12
                }
                AmountField {
                    objectName: "productFormPrice"
                    symbol: formModel.currencySymbol
                    Layout.fillWidth: true
                    placeholderText: qsTrId("fieldPrice")
                    maximumLength: FieldLimits.number
                    text: formModel.priceText
                    onTextEdited: formModel.priceText = text
                }
                Label {
                    objectName: "productFormPriceError"
                    visible: formModel.priceError !== ""
                    text: formModel.priceError
                    color: AppTheme.status.danger
                    font.pixelSize: 12
                }

                Label {
                    Layout.topMargin: 6
                    text: qsTrId("fieldEmoji")
                    color: AppTheme.status.mutedText
                    font.pixelSize: 12
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 6

                    Repeater {
                        model: formModel.iconChoices

                        AbstractButton {
                            id: chip

                            required property string modelData
                            required property int index
                            readonly property bool chosen: formModel.iconIndex === index

                            objectName: "emojiChip_" + index
                            implicitWidth: 38
                            implicitHeight: 38
                            onClicked: formModel.iconIndex = index

                            background: Rectangle {
                                radius: 8
                                color: chip.chosen ? AppTheme.selectedChip
                                                   : AppTheme.status.subtleFill
                                border.width: chip.chosen ? 2 : 0
                                border.color: AppTheme.status.accent
                            }
                            contentItem: Label {
                                text: chip.modelData
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                color: AppTheme.onSurface
                                font: AppTheme.mono(Qt.font({ "pixelSize": 18 }))
                            }
                        }
                    }
                }

                Label {
                    Layout.topMargin: 6
                    text: qsTrId("fieldColor")
                    color: AppTheme.status.mutedText
                    font.pixelSize: 12
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 8

                    // The automatic choice, then the colours on offer.
                    Repeater {
                        model: formModel.colorChoices.length + 1

                        AbstractButton {
                            id: dot

                            required property int index
                            readonly property bool chosen: formModel.colorIndex === index

                            objectName: "colorDot_" + index
                            implicitWidth: 32
                            implicitHeight: 32
                            onClicked: formModel.colorIndex = index

                            background: Rectangle {
                                radius: width / 2
                                color: dot.index === 0 ? AppTheme.status.subtleFill
                                                       : formModel.colorChoices[dot.index - 1]
                                border.width: dot.chosen ? 3 : 0
                                border.color: AppTheme.status.accent
                            }
                            contentItem: Label {
                                visible: dot.index === 0
                                text: "\ue65f"  // auto_awesome
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                color: AppTheme.status.mutedText
                                font.family: AppTheme.iconFontFamily
                                font.pixelSize: 16
                            }
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 6

                    Label {
                        Layout.fillWidth: true
                        text: qsTrId("available")
                        color: AppTheme.onSurface
                    }
                    Switch {
                        objectName: "productFormAvailable"
                        checked: formModel.available
                        onToggled: formModel.available = checked
                    }
                }
            }

            // Over the fields below the category, as a drop-down would be.
            Rectangle {
                id: suggestions

                objectName: "categorySuggestions"
                x: categoryField.x
                y: categoryField.y + categoryField.height
                z: 10
                width: Math.min(300, categoryField.width)
                height: Math.min(180, suggestionList.contentHeight)
                visible: categoryField.activeFocus && formModel.suggestionCount > 0
                         && !form.suggestionPicked
                radius: 6
                color: AppTheme.surface
                border.width: 1
                border.color: AppTheme.outline

                ListView {
                    id: suggestionList

                    anchors.fill: parent
                    anchors.margins: 1
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: formModel.suggestions

                    delegate: ItemDelegate {
                        id: suggestion

                        // "display" would clash with the button's own property.
                        required property var model
                        readonly property string category: model.display

                        objectName: "categorySuggestion_" + category
                        width: ListView.view.width
                        height: 36
                        text: category
                        // The category field keeps the focus, so the list stays till the pick.
                        focusPolicy: Qt.NoFocus
                        onClicked: {
                            formModel.category = suggestion.category
                            form.suggestionPicked = true
                        }
                    }
                }
            }
        }

        FailureNote {
            objectName: "productFormFailure"
            Layout.fillWidth: true
            text: formModel.failureText
        }

        RowLayout {
            id: footer

            Layout.fillWidth: true
            spacing: 8

            Item {
                Layout.fillWidth: true
            }
            Button {
                objectName: "productFormCancel"
                flat: true
                text: qsTrId("actionCancel")
                onClicked: form.sheet.close(undefined)
            }
            Button {
                objectName: "productFormSave"
                highlighted: true
                Material.accent: AppTheme.status.accent
                Material.elevation: 0
                text: qsTrId("actionSave")
                onClicked: formModel.save()
            }
        }
    }
}
