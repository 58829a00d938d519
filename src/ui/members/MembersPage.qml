import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Members

// The venue's members: the figures, the search and filter, the list and, on a wide window, the
// chosen member's detail beside it; on a narrow one the detail opens as a page of its own.
Item {
    id: page

    objectName: "page_navMembers"

    readonly property bool sideBySide: pageModel.sideBySide(width)

    MembersPageModel {
        id: pageModel

        allMembers: App.state.membersProvider
        activeSessions: App.state.activeSessionsProvider
        todayRevenue: App.state.todayRevenueProvider
        currency: App.state.currencyProvider
        language: App.state.languageProvider
        clock: App.state.clockProvider
    }

    function showMemberForm(memberId) {
        memberFormComponent.createObject(page.Window.window.contentItem, {
            "memberId": memberId
        }).open()
    }

    function openMember(memberId) {
        if (sideBySide) {
            pageModel.selectedMemberId = memberId
            return
        }
        detailPageComponent.createObject(page.Window.window.contentItem, {
            "memberId": memberId
        }).open()
    }

    Component {
        id: memberFormComponent

        MemberFormDialog {}
    }
    Component {
        id: detailPageComponent

        MemberDetailPage {
            onEditRequested: id => page.showMemberForm(id)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        MemberKpiStrip {
            Layout.fillWidth: true
            members: pageModel
        }

        MembersToolbar {
            Layout.fillWidth: true
            members: pageModel
            onAddRequested: page.showMemberForm("")
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.outlineVariant
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            MemberList {
                Layout.fillHeight: true
                Layout.fillWidth: !page.sideBySide
                Layout.preferredWidth: page.sideBySide ? 390 : -1
                rows: pageModel.members
                loading: pageModel.loading
                onMemberTapped: id => page.openMember(id)
            }
            Rectangle {
                visible: page.sideBySide
                Layout.fillHeight: true
                implicitWidth: 1
                color: AppTheme.outlineVariant
            }
            Item {
                visible: page.sideBySide
                Layout.fillWidth: true
                Layout.fillHeight: true

                EmptyState {
                    objectName: "memberSelectPrompt"
                    anchors.fill: parent
                    visible: pageModel.selectedMemberId === ""
                    icon: "\ue7fb"  // people
                    title: qsTrId("memberSelectPrompt")
                }
                // Made once and kept: choosing another member only changes what it shows.
                Loader {
                    anchors.fill: parent
                    active: page.sideBySide
                    visible: pageModel.selectedMemberId !== ""
                    sourceComponent: MemberDetail {
                        memberId: pageModel.selectedMemberId
                        closable: true
                        onCloseRequested: pageModel.selectedMemberId = ""
                        onEditRequested: id => page.showMemberForm(id)
                    }
                }
            }
        }
    }
}
