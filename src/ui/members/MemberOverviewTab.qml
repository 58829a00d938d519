import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Members

// Name, phone, balance and registration, label left and value right.
Flickable {
    id: overview

    required property MemberDetailModel detailModel

    contentHeight: rows.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: rows

        width: overview.width

        Repeater {
            model: 4

            delegate: Item {
                required property int index

                width: rows.width
                height: 48

                Label {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: [qsTrId("fieldName"), qsTrId("fieldPhone"), qsTrId("memberBalance"),
                           qsTrId("labelRegistered")][parent.index]
                    color: AppTheme.secondaryText
                }
                Label {
                    objectName: "overviewValue_" + parent.index
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width * 0.6)
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    text: [overview.detailModel.name,
                           overview.detailModel.phone !== "" ? overview.detailModel.phone : "—",
                           overview.detailModel.balanceText,
                           overview.detailModel.registeredText][parent.index]
                    font: parent.index >= 2 ? AppTheme.mono(Qt.font({ "pixelSize": 14 }))
                                            : Qt.font({ "pixelSize": 14 })
                    color: AppTheme.onSurface
                }
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    color: AppTheme.outlineVariant
                }
            }
        }
    }
}
