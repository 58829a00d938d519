import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Session

// What is left to collect at the foot of the session page, with the running bill and its
// prepayment, and the button that checks it out.
Rectangle {
    id: bar

    required property SessionPageModel pageModel
    signal checkoutRequested()

    implicitHeight: row.implicitHeight + 24
    color: AppTheme.surface

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: AppTheme.outlineVariant
    }

    // The button beside the figures while both fit; under them, as wide as the bar, when a
    // large bill in a long language would push it past the window's edge.
    GridLayout {
        id: row

        readonly property bool stacked: figures.implicitWidth + columnSpacing
                                        + checkoutButton.implicitWidth > width

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        columns: stacked ? 1 : 2
        columnSpacing: 12
        rowSpacing: 10

        ColumnLayout {
            id: figures

            Layout.fillWidth: true
            spacing: 2

            // What is left to collect, large; the bill and its prepayment beneath.
            RowLayout {
                spacing: 0
                Label {
                    text: qsTrId("labelToCollect") + "  "
                    font.pixelSize: 13
                    color: AppTheme.secondaryText
                }
                Label {
                    objectName: "checkoutBarToCollect"
                    text: bar.pageModel.dueText
                    font: AppTheme.mono(Qt.font({ pixelSize: 20, weight: Font.Bold }))
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    text: qsTrId("labelTotal") + " "
                    font.pixelSize: 11
                    color: AppTheme.secondaryText
                }
                Label {
                    objectName: "checkoutBarTotal"
                    text: bar.pageModel.totalText
                    font: AppTheme.mono(Qt.font({ pixelSize: 11 }))
                    color: AppTheme.secondaryText
                }
                Label {
                    text: " · " + qsTrId("labelPrepaid") + " "
                    font.pixelSize: 11
                    color: AppTheme.secondaryText
                }
                Label {
                    objectName: "checkoutBarPrepaid"
                    Layout.fillWidth: true
                    text: bar.pageModel.prepaidText
                    font: AppTheme.mono(Qt.font({ pixelSize: 11 }))
                    color: AppTheme.secondaryText
                    elide: Text.ElideRight
                }
            }
            Label {
                Layout.fillWidth: true
                text: bar.pageModel.breakdownText
                font: AppTheme.mono(Qt.font({ pixelSize: 11 }))
                color: AppTheme.secondaryText
                elide: Text.ElideRight
            }
        }

        Button {
            id: checkoutButton

            objectName: "checkoutButton"
            Layout.fillWidth: row.stacked
            implicitHeight: 44
            leftPadding: 14
            rightPadding: 14
            background: Rectangle {
                radius: 10
                color: bar.pageModel.phase === SessionPageModel.Ready && parent.down
                       ? Qt.darker(AppTheme.status.accent, 1.1) : AppTheme.status.accent
            }
            contentItem: Item {
                implicitWidth: buttonRow.implicitWidth
                implicitHeight: buttonRow.implicitHeight

                RowLayout {
                    id: buttonRow

                    anchors.centerIn: parent
                    spacing: 8
                    Label {
                        text: "\uf17e"  // point_of_sale
                        font.family: AppTheme.iconFontFamily
                        font.pixelSize: 18
                        color: "white"
                    }
                    Label {
                        objectName: "checkoutButtonText"
                        text: bar.pageModel.checkoutText
                        font: AppTheme.mono(Qt.font({ pixelSize: 14, weight: Font.DemiBold }))
                        color: "white"
                    }
                }
            }
            onClicked: bar.checkoutRequested()
        }
    }
}
