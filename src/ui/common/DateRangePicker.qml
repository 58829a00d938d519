import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common

// Picks a range of days on a month calendar: the whole window on a handset, a centred dialog
// otherwise. Days are "yyyy-MM-dd" texts: it opens on `initialStart`…`initialEnd` (none when
// empty), says `picked(start, end)` on OK and nothing on Cancel, and goes away once closed.
Dialog {
    id: picker
    // Dims the page in both themes (the style lightens a dark one).
    Overlay.modal: Rectangle {
        color: AppTheme.scrim
    }

    property string firstDay
    property string lastDay
    property string initialStart
    property string initialEnd

    signal picked(string start, string end)

    readonly property bool fullWindow: parent ? Responsive.isHandset(parent.width) : false

    objectName: "dateRangePicker"
    parent: Overlay.overlay
    modal: true
    focus: true
    width: parent ? (fullWindow ? parent.width : Math.min(440, parent.width - 24)) : 440
    height: parent ? (fullWindow ? parent.height
                                 : Math.min(620, parent.height - 24, implicitHeight)) : 620
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    padding: 16
    standardButtons: Dialog.Ok | Dialog.Cancel

    background: Rectangle {
        radius: picker.fullWindow ? 0 : 10
        color: AppTheme.surface
    }

    DatePickerModel {
        id: calendar

        language: App.state.languageProvider.language
        firstDay: picker.firstDay
        lastDay: picker.lastDay
        // Opens on the month of the range's end, or the last month that may be picked.
        selectedDay: picker.initialEnd !== "" ? picker.initialEnd : picker.lastDay
    }

    DateRangePickerModel {
        id: selection

        start: picker.initialStart
        end: picker.initialEnd
    }

    header: Label {
        objectName: "dateRangeTitle"
        topPadding: 16
        leftPadding: 20
        rightPadding: 20
        text: selection.title !== "" ? selection.title : qsTrId("reportCustom")
        color: AppTheme.onSurface
        font.pixelSize: 18
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }

    contentItem: ColumnLayout {
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            ToolButton {
                objectName: "dateRangePrev"
                enabled: calendar.canGoBack
                text: mirrored ? "\ue5cc" : "\ue5cb"  // chevron_right / chevron_left
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 22
                onClicked: calendar.previousMonth()
            }
            Label {
                objectName: "dateRangeMonth"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: calendar.monthTitle
                color: AppTheme.onSurface
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
            ToolButton {
                objectName: "dateRangeNext"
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
                readonly property bool inMonth: model.month === grid.month
                readonly property bool allowed: {
                    // Judged again when the bounds arrive.
                    void calendar.firstDay
                    void calendar.lastDay
                    return calendar.selectable(model.year, model.month, model.day)
                }
                readonly property bool covered: {
                    void selection.start
                    void selection.end
                    return inMonth && selection.covers(key)
                }
                readonly property bool edge: inMonth && (key === selection.start
                                                         || key === selection.end)

                objectName: "dateRangeDay_" + key
                implicitWidth: 40
                implicitHeight: 40

                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: 3
                    anchors.bottomMargin: 3
                    visible: cell.covered && !cell.edge
                    color: AppTheme.primaryContainer
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height) - 2
                    height: width
                    radius: width / 2
                    visible: cell.edge
                    color: AppTheme.status.accent
                }
                Label {
                    anchors.centerIn: parent
                    text: model.day
                    opacity: cell.inMonth ? 1.0 : 0.4
                    color: cell.edge ? "#FFFFFF"
                                     : cell.covered ? AppTheme.onPrimaryContainer
                                     : cell.allowed ? AppTheme.onSurface
                                                    : AppTheme.status.mutedText
                    font.pixelSize: 13
                    font.weight: model.today ? Font.Bold : Font.Normal
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: cell.allowed
                    onClicked: selection.pick(cell.key)
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }

    Component.onCompleted: {
        standardButton(Dialog.Ok).objectName = "dateRangeOk"
        standardButton(Dialog.Cancel).objectName = "dateRangeCancel"
    }
    onOpened: standardButton(Dialog.Ok).enabled = Qt.binding(() => selection.complete)
    onAccepted: picked(selection.start, selection.confirmedEnd())
    onClosed: destroy()
}
