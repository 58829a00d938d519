import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common

Item {
    objectName: "page_navCampaigns"

    Label {
        anchors.centerIn: parent
        text: qsTrId("navCampaigns")
    }
}
