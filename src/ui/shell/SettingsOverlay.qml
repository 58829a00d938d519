import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Shell

// The settings, over the shell behind a dark barrier.
Popup {
    id: overlay
    objectName: "settingsOverlay"

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 600, 720)
    height: Math.min(parent ? parent.height - 32 : 600, 760)
    modal: true
    focus: true
    padding: 0

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.45)
    }

    background: Rectangle {
        color: AppTheme.surface
        radius: 10
        border.color: AppTheme.outline
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            Layout.leftMargin: 20

            Label {
                Layout.fillWidth: true
                text: qsTrId("navSettings")
                font.pixelSize: 18
                font.weight: Font.DemiBold
                color: AppTheme.onSurface
            }
            IconButton {
                objectName: "settingsClose"
                glyph: "\ue5cd"  // close
                onClicked: overlay.close()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: AppTheme.outline
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
