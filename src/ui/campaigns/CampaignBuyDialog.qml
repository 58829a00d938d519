import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common

// Sells a prepaid package to one member.
Dialog {
    required property string memberId

    objectName: "campaignBuyDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: qsTrId("campaignBuy")
    onClosed: destroy()
}
