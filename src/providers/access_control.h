#pragma once

#include "data/records.h"

#include <QObject>
#include <QString>

#include <optional>

class OptionalTextSetting;
class PinSetting;

// Who unlocked the application. Held in memory only: every start begins with none, so an
// application that starts unlocked runs without admin rights until someone unlocks as admin.
class SessionRole : public QObject {
    Q_OBJECT
    // "none", "admin" or "cashier".
    Q_PROPERTY(QString value READ value NOTIFY valueChanged)
public:
    enum class Role { none, admin, cashier };
    Q_ENUM(Role)

    explicit SessionRole(QObject *parent = nullptr) : QObject(parent) {}

    Role role() const { return m_role; }
    QString value() const { return nameOf(m_role); }
    void set(Role role);

    static QString nameOf(Role role);

signals:
    void valueChanged();

private:
    Role m_role = Role::none;
};

// The lock in front of the application. Every unlocking operation sets the role first, then
// the current cashier, then the lock flag, so whatever lockedChanged reveals already sees
// the new role.
class AppLocked : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)
public:
    // `startLocked` is the stored start_locked setting read at start.
    AppLocked(bool startLocked, PinSetting &pin, OptionalTextSetting &currentCashier,
              SessionRole &role, QObject *parent = nullptr);

    bool locked() const { return m_locked; }

    // With the admin PIN: unlocks as admin and clears the current cashier. Any other text,
    // and any text while no admin PIN exists or it is not read yet, changes nothing and
    // gives false.
    Q_INVOKABLE bool unlock(const QString &pin);
    // Only once it is known that no admin PIN exists: unlocks as admin and clears the current
    // cashier.
    Q_INVOKABLE bool unlockSetup();
    // For a cashier whose PIN the caller has checked (and whose shift it opened): role admin
    // for an admin cashier, else cashier; that cashier becomes the current cashier.
    void unlockAsCashier(const Cashier &cashier);
    // Locks and drops the role; the current cashier stays, so their shift is still known.
    Q_INVOKABLE void lock();

signals:
    void lockedChanged();

private:
    void enter(SessionRole::Role role, const std::optional<QString> &cashierId);
    void setLocked(bool locked);

    PinSetting &m_pin;
    OptionalTextSetting &m_currentCashier;
    SessionRole &m_role;
    bool m_locked;
};

// What the person at the counter may do: admins everything, others the floor and the
// members. Admin rights hold while no admin PIN exists (known to exist none: not while it
// is still being read), or when the role is admin.
class AccessRights : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY isAdminChanged)
    // The station card's menu (edit and delete station).
    Q_PROPERTY(bool canManageStations READ canManageStations NOTIFY isAdminChanged)
    // The menu, campaigns, reports, transactions and log pages.
    Q_PROPERTY(bool canSeeAdminPages READ canSeeAdminPages NOTIFY isAdminChanged)
    // The settings overlay, and so the PIN, the cashiers and the maintenance.
    Q_PROPERTY(bool canOpenSettings READ canOpenSettings NOTIFY isAdminChanged)
    // Lock controls and the auto-lock only make sense while an admin PIN can undo them.
    Q_PROPERTY(bool canLock READ canLock NOTIFY canLockChanged)
public:
    enum class Feature {
        // Upper case, so QML can name them (AccessRights.ReportsPage).
        Floor,    // stations page, starting sessions, session page, orders, checkout
        Members,  // members page, wallet top-up and deduction, campaigns sold from a member
        StationMenu,
        MenuPage,
        CampaignsPage,
        ReportsPage,
        TransactionsPage,
        LogPage,
        Settings,
    };
    Q_ENUM(Feature)

    AccessRights(PinSetting &pin, SessionRole &role, QObject *parent = nullptr);

    static bool allows(Feature feature, bool isAdmin);

    bool isAdmin() const { return m_isAdmin; }
    bool canManageStations() const { return allows(Feature::StationMenu, m_isAdmin); }
    bool canSeeAdminPages() const { return allows(Feature::ReportsPage, m_isAdmin); }
    bool canOpenSettings() const { return allows(Feature::Settings, m_isAdmin); }
    bool canLock() const { return m_canLock; }
    Q_INVOKABLE bool can(Feature feature) const { return allows(feature, m_isAdmin); }

signals:
    void isAdminChanged();
    void canLockChanged();

private:
    void recompute();

    PinSetting &m_pin;
    SessionRole &m_role;
    bool m_isAdmin = false;
    bool m_canLock = false;
};
