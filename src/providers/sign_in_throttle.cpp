#include "providers/sign_in_throttle.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>

namespace {

const QString failuresField = QStringLiteral("failures");
const QString fromField = QStringLiteral("lockedFrom");
const QString untilField = QStringLiteral("lockedUntil");

// Millisecond instants are kept as decimal text: a JSON number cannot hold every qint64.
std::optional<qint64> instantOf(const QJsonObject &object, const QString &field) {
    bool ok = false;
    const qint64 value = object.value(field).toString().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

}  // namespace

SignInThrottle::SignInThrottle(AccessSecrets &secrets, QObject *parent)
    : QObject(parent), m_secrets(secrets) {
    connect(&secrets, &AccessSecrets::loadedChanged, this, &SignInThrottle::loadedChanged);
}

QString SignInThrottle::keyOf(const QString &account) {
    return AccessSecrets::signInPrefix + account;
}

qint64 SignInThrottle::lockOutSecondsAfter(int failures) {
    if (failures <= kFreeFailures) return 0;
    // Doubling past 15 minutes takes only a few steps; the shift stays far from overflow.
    const int doublings = std::min(failures - kFreeFailures - 1, 16);
    return std::min(kFirstLockOutSeconds << doublings, kLongestLockOutSeconds);
}

std::optional<SignInThrottle::Entry> SignInThrottle::read(const QString &account) const {
    const std::optional<QString> text = m_secrets.get(keyOf(account));
    if (!text) return std::nullopt;
    // An entry that cannot be read counts as none: whoever can edit the file can delete it.
    const QJsonObject object = QJsonDocument::fromJson(text->toUtf8()).object();
    const int failures = object.value(failuresField).toInt(-1);
    const std::optional<qint64> from = instantOf(object, fromField);
    const std::optional<qint64> until = instantOf(object, untilField);
    if (failures < 0 || !from || !until || *until < *from) return std::nullopt;
    return Entry{failures, *from, *until};
}

void SignInThrottle::write(const QString &account, const Entry &entry) {
    if (!loaded()) return;  // a count made before the stored one is known would replace it
    const QJsonObject object{{failuresField, entry.failures},
                             {fromField, QString::number(entry.lockedFrom)},
                             {untilField, QString::number(entry.lockedUntil)}};
    m_secrets.set(keyOf(account),
                  QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
    emit changed(account);
}

int SignInThrottle::failures(const QString &account) const {
    const std::optional<Entry> entry = read(account);
    return entry ? entry->failures : 0;
}

bool SignInThrottle::isBlocked(const QString &account, const QDateTime &now) {
    return remaining(account, now) > 0;
}

qint64 SignInThrottle::remaining(const QString &account, const QDateTime &now) {
    std::optional<Entry> entry = read(account);
    if (!entry || entry->lockedUntil == entry->lockedFrom) return 0;
    const qint64 nowMs = now.toMSecsSinceEpoch();
    if (nowMs < entry->lockedFrom) {
        // The clock went back: the lock-out starts over from here.
        const qint64 length = entry->lockedUntil - entry->lockedFrom;
        entry->lockedFrom = nowMs;
        entry->lockedUntil = nowMs + length;
        write(account, *entry);
    }
    const qint64 leftMs = entry->lockedUntil - nowMs;
    return leftMs <= 0 ? 0 : (leftMs + 999) / 1000;
}

void SignInThrottle::recordFailure(const QString &account, const QDateTime &now) {
    // A PIN typed while locked out is never checked, so it cannot count either.
    if (isBlocked(account, now)) return;
    Entry entry = read(account).value_or(Entry{});
    entry.failures += 1;
    const qint64 nowMs = now.toMSecsSinceEpoch();
    entry.lockedFrom = nowMs;
    entry.lockedUntil = nowMs + lockOutSecondsAfter(entry.failures) * 1000;
    write(account, entry);
}

void SignInThrottle::recordSuccess(const QString &account) {
    const QString key = keyOf(account);
    // Most sign-ins follow no wrong PIN: they leave the database alone.
    if (!m_secrets.get(key)) return;
    m_secrets.remove(key);
    emit changed(account);
}
