#include "ui/settings/cashier_rows_model.h"

#include "util/error_report.h"

namespace {

const QString component = QStringLiteral("settings_cashiers");

}  // namespace

void CashierRowsModel::setActive(const QString &id, const QString &name, bool active) {
    if (!m_repository) return;
    // The group may be left before the write ends; the repository stays.
    reportFailure(component, m_repository->updateCashier(id, name, active), m_repository);
}

void CashierRowsModel::remove(const QString &id) {
    if (!m_repository) return;
    reportFailure(component, m_repository->deleteCashier(id), m_repository);
}
