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

    objectName: "dateRangeBar"
    value: model.key
    items: {
        const entries = []
        if (includeAll)
            entries.push({ value: "all", label: qsTrId("filterAll") })
        entries.push({ value: "today", label: qsTrId("reportToday") })
        entries.push({ value: "7d", label: qsTrId("report7d") })
        entries.push({ value: "30d", label: qsTrId("report30d") })
        entries.push({ value: "custom", icon: "\ue916",  // date_range
                       label: model.customDates !== "" ? model.customDates
                                                       : qsTrId("reportCustom") })
        return entries
    }

    onActivated: choice => {
        if (choice === "custom")
            pickerLoader.active = true
        else
            model.choosePreset(choice)
    }

    DateRangeBarModel {
        id: model

        range: bar.range
    }

    Loader {
        id: pickerLoader

        active: false
        sourceComponent: DateRangePicker {
            firstDay: model.firstDay
            lastDay: model.lastDay
            initialStart: model.initialStart
            initialEnd: model.initialEnd
            onPicked: (start, end) => model.chooseCustom(start, end)
            onClosed: pickerLoader.active = false
            Component.onCompleted: open()
        }
    }
}
