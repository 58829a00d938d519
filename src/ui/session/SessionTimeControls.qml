import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Session

// The changes of a running session's time with the questions they ask, for the session page
// and the station cards alike: pause and resume at once; move, extend and adjust through their
// dialogs. What went through is told in a toast; what was refused inside the dialog that asked,
// or in a toast when none did. An extension paid now by cash or card goes on a shift first.
Item {
    id: controls

    // The dialog waiting for its change to go through; null otherwise.
    property var asking: null
    readonly property bool busy: actions.busy || shiftGuard.asking
    // Adjusting time is for an admin, or any cashier with "Cashiers may adjust time" on.
    readonly property bool mayAdjust: rights.mayAdjust
    // What opened the dialogs, for the page to close them with itself.
    signal dialogShown(var dialog)

    function pause(sessionId) {
        actions.pause(sessionId)
    }
    function resume(sessionId) {
        actions.resume(sessionId)
    }

    function show(component, properties) {
        const window = controls.Window.window
        if (!window)
            return null
        const dialog = component.createObject(window.contentItem, properties)
        if (!dialog)
            return null
        dialog.resultCallback = () => {
            if (controls.asking === dialog)
                controls.asking = null
        }
        dialog.open()
        asking = dialog
        dialogShown(dialog)
        return dialog
    }

    function askMove(sessionId) {
        const dialog = show(moveDialog, {})
        if (dialog)
            dialog.chosen.connect(stationId => actions.moveTo(sessionId, stationId))
        return dialog
    }

    function askExtend(sessionId, hasMember) {
        const dialog = show(extendDialog, { "hasMember": hasMember })
        if (dialog) {
            dialog.chosen.connect((minutes, method) => {
                // Cash or card taken now is money at the counter: it needs its shift.
                if (method === CheckoutModel.Cash || method === CheckoutModel.Card)
                    shiftGuard.run(() => actions.extend(sessionId, minutes, method))
                else
                    actions.extend(sessionId, minutes, method)
            })
        }
        return dialog
    }

    function askAdjust(sessionId) {
        const dialog = show(adjustDialog, {})
        if (dialog)
            dialog.chosen.connect((minutes, reason) => actions.adjustTime(sessionId, minutes, reason))
        return dialog
    }

    SessionTimeActions {
        id: actions

        repository: App.state.repositoryProvider
        stations: App.state.stationsProvider
        onBusyChanged: {
            if (controls.asking)
                controls.asking.busy = actions.busy
        }
        onDone: message => {
            if (controls.asking)
                controls.asking.finish(true)
            Toast.show(controls, message, "\ue8b5")  // schedule
        }
        onFailed: message => {
            if (controls.asking)
                controls.asking.failure = message
            else
                Toast.showFailure(controls, message)
        }
    }

    TimeChangeModel {
        id: rights

        access: App.state.isAdminProvider
        cashiersAdjustTime: App.state.cashiersAdjustTimeProvider
    }

    ShiftGuard {
        id: shiftGuard
    }

    Component {
        id: moveDialog
        MoveSessionDialog {}
    }
    Component {
        id: extendDialog
        ExtendSessionDialog {}
    }
    Component {
        id: adjustDialog
        AdjustTimeDialog {}
    }
}
