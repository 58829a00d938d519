import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Menu

// One product: its glyph, name, category and price, and the menu of what can be done with
// it. Everything shown comes worked out from the page's model.
Rectangle {
    id: card

    required property string productId
    required property string name
    required property string categoryText
    required property string glyph
    required property color glyphColor
    required property string priceText
    required property bool available
    required property bool canMoveUp
    required property bool canMoveDown

    signal open(string productId)
    signal quickPrice(string productId)
    signal toggleAvailable(string productId)
    signal moveUp(string productId)
    signal moveDown(string productId)
    signal remove(string productId)

    objectName: "productCard_" + name
    radius: 10
    color: AppTheme.surface
    border.width: 1
    border.color: AppTheme.outline
    opacity: available ? 1.0 : 0.6

    // Beneath the card's own button, which keeps its clicks.
    MouseArea {
        anchors.fill: parent
        onClicked: card.open(card.productId)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 4
        spacing: 10

        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 10
            color: Qt.rgba(card.glyphColor.r, card.glyphColor.g, card.glyphColor.b,
                           AppTheme.dark ? 0.24 : 0.14)

            Label {
                objectName: "productGlyph"
                anchors.centerIn: parent
                text: card.glyph
                color: card.glyphColor
                font: AppTheme.mono(Qt.font({ "pixelSize": 18, "weight": Font.Bold }))
            }
        }
        // Takes what the glyph, price and button leave, however long its texts.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: 0
            // On narrow cards the badge is cut rather than drawn over the price.
            clip: true
            spacing: 2

            // Two lines before it is shortened: the card is high enough for them.
            Label {
                objectName: "productName"
                Layout.fillWidth: true
                text: card.name
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
                color: AppTheme.onSurface
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
            // The category takes what it needs of the line, short of the badge.
            Row {
                id: categoryLine

                Layout.fillWidth: true
                spacing: 6

                Label {
                    width: Math.min(implicitWidth, categoryLine.width
                                    - (soldOut.visible ? soldOut.width + categoryLine.spacing : 0))
                    text: card.categoryText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: AppTheme.status.mutedText
                    font.pixelSize: 12
                }
                Rectangle {
                    id: soldOut

                    objectName: "productSoldOut"
                    visible: !card.available
                    anchors.verticalCenter: parent.verticalCenter
                    width: soldOutLabel.implicitWidth + 10
                    height: 16
                    radius: 4
                    color: Qt.rgba(AppTheme.status.danger.r, AppTheme.status.danger.g,
                                   AppTheme.status.danger.b, 0.14)

                    Label {
                        id: soldOutLabel

                        anchors.centerIn: parent
                        text: qsTrId("soldOut")
                        color: AppTheme.status.danger
                        font.pixelSize: 10
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
        Label {
            objectName: "productPrice"
            text: card.priceText
            color: AppTheme.onSurface
            font: AppTheme.mono(Qt.font({ "pixelSize": 14, "weight": Font.DemiBold }))
        }
        ToolButton {
            objectName: "productMenu_" + card.name
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            padding: 0
            text: "\ue5d4"  // more_vert
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 20
            onClicked: menu.open()

            Menu {
                id: menu

                y: parent.height

                MenuItem {
                    objectName: "productMenuEdit"
                    text: qsTrId("actionEdit")
                    onTriggered: card.open(card.productId)
                }
                MenuItem {
                    objectName: "productMenuQuickPrice"
                    text: qsTrId("productQuickPrice")
                    onTriggered: card.quickPrice(card.productId)
                }
                MenuItem {
                    objectName: "productMenuAvailability"
                    text: card.available ? qsTrId("soldOut") : qsTrId("available")
                    onTriggered: card.toggleAvailable(card.productId)
                }
                // Hidden entries take no room in the menu.
                MenuItem {
                    objectName: "productMenuMoveUp"
                    visible: card.canMoveUp
                    height: visible ? implicitHeight : 0
                    text: qsTrId("actionMoveUp")
                    onTriggered: card.moveUp(card.productId)
                }
                MenuItem {
                    objectName: "productMenuMoveDown"
                    visible: card.canMoveDown
                    height: visible ? implicitHeight : 0
                    text: qsTrId("actionMoveDown")
                    onTriggered: card.moveDown(card.productId)
                }
                MenuItem {
                    id: deleteItem

                    objectName: "productMenuDelete"
                    text: qsTrId("actionDelete")
                    onTriggered: card.remove(card.productId)
                    contentItem: Label {
                        text: deleteItem.text
                        color: AppTheme.status.danger
                        font: deleteItem.font
                        verticalAlignment: Text.AlignVCenter
                        leftPadding: deleteItem.leftPadding
                    }
                }
            }
        }
    }
}
