import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common

// A compact drop-down: the chosen item (the first when none matches `value`), shortened
// when narrow, and an arrow; a click opens a menu right below with one entry per item.
// It does not change `value` itself: the owner does, on `activated`.
AbstractButton {
    id: dropdown

    property var value
    // [{ value, label, icon (optional code point) }]
    property var items: []

    signal activated(var value)

    readonly property int currentIndex: {
        for (let i = 0; i < items.length; ++i) {
            if (items[i].value === value)
                return i
        }
        return items.length > 0 ? 0 : -1
    }
    readonly property var currentItem: currentIndex >= 0 ? items[currentIndex] : null
    // Menu labels line up when some items have icons and others not.
    readonly property bool anyIcon: items.some(item => !!item.icon)

    implicitWidth: leftPadding + rightPadding + content.implicitWidth
    implicitHeight: Math.max(36, topPadding + bottomPadding + content.implicitHeight)
    leftPadding: 10
    rightPadding: 4
    topPadding: 4
    bottomPadding: 4
    hoverEnabled: true
    onClicked: menu.open()

    background: Rectangle {
        radius: 6
        color: dropdown.down || menu.visible ? AppTheme.status.subtleFill
               : dropdown.hovered ? Qt.rgba(AppTheme.onSurface.r, AppTheme.onSurface.g,
                                            AppTheme.onSurface.b, 0.05)
               : "transparent"
    }

    contentItem: RowLayout {
        id: content

        spacing: 6

        Label {
            visible: !!(dropdown.currentItem && dropdown.currentItem.icon)
            text: visible ? dropdown.currentItem.icon : ""
            color: AppTheme.onSurface
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 18
        }
        Label {
            objectName: "miniDropdownLabel"
            Layout.fillWidth: true
            text: dropdown.currentItem ? dropdown.currentItem.label : ""
            elide: Text.ElideRight
            maximumLineCount: 1
            color: AppTheme.onSurface
            font.pixelSize: 14
        }
        Label {
            text: "\ue5c5"  // arrow_drop_down
            color: AppTheme.secondaryText
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 24
        }
    }

    Menu {
        id: menu

        objectName: "miniDropdownMenu"
        y: dropdown.height
        width: Math.max(implicitWidth, dropdown.width)

        Instantiator {
            model: dropdown.items
            delegate: MenuItem {
                id: entry

                required property var modelData
                required property int index

                objectName: "miniDropdownEntry" + index
                implicitHeight: 40
                height: 40
                // The menu closes first: an owner that answers with new items makes new
                // entries, and the menu's own closing, wired to this entry, would never run.
                onTriggered: {
                    const value = modelData.value
                    menu.close()
                    dropdown.activated(value)
                }

                contentItem: RowLayout {
                    spacing: 10

                    Label {
                        visible: dropdown.anyIcon
                        Layout.preferredWidth: 18
                        text: entry.modelData.icon ? entry.modelData.icon : ""
                        color: AppTheme.onSurface
                        font.family: AppTheme.iconFontFamily
                        font.pixelSize: 18
                    }
                    Label {
                        Layout.fillWidth: true
                        text: entry.modelData.label
                        elide: Text.ElideRight
                        color: AppTheme.onSurface
                        font.pixelSize: 14
                    }
                }
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
