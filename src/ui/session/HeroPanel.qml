import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Session

// The running figures: start time and rate, the big timer and the amount due, with a line
// along the bottom for a booked session showing how much of its time is used.
Item {
    id: hero

    required property SessionPageModel pageModel
    readonly property color surfaceColor: AppTheme.dark ? Qt.darker(AppTheme.surface, 1.45)
                                                        : AppTheme.surface

    implicitHeight: column.implicitHeight + 36

    SoftShadow {
        anchors.fill: parent
        visible: !AppTheme.dark
        radius: 14
        color: Qt.rgba(0, 0, 0, 0.08)
        blur: 18
        offsetY: 4
    }

    RoundedClip {
        anchors.fill: parent
        radius: 14

        Rectangle {
            anchors.fill: parent
            color: hero.surfaceColor
            border.width: AppTheme.dark ? 1 : 0
            border.color: AppTheme.status.border
        }

        Rectangle {
            objectName: "heroLimitTrack"
            visible: hero.pageModel.hasLimit
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 3
            color: AppTheme.status.track

            Rectangle {
                objectName: "heroLimitLine"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: parent.width * hero.pageModel.progress
                color: hero.pageModel.level === SessionPageModel.Over
                       ? AppTheme.status.danger
                       : hero.pageModel.level === SessionPageModel.High
                         ? AppTheme.status.progressHigh : AppTheme.status.progressMid
            }
        }
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 18
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: hero.pageModel.startedText
                font: AppTheme.mono(Qt.font({ pixelSize: 13 }))
                color: AppTheme.secondaryText
            }
            Label {
                text: hero.pageModel.rateText
                font: AppTheme.mono(Qt.font({ pixelSize: 13 }))
                color: AppTheme.secondaryText
            }
        }

        Label {
            objectName: "heroTimer"
            Layout.alignment: Qt.AlignHCenter
            text: hero.pageModel.timerText
            font: AppTheme.mono(Qt.font({ pixelSize: 44, weight: Font.Bold }))
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.outlineVariant
        }

        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: App.upper(qsTrId("labelAmountDue"))
                font.pixelSize: 12
                font.weight: Font.DemiBold
                font.letterSpacing: 0.6
                color: AppTheme.secondaryText
            }
            Label {
                objectName: "amountDue"
                text: hero.pageModel.amountDueText
                font: AppTheme.mono(Qt.font({ pixelSize: 20, weight: Font.Bold }))
            }
        }
    }
}
