import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Members

// The detail of one member as a page over the whole window, for narrow windows. Destroys
// itself once closed.
Popup {
    id: detailPage

    property string memberId

    signal editRequested(string memberId)

    objectName: "memberDetailPage"
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape

    background: Rectangle {
        color: AppTheme.dark ? AppTheme.surface : AppTheme.background
    }

    contentItem: ColumnLayout {
        spacing: 0

        ToolBar {
            Layout.fillWidth: true
            background: Rectangle {
                color: AppTheme.appBar
            }

            RowLayout {
                anchors.fill: parent
                spacing: 4

                ToolButton {
                    objectName: "memberDetailBack"
                    text: LayoutMirroring.enabled ? "\ue5c8" : "\ue5c4"  // arrow_forward, arrow_back
                    font.family: AppTheme.iconFontFamily
                    font.pixelSize: 22
                    onClicked: detailPage.close()
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("navMembers")
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    color: AppTheme.onSurface
                }
            }
        }

        MemberDetail {
            id: detail

            Layout.fillWidth: true
            Layout.fillHeight: true
            memberId: detailPage.memberId
            onEditRequested: id => detailPage.editRequested(id)
        }
    }

    onClosed: {
        detail.detailModel.release()
        destroy()
    }
}
