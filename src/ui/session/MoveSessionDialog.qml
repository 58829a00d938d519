import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Session

// Where a running session goes on: the idle stations with their rates. Choosing one asks
// `chosen`; the dialog stays until the move went through, and says why when it did not.
ChoiceDialog {
    id: dialog

    property string failure
    property bool busy: false

    signal chosen(string stationId)

    objectName: "moveDialog"
    title: qsTrId("moveTitle")

    MoveTargetsModel {
        id: targets

        stations: App.state.stationsProvider
        inUse: App.state.activeSessionByStationProvider
    }

    contentItem: ColumnLayout {
        spacing: 8

        Label {
            objectName: "moveNoIdle"
            visible: targets.count === 0
            Layout.fillWidth: true
            text: qsTrId("moveNoIdle")
            wrapMode: Text.Wrap
            color: AppTheme.secondaryText
        }
        ListView {
            objectName: "moveTargets"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 320)
            clip: true
            model: targets
            delegate: ItemDelegate {
                required property string stationId
                required property string name
                required property string kindLabel
                required property string rateText

                objectName: "moveTarget_" + name
                width: ListView.view.width
                enabled: !dialog.busy
                onClicked: dialog.chosen(stationId)
                contentItem: RowLayout {
                    spacing: 8
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label {
                            Layout.fillWidth: true
                            text: name
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                            font.weight: Font.DemiBold
                        }
                        Label {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: kindLabel
                            font.pixelSize: 12
                            color: AppTheme.secondaryText
                        }
                    }
                    Label {
                        objectName: "moveTargetRate_" + name
                        text: rateText
                        font: AppTheme.mono(Qt.font({ pixelSize: 13 }))
                    }
                }
            }
        }
        FailureNote {
            objectName: "moveFailure"
            Layout.fillWidth: true
            text: dialog.failure
        }
        Button {
            objectName: "moveCancel"
            Layout.alignment: Qt.AlignRight
            flat: true
            text: qsTrId("actionCancel")
            onClicked: dialog.finish(undefined)
        }
    }
}
