#pragma once

#include "providers/access_secrets.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// Wrong PINs in a row per account and the lock-out they earn, so nobody at the counter can
// try PIN after PIN. The fifth wrong PIN in a row locks the account for 30 seconds;
// each further one doubles that, up to 15 minutes. A right PIN clears the account.
//
// Each account keeps one entry among the access secrets ("signInFailures.<account>"), in the
// database, so neither a restart nor a damaged settings file resets the count or lifts a
// lock-out. Until the secrets are read (loaded()) nothing is counted: the lock screen takes
// no PIN meanwhile. A clock set back behind the moment a
// lock-out began restarts that lock-out from the new time: it lasts its own length once more
// instead of until the clock catches up (which could be days away).
class SignInThrottle : public QObject {
    Q_OBJECT
public:
    static constexpr int kFreeFailures = 4;  // the fifth wrong PIN in a row locks
    static constexpr qint64 kFirstLockOutSeconds = 30;
    static constexpr qint64 kLongestLockOutSeconds = 15 * 60;
    // The account of the admin PIN; cashiers are known by their ids.
    static inline const QString adminAccount = QStringLiteral("admin");

    explicit SignInThrottle(AccessSecrets &secrets, QObject *parent = nullptr);

    // The secret's name that holds `account`'s count and lock-out.
    static QString keyOf(const QString &account);
    // The counts are read: until then every account reads as free, and nothing is counted.
    bool loaded() const { return m_secrets.loaded(); }
    // How long the `failures`-th wrong PIN in a row locks the account; 0 for none.
    static qint64 lockOutSecondsAfter(int failures);

    // Wrong PINs in a row so far.
    int failures(const QString &account) const;
    bool isBlocked(const QString &account, const QDateTime &now);
    // Whole seconds until `account` may try again, rounded up; 0 when it may now.
    qint64 remaining(const QString &account, const QDateTime &now);
    // Counts a wrong PIN, and locks the account when the count calls for it. Nothing while
    // the account is locked out.
    void recordFailure(const QString &account, const QDateTime &now);
    // A right PIN: the account starts again from nothing.
    void recordSuccess(const QString &account);

signals:
    // `account`'s count or lock-out changed.
    void changed(const QString &account);
    // The counts were read.
    void loadedChanged();

private:
    struct Entry {
        int failures = 0;
        // The lock-out's span in milliseconds since the epoch; equal when there is none.
        qint64 lockedFrom = 0;
        qint64 lockedUntil = 0;
    };
    std::optional<Entry> read(const QString &account) const;
    void write(const QString &account, const Entry &entry);

    AccessSecrets &m_secrets;
};
