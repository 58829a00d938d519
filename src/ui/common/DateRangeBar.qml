import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common

// The range bar of the reporting pages: the presets, "All" when asked for, and a custom
// range picked on a calendar. Choosing an entry replaces the range of `range`, the page's
// range holder; choosing the entry already shown counts again from now.
MiniDropdown {
    id: bar

    required property var range
    property bool includeAll: false

    // A text of its own, so choosing between presets leaves the entries (and their menu items)
    // as they are: the list is rebuilt only when this label or the language changes.
    readonly property string customLabel: barModel.customDates !== "" ? barModel.customDates
                                                                       : qsTrId("reportCustom")

    objectName: "dateRangeBar"
    value: barModel.key
    items: {
        const entries = []
        if (includeAll)
            entries.push({ value: "all", label: qsTrId("filterAll") })
        entries.push({ value: "today", label: qsTrId("reportToday") })
        entries.push({ value: "7d", label: qsTrId("report7d") })
        entries.push({ value: "30d", label: qsTrId("report30d") })
        entries.push({ value: "custom", icon: "\ue916",  // date_range
                       label: customLabel })
        return entries
    }

    onActivated: choice => {
        if (choice === "custom")
            openPicker()
        else
            barModel.choosePreset(choice)
    }

    DateRangeBarModel {
        id: barModel

        range: bar.range
    }

    Component {
        id: pickerComponent

        DateRangePicker {}
    }

    function openPicker() {
        const picker = pickerComponent.createObject(bar.Window.window.contentItem, {
            "firstDay": barModel.firstDay,
            "lastDay": barModel.lastDay,
            "initialStart": barModel.initialStart,
            "initialEnd": barModel.initialEnd
        })
        picker.picked.connect((start, end) => barModel.chooseCustom(start, end))
        picker.open()
    }
}
