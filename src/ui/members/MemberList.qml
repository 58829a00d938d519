import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Members

// The member list: a header, then one row per member with avatar, name and phone,
// registration date and balance. The chosen member's row is tinted.
Item {
    id: list

    required property var rows
    property bool loading: false

    signal memberTapped(string memberId)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            spacing: 8

            Label {
                Layout.fillWidth: true
                Layout.preferredWidth: 5
                text: qsTrId("labelMember")
                color: AppTheme.status.mutedText
                font.pixelSize: 12
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                text: qsTrId("colRegistered")
                color: AppTheme.status.mutedText
                font.pixelSize: 12
                elide: Text.ElideRight
            }
            Label {
                objectName: "memberBalanceHeader"
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                horizontalAlignment: Text.AlignRight
                text: qsTrId("memberBalance")
                color: AppTheme.status.mutedText
                font.pixelSize: 12
                elide: Text.ElideRight
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.outlineVariant
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                anchors.centerIn: parent
                visible: list.loading
                running: visible
            }
            EmptyState {
                objectName: "membersEmpty"
                anchors.fill: parent
                visible: !list.loading && list.rows.count === 0
                icon: "\ue7fb"  // people
                title: qsTrId("membersEmpty")
            }
            ListView {
                id: view

                objectName: "memberListView"
                anchors.fill: parent
                clip: true
                model: list.rows
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                delegate: ItemDelegate {
                    id: row

                    required property string memberId
                    required property string name
                    required property string phone
                    required property string initial
                    required property color avatarColor
                    required property string registered
                    required property string balance
                    required property bool selected

                    objectName: "memberRow_" + name
                    width: ListView.view.width
                    height: 56
                    // The delegate places its content item itself; anchors on it as well
                    // made a first row of the list stand out past the list's edge.
                    topPadding: 0
                    bottomPadding: 0
                    leftPadding: 12
                    rightPadding: 12
                    onClicked: list.memberTapped(memberId)

                    background: Rectangle {
                        color: row.selected ? Qt.rgba(AppTheme.status.accent.r, AppTheme.status.accent.g,
                                                    AppTheme.status.accent.b, 0.12)
                                            : row.hovered ? AppTheme.status.subtleFill
                                                          : "transparent"

                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: 1
                            color: AppTheme.outlineVariant
                        }
                    }

                    contentItem: RowLayout {
                        spacing: 8

                        RowLayout {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 5
                            Layout.minimumWidth: 0
                            spacing: 10

                            MemberAvatar {
                                initial: row.initial
                                color: row.avatarColor
                                size: 32
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.minimumWidth: 0
                                spacing: 0

                                Label {
                                    Layout.fillWidth: true
                                    text: row.name
                                    font.weight: Font.DemiBold
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    color: AppTheme.onSurface
                                }
                                Label {
                                    Layout.fillWidth: true
                                    visible: row.phone !== ""
                                    text: row.phone
                                    font.pixelSize: 12
                                    elide: Text.ElideRight
                                    color: AppTheme.status.mutedText
                                }
                            }
                        }
                        Label {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 3
                            text: row.registered
                            font: AppTheme.mono(Qt.font({ "pixelSize": 13 }))
                            elide: Text.ElideRight
                            color: AppTheme.secondaryText
                        }
                        Label {
                            objectName: "memberBalance_" + row.name
                            Layout.fillWidth: true
                            Layout.preferredWidth: 3
                            horizontalAlignment: Text.AlignRight
                            text: row.balance
                            font: AppTheme.mono(Qt.font({ "pixelSize": 13, "weight": Font.DemiBold }))
                            elide: Text.ElideLeft
                            color: AppTheme.onSurface
                        }
                    }
                }
            }
        }
    }
}
