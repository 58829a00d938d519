import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Logs

// Range, group, search and export: one row when there is room, wrapped onto several lines
// on a narrow window.
Flow {
    id: toolbar

    required property LogPageModel log

    spacing: 10

    DateRangeBar {
        height: search.height
        range: App.state.logRangeProvider
        includeAll: true
    }

    MiniDropdown {
        objectName: "logGroup"
        height: search.height
        value: toolbar.log.group
        items: toolbar.log.groups
        onActivated: value => toolbar.log.group = value
    }

    TextField {
        id: search
        placeholderTextColor: AppTheme.placeholderText

        objectName: "logSearch"
        width: Math.min(240, toolbar.width)
        placeholderText: qsTrId("search")
        maximumLength: FieldLimits.search
        text: toolbar.log.query
        leftPadding: LayoutMirroring.enabled ? 8 : 36
        rightPadding: LayoutMirroring.enabled ? 36 : 8
        onTextEdited: toolbar.log.query = text

        Label {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: "\ue8b6"  // search
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 18
            color: AppTheme.status.mutedText
        }
    }

    SaveFileDialog {
        id: exportDialog

        objectName: "logExportDialog"
        title: qsTrId("exportCsv")
        nameFilters: ["CSV (*.csv)"]
        defaultSuffix: "csv"
        onChosen: file => toolbar.log.exportCsv(file)
    }

    OutlinedButton {
        id: exportButton

        objectName: "logExport"
        onClicked: exportDialog.ask(toolbar.log.startExport())
        contentItem: Row {
            spacing: 6

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "\uf090"  // download
                color: exportButton.Material.foreground
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 18
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("exportCsv")
                color: exportButton.Material.foreground
                font: exportButton.font
            }
        }
    }
}
