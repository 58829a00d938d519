import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Session
import Parlorbox.Receipts

// One running session, followed live: who it is billed to, the running figures, the orders,
// and the checkout bar at its foot. Shown in a dialog (`asDialog`) or as a full page; either
// way `closeRequested` asks the host to take it away.
Item {
    id: sessionPage
    objectName: "sessionPage"

    property string sessionId
    property bool asDialog: false
    readonly property SessionPageModel pageModel: viewModel
    readonly property bool ready: viewModel.phase === SessionPageModel.Ready

    // The checkout sheet while it is open.
    property var checkoutShown: null
    property bool checkedOut: false

    // The sheets and dialogs this page opened over the window.
    property var shownOver: []

    signal closeRequested()

    // The host lets go of the session's live values once it has closed: let go of here, the
    // page showed the placeholder of a missing session while it faded out.
    function close() {
        closeRequested()
    }

    function keepShown(shown) {
        if (shown)
            shownOver = shownOver.concat([shown])
        return shown
    }

    // Closed elsewhere: what the page opened goes with it, and the counter is told why.
    function closeAsClosedElsewhere(message) {
        // One closed before is destroyed by now, and reads as not visible. Those closed now
        // call nothing back: the page is gone by the time they have faded out.
        for (const shown of shownOver) {
            if (!shown.visible)
                continue
            if (shown.closedCallback !== undefined)
                shown.closedCallback = null
            if (shown.resultCallback !== undefined)
                shown.resultCallback = null
            shown.close()
        }
        checkoutShown = null
        App.toastRequested(message, "\ue88e")  // info
        sessionPage.close()
    }

    function openDialog(component, properties, callback) {
        const window = sessionPage.Window.window
        if (!window)
            return null
        const dialog = component.createObject(window.contentItem, properties)
        if (!dialog)
            return null
        dialog.resultCallback = callback
        dialog.open()
        return keepShown(dialog)
    }

    function askQuantity(productName, callback) {
        return openDialog(quantityDialog, { "productName": productName }, callback)
    }

    function askInsufficient(checkout, callback) {
        return openDialog(insufficientDialog, { "checkout": checkout }, callback)
    }

    function addCustom() {
        const dialog = openDialog(customItemDialog, {}, null)
        if (!dialog)
            return
        dialog.resultCallback = ok => {
            if (ok === true)
                viewModel.addCustomItem(dialog.form.name, dialog.form.quantity, dialog.form.price)
        }
    }

    function showMemberPicker(callback) {
        return keepShown(AdaptiveSheet.show(sessionPage, memberPicker, callback))
    }

    function assignMember() {
        showMemberPicker(pick => {
            if (pick !== undefined)
                viewModel.assignMember(pick)
        })
    }

    function addOrder() {
        keepShown(AdaptiveSheet.show(sessionPage, addOrderSheet, null))
    }

    // The sheet checks out itself and closes only once the checkout went through, with its
    // confirmation; a failure leaves it open, saying why, and the session running.
    function openCheckout() {
        checkoutShown = keepShown(AdaptiveSheet.show(sessionPage, checkoutSheet, confirmation => {
            checkoutShown = null
            if (confirmation !== undefined)
                finishCheckout(confirmation)
        }))
    }

    // The toast outlives this page: its action opens the receipt through the preview's own
    // function, not through anything of this page.
    function finishCheckout(confirmation) {
        if (checkedOut)
            return
        checkedOut = true
        Toast.show(sessionPage, confirmation, "\uf17e", {  // point_of_sale
            "text": qsTrId("receiptTitle"),
            "objectName": "receiptAction",
            "onTriggered": ReceiptPreview.opener(sessionPage.sessionId)
        })
        ReceiptPreview.printAfterCheckout(sessionPage, sessionPage.sessionId)
        sessionPage.close()
    }

    implicitWidth: 460
    implicitHeight: ready ? 640 : (asDialog ? 320 : 640)

    SessionPageModel {
        id: viewModel
        repository: App.state.repositoryProvider
        families: App.state.familiesProvider
        stations: App.state.stationsProvider
        membersById: App.state.membersByIdProvider
        products: App.state.productsProvider
        currentCashier: App.state.currentCashierProvider
        ticker: Ticker
        sessionId: sessionPage.sessionId
        // With the sheet open, the sheet closes with the outcome; one dismissed while the
        // checkout ran leaves it to the page.
        onCheckedOut: message => {
            if (!sessionPage.checkoutShown)
                sessionPage.finishCheckout(message)
        }
        onCheckoutFailed: message => {
            if (!sessionPage.checkoutShown)
                Toast.showFailure(sessionPage, message)
        }
        onWriteFailed: message => Toast.showFailure(sessionPage, message)
        onClosedElsewhere: message => sessionPage.closeAsClosedElsewhere(message)
    }

    SessionTimeControls {
        id: timeControls
        onDialogShown: dialog => sessionPage.keepShown(dialog)
    }

    Component {
        id: memberPicker
        MemberPicker {}
    }
    Component {
        id: addOrderSheet
        AddOrderSheet {
            page: sessionPage
        }
    }
    Component {
        id: checkoutSheet
        CheckoutSheet {
            page: sessionPage
            // The bill of each second while the sheet is open.
            total: viewModel.total
            prepaid: viewModel.prepaid
            due: viewModel.due
            balance: viewModel.memberBalance
        }
    }
    Component {
        id: quantityDialog
        QuantityDialog {}
    }
    Component {
        id: insufficientDialog
        InsufficientBalanceDialog {}
    }
    Component {
        id: customItemDialog
        CustomItemDialog {}
    }

    Rectangle {
        anchors.fill: parent
        visible: !sessionPage.asDialog
        color: AppTheme.dark ? AppTheme.surface : AppTheme.background
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Dialog head: the station, the badge and a close button over a divider.
        RowLayout {
            visible: sessionPage.asDialog
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 8
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            spacing: 10

            Label {
                objectName: "sessionTitle"
                Layout.fillWidth: true
                visible: sessionPage.ready
                text: viewModel.stationName
                font.pixelSize: 18
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Item {
                Layout.fillWidth: true
                visible: !sessionPage.ready
            }
            RunningBadge {
                visible: sessionPage.ready
                paused: viewModel.paused
                timeUp: viewModel.timeUp
            }
            ToolButton {
                objectName: "sessionClose"
                text: "\ue5cd"  // close
                font.family: AppTheme.iconFontFamily
                font.pixelSize: 20
                onClicked: sessionPage.close()
            }
        }
        Rectangle {
            visible: sessionPage.asDialog
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.outlineVariant
        }

        // Page head: an app bar with the back button.
        Rectangle {
            visible: !sessionPage.asDialog
            Layout.fillWidth: true
            implicitHeight: 56
            color: AppTheme.appBar

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 16
                spacing: 8

                ToolButton {
                    objectName: "sessionClose"
                    text: "\ue5c4"  // arrow_back
                    font.family: AppTheme.iconFontFamily
                    font.pixelSize: 22
                    // The arrow points back in right-to-left layouts too.
                    LayoutMirroring.enabled: false
                    rotation: sessionPage.LayoutMirroring.enabled ? 180 : 0
                    onClicked: sessionPage.close()
                }
                Label {
                    objectName: "sessionTitle"
                    Layout.fillWidth: true
                    visible: sessionPage.ready
                    text: viewModel.stationName
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                RunningBadge {
                    visible: sessionPage.ready
                    paused: viewModel.paused
                    timeUp: viewModel.timeUp
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                anchors.centerIn: parent
                visible: viewModel.phase === SessionPageModel.Loading
                running: visible
            }
            Label {
                anchors.centerIn: parent
                width: parent.width - 40
                visible: viewModel.phase === SessionPageModel.Failed
                text: viewModel.errorMessage
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: AppTheme.status.danger
            }
            Label {
                objectName: "sessionMissing"
                anchors.centerIn: parent
                visible: viewModel.phase === SessionPageModel.Missing
                text: qsTrId("sessionTitle")
                font.pixelSize: 16
                color: AppTheme.secondaryText
            }

            Flickable {
                id: body
                anchors.fill: parent
                visible: sessionPage.ready
                clip: true
                contentWidth: width
                contentHeight: content.implicitHeight + 32
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: content
                    x: 16
                    y: 16
                    width: body.width - 32
                    spacing: 16

                    MemberRow {
                        Layout.fillWidth: true
                        pageModel: viewModel
                        onAssignRequested: sessionPage.assignMember()
                    }
                    HeroPanel {
                        Layout.fillWidth: true
                        pageModel: viewModel
                    }
                    OrdersSection {
                        Layout.fillWidth: true
                        pageModel: viewModel
                        onAddRequested: sessionPage.addOrder()
                        onDialogShown: dialog => sessionPage.keepShown(dialog)
                    }
                    // Changes of the session's time.
                    Flow {
                        Layout.fillWidth: true
                        spacing: 8

                        Button {
                            objectName: "sessionPause"
                            visible: !viewModel.paused
                            enabled: !timeControls.busy
                            text: qsTrId("actionPause")
                            onClicked: timeControls.pause(sessionPage.sessionId)
                        }
                        Button {
                            objectName: "sessionResume"
                            visible: viewModel.paused
                            enabled: !timeControls.busy
                            highlighted: true
                            text: qsTrId("actionResume")
                            onClicked: timeControls.resume(sessionPage.sessionId)
                        }
                        Button {
                            objectName: "sessionMove"
                            enabled: !timeControls.busy
                            text: qsTrId("actionMoveTo")
                            onClicked: timeControls.askMove(sessionPage.sessionId)
                        }
                        Button {
                            objectName: "sessionExtend"
                            visible: viewModel.hasLimit
                            enabled: !timeControls.busy
                            text: qsTrId("actionExtend")
                            onClicked: timeControls.askExtend(sessionPage.sessionId,
                                                              viewModel.hasMember)
                        }
                        Button {
                            objectName: "sessionAdjust"
                            visible: timeControls.mayAdjust
                            enabled: !timeControls.busy
                            text: qsTrId("actionAdjustTime")
                            onClicked: timeControls.askAdjust(sessionPage.sessionId)
                        }
                    }
                    // The bill line by line.
                    Label {
                        text: qsTrId("billLinesTitle")
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        font.capitalization: Font.AllUppercase
                        color: AppTheme.secondaryText
                    }
                    BillLinesList {
                        Layout.fillWidth: true
                        lines: viewModel.billLines
                    }
                }
            }
        }

        CheckoutBar {
            visible: sessionPage.ready
            Layout.fillWidth: true
            pageModel: viewModel
            onCheckoutRequested: sessionPage.openCheckout()
        }
    }
}
