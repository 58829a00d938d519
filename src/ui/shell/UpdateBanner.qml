import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Shell

// A newer release: a strip under the top panel, taking no space otherwise.
Rectangle {
    id: banner
    objectName: "updateBanner"

    visible: bannerModel.shown
    implicitHeight: visible ? row.implicitHeight + 12 : 0
    color: AppTheme.primaryContainer

    UpdateBannerModel {
        id: bannerModel
        check: App.state.updateCheckProvider
        dismissed: App.state.updateDismissedProvider
        language: App.state.languageProvider
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 10

        Text {
            text: "\ue923"  // update
            font.family: AppTheme.iconFontFamily
            font.pixelSize: 20
            color: AppTheme.onPrimaryContainer
        }
        Label {
            Layout.fillWidth: true
            text: bannerModel.text
            elide: Text.ElideRight
            color: AppTheme.onPrimaryContainer
        }
        Button {
            objectName: "updateLater"
            visible: bannerModel.canPutOff
            flat: true
            text: qsTrId("updateLater")
            onClicked: bannerModel.later()
        }
        Button {
            id: downloadButton
            objectName: "updateDownload"
            highlighted: true
            text: qsTrId("updateDownload")
            onClicked: bannerModel.download()
            contentItem: Row {
                spacing: 6
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\uf090"  // download
                    font.family: AppTheme.iconFontFamily
                    font.pixelSize: 18
                    color: AppTheme.onBrand
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: downloadButton.text
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    color: AppTheme.onBrand
                }
            }
        }
    }
}
