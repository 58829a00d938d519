#include "cashier_chip_model.h"

#include "app_scope.h"
#include "providers/app_state.h"
#include "util/error_report.h"
#include "util/formatting.h"

#include <QFutureWatcher>

CashierChipModel::CashierChipModel(QObject *parent)
    : QObject(parent), m_state(*AppScope::current().state()) {
    connect(m_state.activeShiftProvider(), &ActiveShiftValue::valueChanged, this,
            &CashierChipModel::changed);
    connect(m_state.sessionRoleProvider(), &SessionRole::valueChanged, this,
            &CashierChipModel::changed);
    connect(m_state.currentCashierProvider(), &CurrentCashier::valueChanged, this,
            &CashierChipModel::changed);
    connect(m_state.languageProvider(), &LanguageManager::languageChanged, this,
            &CashierChipModel::changed);
}

bool CashierChipModel::shiftIsMine() const {
    const auto &current = m_state.currentCashierProvider()->value();
    const auto &shift = m_state.activeShiftProvider()->value();
    return current && shift && shift->cashierId == *current;
}

QString CashierChipModel::label() const {
    if (shiftIsMine()) return m_state.activeShiftProvider()->value()->cashierName;
    if (m_state.sessionRoleProvider()->role() == SessionRole::Role::admin)
        return qtTrId("loginAdmin");
    return {};
}

QString CashierChipModel::text() const {
    const QString name = label();
    return name.isEmpty() ? qtTrId("cashierNone") : name;
}

QString CashierChipModel::tooltip() const {
    const auto &shift = m_state.activeShiftProvider()->value();
    if (!shift) return qtTrId("colCashier");
    return qtTrId("shiftSince").arg(formatClock(shift->openedAt));
}

bool CashierChipModel::shiftOpen() const {
    return m_state.activeShiftProvider()->exists();
}

void CashierChipModel::endShift() {
    const auto &shift = m_state.activeShiftProvider()->value();
    if (!shift) {
        lockNow();
        return;
    }
    auto *watcher = new QFutureWatcher<void>(&m_state);
    connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, state = &m_state] {
        watcher->deleteLater();
        try {
            watcher->waitForFinished();
            state->currentCashierProvider()->set(std::nullopt);
        } catch (...) {
            reportError(QStringLiteral("cashier_chip"), std::current_exception());
        }
        state->appLockedProvider()->lock();
    });
    // The lock takes this chip away with the shell, so the watcher belongs to the state.
    watcher->setFuture(m_state.repository().closeShift(shift->id));
}

void CashierChipModel::lockNow() {
    m_state.appLockedProvider()->lock();
}
