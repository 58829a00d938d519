import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Session

// The choice of payment, shown through AdaptiveSheet with the session's bill as it runs on:
// the amounts change with the clock while the sheet is open, and the checkout takes those of
// the moment it is confirmed. Money taken at the counter with no shift open first opens one
// (ShiftGuard). Checks the session out through the page's model and closes with the
// confirmation once that went through; a failed checkout keeps it open with the reason.
// Closes with nothing when dismissed.
Pane {
    id: checkoutSheet

    property QtObject sheet
    // The session page, which shows the insufficient-balance dialog and holds the session.
    property Item page
    property double total
    property double prepaid
    property double due
    // Undefined for a walk-in.
    property var balance
    // Why the last checkout failed; empty before one is tried.
    property string failure

    function confirm() {
        // The bill of this very moment, before anything is decided on it.
        Ticker.tick()
        if (!checkout.walletShort) {
            submit(checkout.method)
            return
        }
        page.askInsufficient(checkout, method => {
            if (method !== undefined && checkoutSheet.sheet)
                checkoutSheet.submit(method)
        })
    }

    function submit(method) {
        failure = ""
        if (!checkout.takesMoney(method)) {
            page.pageModel.checkout(method)
            return
        }
        shiftGuard.run(() => {
            if (checkoutSheet.sheet)
                page.pageModel.checkout(method)
        })
    }

    implicitWidth: 420
    implicitHeight: column.implicitHeight + topPadding + bottomPadding
    padding: 20
    background: null

    CheckoutModel {
        id: checkout
        total: checkoutSheet.total
        prepaid: checkoutSheet.prepaid
        due: checkoutSheet.due
        balance: checkoutSheet.balance
    }

    ShiftGuard {
        id: shiftGuard
    }

    ButtonGroup {
        id: methods
    }

    Connections {
        target: checkoutSheet.page ? checkoutSheet.page.pageModel : null
        function onCheckedOut(message) {
            if (checkoutSheet.sheet)
                checkoutSheet.sheet.close(message)
        }
        function onCheckoutFailed(message) {
            checkoutSheet.failure = message
        }
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8

        Label {
            text: qsTrId("checkoutTitle")
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }
        // Each stretch, change of time and order, then the figures they add up to; a long
        // bill scrolls in a few lines' room, so the sheet keeps its buttons in reach.
        Flickable {
            objectName: "checkoutLines"
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.preferredHeight: Math.min(billLines.implicitHeight, 92)
            visible: checkoutSheet.page !== null
            contentWidth: width
            contentHeight: billLines.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            BillLinesList {
                id: billLines
                width: parent.width
                lines: checkoutSheet.page ? checkoutSheet.page.pageModel.billLines : null
                namePrefix: "checkoutLine_"
            }
        }
        BillFigures {
            Layout.fillWidth: true
            Layout.topMargin: 4
            bill: checkout
        }
        Label {
            Layout.topMargin: 8
            text: qsTrId("paymentMethod")
            font.pixelSize: 13
            color: AppTheme.secondaryText
        }

        RadioButton {
            objectName: "payCash"
            ButtonGroup.group: methods
            checked: true
            text: qsTrId("payCash")
            onClicked: checkout.method = CheckoutModel.Cash
        }
        RadioButton {
            objectName: "payCard"
            ButtonGroup.group: methods
            text: qsTrId("payCard")
            onClicked: checkout.method = CheckoutModel.Card
        }
        RadioButton {
            id: walletChoice
            objectName: "payWallet"
            visible: checkout.walletOffered
            ButtonGroup.group: methods
            text: qsTrId("payWallet")
            onClicked: checkout.method = CheckoutModel.Wallet
        }
        Label {
            visible: checkout.walletOffered
            Layout.leftMargin: walletChoice.indicator ? walletChoice.indicator.width + 16 : 48
            Layout.topMargin: -10
            text: checkout.balanceText
            font: AppTheme.mono(Qt.font({ pixelSize: 12 }))
            color: AppTheme.secondaryText
        }

        WarnBanner {
            objectName: "walletShortBanner"
            visible: checkout.walletShort
            Layout.fillWidth: true
            Layout.topMargin: 8
            tint: AppTheme.status.danger
            text: checkout.walletNegativeText
        }

        FailureNote {
            objectName: "checkoutFailure"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: checkoutSheet.failure
        }

        Button {
            objectName: "checkoutConfirm"
            Layout.fillWidth: true
            Layout.topMargin: 12
            highlighted: true
            enabled: !(checkoutSheet.page && checkoutSheet.page.pageModel.checkingOut)
                     && !shiftGuard.asking
            text: checkout.confirmText
            onClicked: checkoutSheet.confirm()
        }
    }
}
