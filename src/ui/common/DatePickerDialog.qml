import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common

// A month calendar in a modal dialog that picks one day between two bounds. Days are
// "yyyy-MM-dd" texts: it opens on `initialDay`, says `picked(day)` on OK and nothing on
// Cancel, and goes away once closed.
Dialog {
    id: picker
    // Dims the page in both themes (the style lightens a dark one).
    Overlay.modal: Rectangle {
        color: AppTheme.scrim
    }

    property string firstDay
    property string lastDay
    property string initialDay

    signal picked(string day)

    objectName: "datePicker"
    parent: Overlay.overlay
    modal: true
    focus: true
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: Math.min(340, parent ? parent.width - 24 : 340)
    padding: 16
    standardButtons: Dialog.Ok | Dialog.Cancel

    background: Rectangle {
        radius: 10
        color: AppTheme.surface
    }

    DatePickerModel {
        id: calendar

        language: App.state.languageProvider.language
        firstDay: picker.firstDay
        lastDay: picker.lastDay
        selectedDay: picker.initialDay
    }

    contentItem: ColumnLayout {
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            ToolButton {
                objectName: "datePickerPrev"
                enabled: calendar.canGoBack
                text: mirrored ? "\ue5cc" : "\ue5cb"  // chevron_right / chevron_left
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 22
                onClicked: calendar.previousMonth()
            }
            Label {
                objectName: "datePickerTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: calendar.monthTitle
                color: AppTheme.onSurface
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
            ToolButton {
                objectName: "datePickerNext"
                enabled: calendar.canGoForward
                text: mirrored ? "\ue5cb" : "\ue5cc"
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 22
                onClicked: calendar.nextMonth()
            }
        }

        DayOfWeekRow {
            Layout.fillWidth: true
            locale: grid.locale
            delegate: Label {
                required property string shortName

                text: shortName
                horizontalAlignment: Text.AlignHCenter
                color: AppTheme.status.mutedText
                font.pixelSize: 12
            }
        }

        MonthGrid {
            id: grid

            Layout.fillWidth: true
            month: calendar.month
            year: calendar.year
            locale: Qt.locale(calendar.language)

            delegate: Item {
                id: cell

                readonly property string key: calendar.dayKey(model.year, model.month, model.day)
                readonly property bool allowed: {
                    // Judged again when the bounds arrive.
                    void calendar.firstDay
                    void calendar.lastDay
                    return calendar.selectable(model.year, model.month, model.day)
                }
                readonly property bool chosen: key === calendar.selectedDay

                objectName: "datePickerDay_" + key
                implicitWidth: 36
                implicitHeight: 36

                Rectangle {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height)
                    height: width
                    radius: width / 2
                    visible: cell.chosen
                    color: AppTheme.status.accent
                }
                Label {
                    anchors.centerIn: parent
                    text: model.day
                    opacity: model.month === grid.month ? 1.0 : 0.4
                    color: cell.chosen ? "#FFFFFF"
                                       : cell.allowed ? AppTheme.onSurface
                                                      : AppTheme.status.mutedText
                    font.pixelSize: 13
                    font.weight: model.today ? Font.Bold : Font.Normal
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: cell.allowed
                    onClicked: calendar.select(model.year, model.month, model.day)
                }
            }
        }
    }

    Component.onCompleted: {
        standardButton(Dialog.Ok).objectName = "datePickerOk"
        standardButton(Dialog.Cancel).objectName = "datePickerCancel"
    }
    onAccepted: picked(calendar.selectedDay)
    onClosed: destroy()
}
