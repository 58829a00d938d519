import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Session

// The session's order lines, each lowered by one or removed (a line goes only once asked), and
// the way to add more.
ColumnLayout {
    id: section

    required property SessionPageModel pageModel
    signal addRequested()
    // A question the section put over the window, for the page to close with itself.
    signal dialogShown(var dialog)

    spacing: 8

    function askRemove(itemId, action) {
        const dialog = confirmComponent.createObject(section.Window.window.contentItem, {
            "question": section.pageModel.removeQuestion(itemId),
            "confirmText": qsTrId("actionRemove"),
            "confirmAction": action
        })
        dialog.open()
        section.dialogShown(dialog)
    }

    // One less; the last one of a line is asked about, as a removal.
    function lower(itemId) {
        if (section.pageModel.lowerTakesTheLine(itemId))
            askRemove(itemId, () => section.pageModel.lowerOrderItem(itemId))
        else
            section.pageModel.lowerOrderItem(itemId)
    }

    Component {
        id: confirmComponent

        ConfirmDialog {}
    }

    RowLayout {
        Layout.fillWidth: true

        Label {
            Layout.fillWidth: true
            text: section.pageModel.ordersHeading
            font: AppTheme.mono(Qt.font({ pixelSize: 12, weight: Font.DemiBold }))
            color: AppTheme.secondaryText
            elide: Text.ElideRight
        }
        Button {
            objectName: "orderAddButton"
            flat: true
            text: qsTrId("orderAdd")
            Material.foreground: AppTheme.accentText
            background: Rectangle {
                implicitHeight: 34
                radius: 8
                color: "transparent"
                border.width: 1
                border.color: AppTheme.outline
            }
            contentItem: RowLayout {
                spacing: 6
                Label {
                    text: "\ue145"  // add
                    font.family: AppTheme.iconFontFamily
                    font.pixelSize: 18
                    color: AppTheme.accentText
                }
                Label {
                    text: qsTrId("orderAdd")
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    color: AppTheme.accentText
                }
            }
            onClicked: section.addRequested()
        }
    }

    AbstractButton {
        objectName: "ordersEmpty"
        visible: !section.pageModel.hasOrders
        Layout.fillWidth: true
        implicitHeight: 96
        background: Rectangle {
            radius: 10
            color: "transparent"
            border.width: 1
            border.color: AppTheme.outlineVariant
        }
        contentItem: ColumnLayout {
            spacing: 6
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: "\ue8cc"  // shopping_cart
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 28
                color: AppTheme.status.mutedText
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: qsTrId("ordersEmpty")
                color: AppTheme.secondaryText
            }
        }
        onClicked: section.addRequested()
    }

    Repeater {
        model: section.pageModel.orderLines

        delegate: RowLayout {
            required property int index
            required property string itemId
            required property string label
            required property string amountText

            objectName: "orderLine_" + index
            Layout.fillWidth: true
            spacing: 8

            Label {
                objectName: "orderLineText_" + index
                Layout.fillWidth: true
                text: label
                font.pixelSize: 14
                elide: Text.ElideRight
            }
            Label {
                objectName: "orderLineAmount_" + index
                text: amountText
                font: AppTheme.mono(Qt.font({ pixelSize: 14 }))
            }
            ToolButton {
                objectName: "orderLower_" + index
                implicitWidth: 32
                implicitHeight: 32
                padding: 0
                text: "\ue15b"  // remove
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 18
                Material.foreground: AppTheme.status.mutedText
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("orderOneLess")
                ToolTip.delay: 500
                onClicked: section.lower(itemId)
            }
            ToolButton {
                objectName: "orderRemove_" + index
                implicitWidth: 32
                implicitHeight: 32
                padding: 0
                text: "\ue5cd"  // close
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 18
                Material.foreground: AppTheme.status.mutedText
                onClicked: section.askRemove(itemId,
                                             () => section.pageModel.removeOrderItem(itemId))
            }
        }
    }
}
