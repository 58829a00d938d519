import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Session

// The wallet does not cover what is due: pay another way, or let the wallet go negative.
// Ends with a CheckoutModel.Method, or undefined.
ChoiceDialog {
    id: dialog

    // The sheet's model: its amounts follow the clock while the question is open.
    required property CheckoutModel checkout

    title: qsTrId("checkoutInsufficientTitle")
    width: Math.min(440, parent ? parent.width - 32 : 440)

    contentItem: ColumnLayout {
        spacing: 20

        BillFigures {
            Layout.fillWidth: true
            bill: dialog.checkout
            namePrefix: "insufficient"
        }

        Label {
            objectName: "insufficientText"
            Layout.fillWidth: true
            text: dialog.checkout.insufficientText
            wrapMode: Text.Wrap
            font.pixelSize: 14
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8

            Button {
                objectName: "insufficientCancel"
                flat: true
                text: qsTrId("actionCancel")
                onClicked: dialog.finish(undefined)
            }
            Button {
                objectName: "insufficientCard"
                flat: true
                text: qsTrId("payCard")
                onClicked: dialog.finish(CheckoutModel.Card)
            }
            Button {
                objectName: "insufficientCash"
                flat: true
                text: qsTrId("payCash")
                onClicked: dialog.finish(CheckoutModel.Cash)
            }
            Button {
                objectName: "insufficientWallet"
                highlighted: true
                text: qsTrId("payWalletAnyway")
                onClicked: dialog.finish(CheckoutModel.Wallet)
            }
        }
    }
}
