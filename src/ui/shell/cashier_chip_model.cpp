#include "ui/shell/cashier_chip_model.h"

#include "l10n/sentence.h"
#include "util/formatting.h"

void CashierChipModel::componentComplete() {
    connect(m_activeShift, &ActiveShiftValue::valueChanged, this, &CashierChipModel::changed);
    connect(m_role, &SessionRole::valueChanged, this, &CashierChipModel::changed);
    connect(m_currentCashier, &OptionalTextSetting::valueChanged, this, &CashierChipModel::changed);
    connect(m_language, &LanguageManager::languageChanged, this, &CashierChipModel::changed);
    emit changed();
}

bool CashierChipModel::shiftIsMine() const {
    if (!m_currentCashier || !m_activeShift) return false;
    const auto &current = m_currentCashier->value();
    const auto &shift = m_activeShift->value();
    // Both must be present, or a missing shift would be dereferenced.
    return current && shift && shift->cashierId == *current;
}

QString CashierChipModel::label() const {
    // An own shift goes before the admin role, so an admin holding one sees the cashier's name.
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
    return sentence(qtTrId("shiftSince"), {formatClock(shift.openedAt)});
}

bool CashierChipModel::shiftOpen() const {
    return m_activeShift && m_activeShift->exists();
}

void CashierChipModel::shiftClosed() {
    m_currentCashier->set(std::nullopt);
    m_lock->lock();
}

// Does not itself clear the current cashier, unlike shiftClosed().
void CashierChipModel::lockNow() {
    m_lock->lock();
}
