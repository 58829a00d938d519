#include "ui/shell/cashier_chip_model.h"

#include "util/error_report.h"
#include "util/formatting.h"
#include "util/when_done.h"

#include <QPointer>

void CashierChipModel::componentComplete() {
    connect(m_activeShift, &ActiveShiftValue::valueChanged, this, &CashierChipModel::changed);
    connect(m_role, &SessionRole::valueChanged, this, &CashierChipModel::changed);
    connect(m_currentCashier, &CurrentCashier::valueChanged, this, &CashierChipModel::changed);
    connect(m_language, &LanguageManager::languageChanged, this, &CashierChipModel::changed);
    emit changed();
}

bool CashierChipModel::shiftIsMine() const {
    if (!m_currentCashier || !m_activeShift) return false;
    const auto &current = m_currentCashier->value();
    const auto &shift = m_activeShift->value();
    return current && shift && shift->cashierId == *current;
}

QString CashierChipModel::label() const {
    if (shiftIsMine()) return m_activeShift->value()->cashierName;
    if (m_role && m_role->role() == SessionRole::Role::admin) return qtTrId("loginAdmin");
    return {};
}

QString CashierChipModel::text() const {
    const QString name = label();
    return name.isEmpty() ? qtTrId("cashierNone") : name;
}

QString CashierChipModel::tooltip() const {
    if (!shiftOpen()) return qtTrId("colCashier");
    const Shift &shift = *m_activeShift->value();
    return qtTrId("shiftSince").arg(formatClock(shift.openedAt));
}

bool CashierChipModel::shiftOpen() const {
    return m_activeShift && m_activeShift->exists();
}

void CashierChipModel::endShift() {
    const auto shift = m_activeShift->value();
    if (!shift) {
        lockNow();
        return;
    }
    // The lock takes this chip away with the shell, so the wait belongs to the repository,
    // which lives for the run, and the rest is reached through guarded pointers.
    whenDone(m_repository, m_repository->closeShift(shift->id),
             [cashier = QPointer(m_currentCashier), lock = QPointer(m_lock)](QFuture<void> done) {
                 try {
                     done.waitForFinished();
                     if (cashier) cashier->set(std::nullopt);
                 } catch (...) {
                     reportError(QStringLiteral("cashier_chip"), std::current_exception());
                 }
                 if (lock) lock->lock();
             });
}

void CashierChipModel::lockNow() {
    m_lock->lock();
}
