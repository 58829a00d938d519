import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Members

// The member's wallet ledger, newest first; older rows load as the list nears its end.
Item {
    id: tab

    required property var rows

    EmptyState {
        objectName: "ledgerEmpty"
        anchors.fill: parent
        visible: tab.rows.count === 0
        icon: "\uef6e"  // receipt_long
        title: qsTrId("transactionsEmpty")
    }

    ListView {
        id: view

        objectName: "ledgerList"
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
            required property string icon
            required property string tone
            required property bool credit
            readonly property color toneColor: tone === "success" ? AppTheme.status.success
                                                                  : AppTheme.status.danger

            objectName: "ledgerRow_" + index
            width: ListView.view.width
            height: 60

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                spacing: 12

                Rectangle {
                    implicitWidth: 36
                    implicitHeight: 36
                    radius: 18
                    color: Qt.rgba(row.toneColor.r, row.toneColor.g, row.toneColor.b, 0.14)

                    Label {
                        anchors.centerIn: parent
                        text: row.icon
                        font.family: AppTheme.iconFontFamily
                        font.pixelSize: 18
                        color: row.toneColor
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 2

                    Label {
                        objectName: "ledgerTitle_" + row.index
                        Layout.fillWidth: true
                        text: row.title
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: AppTheme.onSurface
                    }
                    Label {
                        objectName: "ledgerSubtitle_" + row.index
                        Layout.fillWidth: true
                        text: row.subtitle
                        elide: Text.ElideRight
                        font: AppTheme.mono(Qt.font({ "pixelSize": 12 }))
                        color: AppTheme.status.mutedText
                    }
                }
                Label {
                    objectName: "ledgerAmount_" + row.index
                    text: row.amountText
                    font: AppTheme.mono(Qt.font({ "pixelSize": 14, "weight": Font.Bold }))
                    color: row.credit ? AppTheme.status.success : AppTheme.status.danger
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
