import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Menu

// The venue's product catalogue: search, category tabs and the products as cards, grouped by
// category on the "All" tab.
Item {
    id: page

    objectName: "page_navMenu"

    MenuPageModel {
        id: menuModel

        products: App.state.productsProvider
        categories: App.state.categoriesProvider
        repository: App.state.repositoryProvider
        onWriteFailed: message => Toast.showFailure(page, message)
    }

    // Opens the product form, for a new product when `productId` is empty.
    function showProductForm(productId) {
        pendingProductId = productId
        AdaptiveSheet.show(page, productFormComponent, null, 660, 460)
    }
    function showQuickPrice(productId) {
        pendingProductId = productId
        AdaptiveSheet.show(page, quickPriceComponent, null, 220, 340)
    }
    property string pendingProductId

    Component {
        id: productFormComponent

        ProductForm {
            productId: page.pendingProductId
        }
    }
    Component {
        id: quickPriceComponent

        QuickPriceSheet {
            productId: page.pendingProductId
        }
    }

    BusyIndicator {
        objectName: "menuLoading"
        anchors.centerIn: parent
        visible: menuModel.loading
        running: visible
    }
    Label {
        objectName: "menuError"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 48)
        visible: menuModel.errorText !== ""
        text: menuModel.errorText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: AppTheme.onSurface
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: !menuModel.loading && menuModel.errorText === ""

        // One row; on a handset the tabs take a row of their own below the search.
        GridLayout {
            readonly property bool narrow: page.width < 640

            Layout.fillWidth: true
            Layout.margins: 16
            columnSpacing: 12
            rowSpacing: 8

            TextField {
                id: search
                placeholderTextColor: AppTheme.placeholderText

                objectName: "productSearch"
                Layout.row: 0
                Layout.column: 0
                Layout.fillWidth: parent.narrow
                Layout.preferredWidth: 240
                Layout.preferredHeight: 38
                topPadding: 8
                bottomPadding: 8
                // Room for the search symbol at the start and the clear button at the end.
                leftPadding: 36
                rightPadding: 36
                placeholderText: qsTrId("searchProducts")
                maximumLength: FieldLimits.search
                text: menuModel.query
                onTextEdited: menuModel.query = text

                Label {
                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\ue8b6"  // search
                    color: AppTheme.status.mutedText
                    font.family: AppTheme.iconFontFamily
                    font.pixelSize: 20
                }
                ToolButton {
                    objectName: "productSearchClear"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    padding: 0
                    visible: menuModel.query !== ""
                    text: "\ue5cd"  // close
                    font.family: AppTheme.iconFontFamily
                    font.pixelSize: 18
                    onClicked: menuModel.query = ""
                }
            }

            Flickable {
                id: tabScroller

                Layout.row: parent.narrow ? 1 : 0
                Layout.column: parent.narrow ? 0 : 1
                Layout.columnSpan: parent.narrow ? 2 : 1
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.preferredHeight: 38
                contentWidth: tabs.width
                contentHeight: height
                // Right to left the tabs start at the far end of their content: show that end.
                contentX: LayoutMirroring.enabled ? Math.max(0, contentWidth - width) : 0
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                CategoryTabs {
                    id: tabs

                    // As wide as the view at least, so that tabs that fit start at its start
                    // edge in either direction.
                    width: Math.max(implicitWidth, tabScroller.width)
                    height: tabScroller.height
                    menu: menuModel
                }
            }

            Button {
                id: addButton

                // Only the icon where the window is narrow.
                readonly property bool compact: page.width < 640

                objectName: "productAddButton"
                Layout.row: 0
                Layout.column: parent.narrow ? 1 : 2
                Layout.minimumWidth: implicitWidth
                Accessible.name: qsTrId("productAdd")
                ToolTip.visible: compact && hovered
                ToolTip.text: qsTrId("productAdd")
                highlighted: true
                Material.accent: AppTheme.status.accent
                Material.elevation: 0
                onClicked: page.showProductForm("")
                contentItem: Row {
                    spacing: 6

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\ue145"  // add
                        color: "#FFFFFF"
                        font.family: AppTheme.iconFontFamily
                        font.pixelSize: 18
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !addButton.compact
                        text: qsTrId("productAdd")
                        color: "#FFFFFF"
                        font: addButton.font
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.outlineVariant
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            EmptyState {
                anchors.fill: parent
                visible: menuModel.noProducts
                icon: "\ue541"  // local_cafe
                title: qsTrId("menuEmpty")
                message: qsTrId("menuEmptyHint")
                actionLabel: qsTrId("productAdd")
                action: () => page.showProductForm("")
                actionName: "menuEmptyAdd"
            }
            Label {
                objectName: "menuNoResults"
                anchors.centerIn: parent
                visible: menuModel.noResults
                text: qsTrId("noResults")
                color: AppTheme.status.mutedText
            }

            Flickable {
                id: sections

                objectName: "productSections"
                anchors.fill: parent
                visible: menuModel.sections.count > 0
                contentWidth: width
                contentHeight: sectionColumn.implicitHeight + 32
                boundsBehavior: Flickable.DragAndOvershootBounds
                flickableDirection: Flickable.VerticalFlick
                clip: true
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: sectionColumn

                    x: 16
                    y: 16
                    width: sections.width - 32
                    spacing: 16

                    Repeater {
                        model: menuModel.sections

                        Column {
                            id: section

                            required property string key
                            required property string title
                            required property bool headed
                            required property int count
                            required property var cards

                            width: sectionColumn.width
                            spacing: 10

                            CategorySectionHeader {
                                objectName: "categorySection_" + section.key
                                visible: section.headed
                                width: parent.width
                                title: section.title
                                count: section.count
                            }
                            ProductGrid {
                                width: parent.width
                                cards: section.cards
                                onOpen: productId => page.showProductForm(productId)
                                onQuickPrice: productId => page.showQuickPrice(productId)
                                onToggleAvailable: productId => menuModel.toggleAvailable(productId)
                                onMoveUp: productId => menuModel.moveUp(productId)
                                onMoveDown: productId => menuModel.moveDown(productId)
                                onRemove: productId => menuModel.deleteProduct(productId)
                            }
                        }
                    }
                }
            }
        }
    }
}
