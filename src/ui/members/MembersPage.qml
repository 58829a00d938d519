import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common

Item {
    objectName: "page_navMembers"

    Label {
        anchors.centerIn: parent
        text: qsTrId("navMembers")
    }
}
