import QtQuick
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Settings

// The cashier accounts: one row per cashier in the list's order, then the row that adds one.
Column {
    id: group

    spacing: 16

    function editCashier(cashierId) {
        cashierDialog.createObject(group.Window.window.contentItem, {
            "cashierId": cashierId
        }).open()
    }

    // Deleting a cashier asks first, as the other deletions do.
    function confirmDelete(cashierId, name) {
        deleteDialog.createObject(group.Window.window.contentItem, {
            "question": rowsModel.deleteQuestion(name),
            "confirmAction": () => rowsModel.remove(cashierId)
        }).open()
    }

    CashierRowsModel {
        id: rowsModel

        repository: App.state.repositoryProvider
        onWriteFailed: message => Toast.showFailure(group, message)
    }

    SettingsPanel {
        width: group.width

        Repeater {
            // Takes no place of its own among the rows.
            visible: false
            model: App.state.cashiersProvider

            delegate: CashierRow {
                required property int index
                required property var model

                objectName: "cashierRow_" + index
                onActiveToggled: on => rowsModel.setActive(model.id, name, on)
                onEditRequested: group.editCashier(model.id)
                onDeleteRequested: group.confirmDelete(model.id, name)
            }
        }
        SettingsRow {
            objectName: "cashierAddRow"
            icon: "\ue7fe"  // person_add
            title: qsTrId("cashierAdd")
            tappable: true
            onTapped: group.editCashier("")
        }
    }

    Component {
        id: cashierDialog

        CashierDialog {}
    }
    Component {
        id: deleteDialog

        ConfirmDialog {}
    }
}
