import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Receipts
import Parlorbox.Shell

// The end-of-shift report, shown through AdaptiveSheet: the shift's figures, the counted
// cash and its difference. Closes with true once the shift is closed, with nothing when
// cancelled.
Pane {
    id: reportSheet

    objectName: "shiftReport"

    property QtObject sheet
    required property string shiftId

    implicitWidth: 440
    implicitHeight: column.implicitHeight + actions.implicitHeight + outer.spacing + topPadding
                    + bottomPadding
    padding: 20
    background: null

    ShiftReportModel {
        id: report
        repository: App.state.repositoryProvider
        shiftId: reportSheet.shiftId
        onClosed: reportSheet.sheet.close(true)
    }

    ColumnLayout {
        id: outer

        anchors.fill: parent
        spacing: 8

        // The whole report scrolls as one when the sheet is short, so no figure hides in a
        // small scrolling box of its own; it opens at its end: the count, its difference and
        // the expected cash above them in view. Closing, printing and cancelling stay below
        // it, always in reach.
        Flickable {
            id: scroller

            objectName: "shiftReportScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: column.implicitHeight
            contentWidth: width
            contentHeight: column.implicitHeight
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            function showCount() {
                contentY = Math.max(0, contentHeight - height)
            }

            onHeightChanged: Qt.callLater(showCount)

            Connections {
                target: report
                function onReportChanged() {
                    Qt.callLater(scroller.showCount)
                }
            }

            ColumnLayout {
                id: column
                width: scroller.width
                spacing: 8

                Label {
                    Layout.fillWidth: true
                    text: qsTrId("shiftReportTitle")
                    font.pixelSize: 20
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignLeft
                }

                ColumnLayout {
                    id: lines
                    objectName: "shiftLines"
                    Layout.fillWidth: true
                    spacing: 0

                    Repeater {
                        model: report

                        delegate: RowLayout {
                            required property int index
                            required property string label
                            required property string value
                            required property bool emphasis

                            objectName: "shiftLine_" + index
                            Layout.fillWidth: true
                            Layout.preferredHeight: 28
                            spacing: 12

                            Label {
                                Layout.fillWidth: true
                                text: parent.label
                                color: parent.emphasis ? AppTheme.onSurface : AppTheme.secondaryText
                                font.weight: parent.emphasis ? Font.DemiBold : Font.Normal
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignLeft
                            }
                            Label {
                                text: parent.value
                                color: AppTheme.onSurface
                                font: AppTheme.mono(Qt.font({ pixelSize: 14,
                                                              weight: parent.emphasis ? Font.Bold
                                                                                      : Font.Normal }))
                            }
                        }
                    }
                }

                Label {
                    Layout.topMargin: 8
                    text: qsTrId("shiftCountedCash")
                    color: AppTheme.status.mutedText
                    font.pixelSize: 12
                }
                AmountField {
                    id: countedField
                    objectName: "shiftCountedField"
                    Layout.fillWidth: true
                    LayoutMirroring.enabled: App.state.languageProvider.rightToLeft
                    text: report.countedText
                    maximumLength: FieldLimits.number
                    placeholderText: App.money(0)
                    onTextEdited: report.countedText = text
                    onAccepted: report.closeShift()
                    Component.onCompleted: forceActiveFocus()
                }
                Label {
                    objectName: "shiftCountError"
                    visible: report.countInvalid
                    text: report.countError
                    color: AppTheme.status.danger
                    font.pixelSize: 12
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    Label {
                        Layout.fillWidth: true
                        text: qsTrId("shiftDifference")
                        font.weight: Font.DemiBold
                        horizontalAlignment: Text.AlignLeft
                    }
                    Label {
                        objectName: "shiftDifference"
                        text: report.differenceText
                        color: report.differenceOff ? AppTheme.status.warning : AppTheme.onSurface
                        font: AppTheme.mono(Qt.font({ pixelSize: 15, weight: Font.Bold }))
                    }
                }
            }
        }

        ColumnLayout {
            id: actions

            Layout.fillWidth: true
            spacing: 8

            FailureNote {
                objectName: "shiftCloseFailure"
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: report.failureText
            }

            Button {
                objectName: "shiftClose"
                Layout.fillWidth: true
                Layout.topMargin: 8
                highlighted: true
                enabled: report.canClose
                Material.elevation: 0
                text: qsTrId("shiftClose")
                onClicked: report.closeShift()
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Button {
                    objectName: "shiftPrint"
                    Layout.fillWidth: true
                    flat: true
                    enabled: report.loaded
                    text: qsTrId("shiftPrint")
                    // The figures as they stand, with the count typed so far.
                    onClicked: ShiftReportPreview.open(reportSheet, reportSheet.shiftId,
                                                       report.countedCash)
                }
                Button {
                    objectName: "shiftCancel"
                    Layout.fillWidth: true
                    flat: true
                    text: qsTrId("actionCancel")
                    onClicked: reportSheet.sheet.close(undefined)
                }
            }
        }
    }
}
