#include "ui/settings/cashier_rows_model.h"

#include "l10n/sentence.h"
#include "ui/common/failure_text.h"
#include "util/formatting.h"

namespace {

const QString component = QStringLiteral("settings_cashiers");

}  // namespace

void CashierRowsModel::setActive(const QString &id, const QString &name, bool active) {
    if (!m_repository) return;
    tellFailure(component, m_repository->updateCashier(id, name, active), this,
                [this](const QString &message) { emit writeFailed(message); });
}

void CashierRowsModel::remove(const QString &id) {
    if (!m_repository) return;
    tellFailure(component, m_repository->deleteCashier(id), this,
                [this](const QString &message) { emit writeFailed(message); });
}

QString CashierRowsModel::deleteQuestion(const QString &name) {
    // The name in isolates, so that a Latin name keeps its place inside Arabic or Persian.
    return sentence(qtTrId("cashierDeleteConfirm"), {isolated(name)});
}
