#include "providers/access_control.h"

#include "data/pin.h"
#include "providers/access_secrets.h"
#include "providers/settings.h"

// --- role

void SessionRole::set(Role role) {
    if (role == m_role) return;
    m_role = role;
    emit valueChanged();
}

QString SessionRole::nameOf(Role role) {
    switch (role) {
        case Role::admin:
            return QStringLiteral("admin");
        case Role::cashier:
            return QStringLiteral("cashier");
        case Role::none:
            break;
    }
    return QStringLiteral("none");
}

// --- lock

AppLocked::AppLocked(bool startLocked, PinSetting &pin, OptionalTextSetting &currentCashier,
                     SessionRole &role, QObject *parent)
    : QObject(parent),
      m_pin(pin),
      m_currentCashier(currentCashier),
      m_role(role),
      m_locked(startLocked) {}

bool AppLocked::unlock(const QString &pin) {
    const std::optional<QString> &stored = m_pin.value();
    // Without a stored PIN the first test ends the condition, so the empty optional is not
    // dereferenced.
    if (!stored || !pinMatches(*stored, pin)) return false;
    enter(SessionRole::Role::admin, std::nullopt);
    return true;
}

bool AppLocked::unlockSetup() {
    // An admin PIN not read yet may well exist.
    if (!m_pin.known() || m_pin.isSet()) return false;
    enter(SessionRole::Role::admin, std::nullopt);
    return true;
}

void AppLocked::unlockAsCashier(const Cashier &cashier) {
    enter(cashier.isAdmin ? SessionRole::Role::admin : SessionRole::Role::cashier, cashier.id);
}

void AppLocked::lock() {
    // The lock screen goes up before the rights drop, so no page changes beneath it.
    setLocked(true);
    m_role.set(SessionRole::Role::none);
}

// Also works while unlocked: role and cashier still change, but setLocked() then emits nothing.
void AppLocked::enter(SessionRole::Role role, const std::optional<QString> &cashierId) {
    m_role.set(role);
    m_currentCashier.set(cashierId);
    setLocked(false);
}

void AppLocked::setLocked(bool locked) {
    if (locked == m_locked) return;
    m_locked = locked;
    emit lockedChanged();
}

// --- rights

AccessRights::AccessRights(PinSetting &pin, SessionRole &role, QObject *parent)
    : QObject(parent), m_pin(pin), m_role(role) {
    connect(&pin, &PinSetting::valueChanged, this, &AccessRights::recompute);
    connect(&role, &SessionRole::valueChanged, this, &AccessRights::recompute);
    // The signals report only later changes, so the starting state is computed here.
    recompute();
}

bool AccessRights::allows(Feature feature, bool isAdmin) {
    switch (feature) {
        case Feature::Floor:
        case Feature::Members:
            return true;
        case Feature::StationMenu:
        case Feature::MenuPage:
        case Feature::CampaignsPage:
        case Feature::ReportsPage:
        case Feature::TransactionsPage:
        case Feature::LogPage:
        case Feature::Settings:
            // Admin features leave the switch, as would an enumerator not listed yet, so a
            // forgotten feature stays closed to cashiers.
            break;
    }
    return isAdmin;
}

void AccessRights::recompute() {
    // No admin PIN grants admin rights only once it is known that there is none.
    const bool isAdmin =
        (m_pin.known() && !m_pin.isSet()) || m_role.role() == SessionRole::Role::admin;
    const bool canLock = m_pin.isSet();
    const bool adminChanged = isAdmin != m_isAdmin;
    const bool lockChanged = canLock != m_canLock;
    m_isAdmin = isAdmin;
    m_canLock = canLock;
    if (adminChanged) emit isAdminChanged();
    if (lockChanged) emit canLockChanged();
}
