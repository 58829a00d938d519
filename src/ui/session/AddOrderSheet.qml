import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Session

// What can be added to a session, shown through AdaptiveSheet: a custom item first, then the
// products that can be ordered now.
Pane {
    id: addSheet

    property QtObject sheet
    // The session page, which asks for quantities and custom items.
    property Item page

    implicitWidth: 420
    implicitHeight: column.implicitHeight + topPadding + bottomPadding
    padding: 0
    topPadding: 8
    bottomPadding: 8
    background: null

    AvailableProductsModel {
        id: products
        products: App.state.productsProvider
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        ItemDelegate {
            objectName: "orderCustomRow"
            Layout.fillWidth: true
            implicitHeight: 56
            contentItem: RowLayout {
                spacing: 16
                Label {
                    text: "\ue06f"  // note
                    font.family: AppTheme.iconFontFamily
                    font.pixelSize: 22
                    color: AppTheme.status.accent
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("orderCustom")
                    font.pixelSize: 15
                }
            }
            onClicked: {
                const page = addSheet.page
                addSheet.sheet.close(undefined)
                page.addCustom()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.outlineVariant
        }

        Label {
            visible: products.count === 0
            Layout.fillWidth: true
            Layout.topMargin: 24
            Layout.bottomMargin: 24
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("menuEmpty")
            color: AppTheme.secondaryText
        }

        ListView {
            visible: products.count > 0
            Layout.fillWidth: true
            Layout.preferredHeight: contentHeight
            Layout.maximumHeight: 460
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            model: products

            delegate: ItemDelegate {
                required property string productId
                required property string name
                required property string category
                required property string priceText

                objectName: "productRow_" + name
                width: ListView.view.width
                implicitHeight: category !== "" ? 60 : 52
                contentItem: RowLayout {
                    spacing: 12
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            Layout.fillWidth: true
                            text: name
                            font.pixelSize: 15
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            visible: category !== ""
                            text: category
                            font.pixelSize: 12
                            color: AppTheme.secondaryText
                            elide: Text.ElideRight
                        }
                    }
                    Label {
                        text: priceText
                        font: AppTheme.mono(Qt.font({ pixelSize: 14, weight: Font.Medium }))
                    }
                }
                onClicked: addSheet.page.askQuantity(name, quantity => {
                    if (quantity === undefined)
                        return
                    addSheet.page.pageModel.addProduct(productId, quantity)
                    if (addSheet.sheet)
                        addSheet.sheet.close(undefined)
                })
            }
        }
    }
}
