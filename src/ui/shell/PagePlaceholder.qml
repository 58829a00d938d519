import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Shell

// A page of the shell that is not built yet: its title, centred.
Item {
    property string titleKey

    objectName: "page_" + titleKey

    Label {
        anchors.centerIn: parent
        text: qsTrId(parent.titleKey)
        font.pixelSize: 20
        font.weight: Font.DemiBold
        color: AppTheme.secondaryText
    }
}
