import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Shell

// Who holds the counter; its menu puts cash into the drawer or takes it out, ends the shift
// or locks.
AbstractButton {
    id: chip

    readonly property color tint: chipModel.hasLabel ? AppTheme.status.accent
                                                     : AppTheme.secondaryText

    implicitHeight: 30
    implicitWidth: content.implicitWidth + 16
    hoverEnabled: true

    CashierChipModel {
        id: chipModel
        repository: App.state.repositoryProvider
        activeShift: App.state.activeShiftProvider
        role: App.state.sessionRoleProvider
        currentCashier: App.state.currentCashierProvider
        lock: App.state.appLockedProvider
        language: App.state.languageProvider
    }

    background: Rectangle {
        radius: 6
        color: chipModel.hasLabel
               ? Qt.rgba(AppTheme.status.accent.r, AppTheme.status.accent.g,
                         AppTheme.status.accent.b, 0.14)
               : Qt.rgba(AppTheme.onSurface.r, AppTheme.onSurface.g, AppTheme.onSurface.b, 0.06)
    }

    contentItem: Item {
        RowLayout {
            id: content
            anchors.centerIn: parent
            spacing: 4

            Text {
                text: "\ue7fd"  // person
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 18
                color: chip.tint
            }
            Text {
                objectName: "cashierChipLabel"
                text: chipModel.text
                font.pixelSize: 13
                font.weight: Font.Medium
                color: chip.tint
                elide: Text.ElideRight
                Layout.maximumWidth: 160
            }
            Text {
                text: "\ue5c5"  // arrow_drop_down
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 18
                color: chip.tint
            }
        }
    }

    ToolTip.visible: hovered && !menu.visible
    ToolTip.text: chipModel.tooltip
    ToolTip.delay: 500

    onClicked: menu.open()

    // The shift the open report is about, fixed when it opens.
    property string reportShiftId

    function showShiftReport() {
        reportShiftId = App.state.activeShiftProvider.shiftId
        AdaptiveSheet.show(chip, shiftReportComponent, closed => {
            if (closed === true)
                chipModel.shiftClosed()
        }, 720, 440)
    }

    function showCashMovement() {
        cashMovementComponent.createObject(chip.Window.window.contentItem, {
            "shiftId": App.state.activeShiftProvider.shiftId
        }).open()
    }

    Component {
        id: cashMovementComponent

        CashMovementDialog {}
    }

    Component {
        id: shiftReportComponent

        ShiftReportSheet {
            shiftId: chip.reportShiftId
        }
    }

    Menu {
        id: menu
        objectName: "cashierMenu"
        y: chip.height

        enter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 110 }
        }
        exit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 70 }
        }

        // Change brought in, the ice bought at the shop: the drawer's count knows of it.
        MenuItem {
            objectName: "cashInOut"
            height: visible ? 48 : 0
            visible: chipModel.shiftOpen
            text: qsTrId("cashMoveAction")
            contentItem: MenuRow {
                glyph: "\ue227"  // attach_money
                label: qsTrId("cashMoveAction")
                tint: AppTheme.onSurface
            }
            onTriggered: chip.showCashMovement()
        }
        MenuItem {
            objectName: "endShift"
            height: visible ? 48 : 0
            visible: chipModel.shiftOpen
            text: qsTrId("shiftEnd")
            Material.foreground: AppTheme.status.danger
            icon.source: ""
            contentItem: MenuRow {
                glyph: "\ue9ba"  // logout
                label: qsTrId("shiftEnd")
                tint: AppTheme.status.danger
            }
            onTriggered: chip.showShiftReport()
        }
        MenuItem {
            objectName: "lockNow"
            height: 48
            text: qsTrId("lockNow")
            contentItem: MenuRow {
                glyph: "\ue897"  // lock
                label: qsTrId("lockNow")
                tint: AppTheme.onSurface
            }
            onTriggered: chipModel.lockNow()
        }
    }

    component MenuRow: RowLayout {
        property string glyph
        property string label
        property color tint
        spacing: 12

        Text {
            text: parent.glyph
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 20
            color: parent.tint
        }
        Text {
            Layout.fillWidth: true
            // Left in the layout's direction (mirrored right to left), not the text's.
            horizontalAlignment: Text.AlignLeft
            text: parent.label
            font.pixelSize: 14
            color: parent.tint
        }
    }
}
