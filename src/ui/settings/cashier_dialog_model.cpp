#include "ui/settings/cashier_dialog_model.h"

#include "ui/common/field_check.h"
#include "ui/settings/pin_entry.h"
#include "util/error_report.h"

namespace {

const QString component = QStringLiteral("settings_cashiers");

}  // namespace

CashierDialogModel::CashierDialogModel(AppRepository &repository, CashiersModel &cashiers,
                                       const QString &cashierId, QObject *parent)
    : QObject(parent), m_repository(&repository), m_cashiers(&cashiers), m_cashierId(cashierId) {
    // No QML engine calls componentComplete for an object built this way, so it starts here.
    start();
}

void CashierDialogModel::start() {
    // m_started is set only once both objects are there, and save refuses to work until then.
    if (m_started || !m_repository || !m_cashiers) return;
    m_started = true;
    if (!m_cashierId.isEmpty()) {
        for (const Cashier &cashier : m_cashiers->items()) {
            // Takes a copy, so later changes to the live list do not alter the form.
            if (cashier.id == m_cashierId) m_existing = cashier;
        }
    }
    if (m_existing) {
        m_name = m_existing->name;
        m_isAdmin = m_existing->isAdmin;
    }
    // Bindings may have read the empty defaults before this point, so they are told to read again.
    emit loaded();
    emit nameChanged();
    emit isAdminChanged();
}

QString CashierDialogModel::nameErrorOf(const QString &name) {
    return fieldCheck::name(name, validation::kNameLength).error;
}

QString CashierDialogModel::pinErrorOf(const QString &pin, bool editing) {
    // Blank means "keep the stored PIN" here, which makes sense only for a cashier that already
    // exists.
    if (editing && pin.trimmed().isEmpty()) return {};
    return pinEntry::isValid(pin) ? QString() : qtTrId("pinInvalid");
}

void CashierDialogModel::setName(const QString &value) {
    if (value == m_name) return;
    m_name = value;
    emit nameChanged();
    if (m_checked) validate();
}

void CashierDialogModel::setPin(const QString &value) {
    const QString pin = pinEntry::cut(value);
    // A cut text differs from what the field shows: tell it even when the model kept the same.
    if (pin == m_pin && pin == value) return;
    m_pin = pin;
    emit pinChanged();
    if (m_checked) validate();
}

void CashierDialogModel::setIsAdmin(bool value) {
    if (value == m_isAdmin) return;
    m_isAdmin = value;
    emit isAdminChanged();
}

bool CashierDialogModel::validate() {
    const QString nameError = nameErrorOf(m_name);
    const QString pinError = pinErrorOf(m_pin, editing());
    // Both messages share one signal, so it is sent when either differs and skipped when neither
    // does.
    if (nameError != m_nameError || pinError != m_pinError) {
        m_nameError = nameError;
        m_pinError = pinError;
        emit errorsChanged();
    }
    return nameError.isEmpty() && pinError.isEmpty();
}

bool CashierDialogModel::save() {
    if (!m_started) return false;
    // Set before validating, so that after a refused save the messages update as the user corrects
    // the fields.
    m_checked = true;
    if (!validate()) return false;
    const QString name = m_name.trimmed();
    const QString typed = m_pin.trimmed();
    // A blank field becomes nullopt rather than an empty string, so an update carries no new PIN.
    const std::optional<QString> pin = typed.isEmpty() ? std::nullopt : std::optional(typed);
    // The form closes at once, so the repository outlives it as the watch's context.
    if (m_existing) {
        // The nullopt after the name stands in the place where CashierRowsModel passes the active
        // flag; this form does not edit it.
        reportFailure(
            component,
            m_repository->updateCashier(m_existing->id, name, std::nullopt, m_isAdmin, pin),
            m_repository);
    } else {
        reportFailure(component, m_repository->createCashier(name, pin, m_isAdmin), m_repository);
    }
    // Sent when the write has been started, not when it has finished; a later failure goes to
    // reportFailure.
    emit saved();
    return true;
}
