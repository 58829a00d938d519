import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Members
import Parlorbox.Receipts

// The member's sessions, latest start first; older ones load as the list nears its end.
Item {
    id: tab

    required property var rows

    EmptyState {
        objectName: "memberSessionsEmpty"
        anchors.fill: parent
        visible: tab.rows.count === 0
        icon: "\ue889"  // history
        title: qsTrId("sessionsEmpty")
    }

    ListView {
        objectName: "memberSessionsList"
        anchors.fill: parent
        visible: tab.rows.count > 0
        clip: true
        model: tab.rows
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        onAtYEndChanged: if (atYEnd && tab.rows.hasMore) tab.rows.loadMore()

        delegate: Item {
            id: row

            required property int index
            required property string title
            required property string subtitle
            required property string amountText
            required property bool active
            required property string sessionId

            objectName: "memberSession_" + index
            width: ListView.view.width
            height: 60

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                spacing: 12

                Label {
                    text: row.active ? "\ue1c4" : "\ue86c"  // play_circle, check_circle
                    font.family: AppTheme.iconFontFamily
                    font.pixelSize: 24
                    color: row.active ? AppTheme.status.success : AppTheme.status.mutedText
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 2

                    Label {
                        objectName: "memberSessionTitle_" + row.index
                        Layout.fillWidth: true
                        text: row.title
                        elide: Text.ElideRight
                        color: AppTheme.onSurface
                    }
                    Label {
                        Layout.fillWidth: true
                        text: row.subtitle
                        elide: Text.ElideRight
                        font: AppTheme.mono(Qt.font({ "pixelSize": 12 }))
                        color: AppTheme.status.mutedText
                    }
                }
                Label {
                    objectName: "memberSessionAmount_" + row.index
                    text: row.amountText
                    font: AppTheme.mono(Qt.font({ "pixelSize": 14, "weight": Font.DemiBold }))
                    color: AppTheme.onSurface
                }
                IconButton {
                    objectName: "memberSessionReceipt_" + row.index
                    // A running session has no receipt yet; its place stays, so amounts align.
                    opacity: row.active ? 0 : 1
                    enabled: !row.active
                    glyph: "\ue8b0"  // receipt
                    tooltip: qsTrId("receiptTitle")
                    iconColor: AppTheme.status.mutedText
                    onClicked: ReceiptPreview.open(row, row.sessionId)
                }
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
