#include "data/pin.h"

#include <QByteArray>
#include <QRegularExpression>

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace {

// Above OWASP's Argon2id floor (19 MiB, 2 passes) and about 50 ms per hash on a counter PC:
// slow enough to make guessing a 4-digit PIN from a copied file costly, quick enough for an
// unlock.
constexpr unsigned long long _opsLimit = 3;
constexpr size_t _memLimit = 32 * 1024 * 1024;

// The most a stored hash may ask for before it is verified: twice our own memory and passes, one
// lane. libsodium takes the cost from the stored text itself, so without a bound a damaged or
// planted value could make a single unlock allocate gigabytes or run for hours.
constexpr qint64 _maxMemKiB = 2 * qint64(_memLimit / 1024);
constexpr qint64 _maxOps = 2 * qint64(_opsLimit);

static_assert(crypto_pwhash_ALG_DEFAULT == crypto_pwhash_ALG_ARGON2ID13,
              "crypto_pwhash_str must make Argon2id hashes");

constexpr qsizetype _plainMin = 4;
constexpr qsizetype _plainMax = 6;

void _ensureSodium() {
    // Function-local statics are initialised once, even with several threads racing here.
    static const bool ready = sodium_init() >= 0;
    if (!ready) {
        throw std::runtime_error("pin: libsodium could not be initialised");
    }
}

bool _isPlainPin(const QString &stored) {
    if (stored.size() < _plainMin || stored.size() > _plainMax) {
        return false;
    }
    return std::all_of(stored.begin(), stored.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

bool _isHash(const QString &stored) {
    return stored.startsWith(QLatin1String(crypto_pwhash_STRPREFIX)) &&
           stored.size() < qsizetype(crypto_pwhash_STRBYTES);
}

// Whether the cost in the parameters of a hashPin() text is within the bounds above. Only the
// form libsodium writes is read: "$argon2id$v=19$m=<KiB>,t=<passes>,p=<lanes>$<salt>$<hash>".
bool _costIsBounded(const QString &stored) {
    static const QRegularExpression parameters(
        QStringLiteral(R"(^\$argon2id\$v=19\$m=([0-9]{1,10}),t=([0-9]{1,10}),p=([0-9]{1,10})\$)"));
    const QRegularExpressionMatch match = parameters.match(stored);
    if (!match.hasMatch()) {
        return false;
    }
    const qint64 memKiB = match.capturedView(1).toLongLong();
    const qint64 ops = match.capturedView(2).toLongLong();
    const qint64 lanes = match.capturedView(3).toLongLong();
    return memKiB <= _maxMemKiB && ops <= _maxOps && lanes == 1;
}

// Wipes the secret's bytes when they go out of scope.
struct _SecretBytes {
    QByteArray bytes;
    explicit _SecretBytes(const QString &text) : bytes(text.toUtf8()) {}
    ~_SecretBytes() { sodium_memzero(bytes.data(), size_t(bytes.size())); }
    _SecretBytes(const _SecretBytes &) = delete;
    _SecretBytes &operator=(const _SecretBytes &) = delete;
};

bool _plainMatches(const QString &stored, const QString &entered) {
    // Both sides go into fixed-size, zero-padded buffers so the comparison takes the same
    // time whatever the stored digits and their count; the lengths are compared apart.
    const _SecretBytes enteredBytes(entered);
    std::array<unsigned char, _plainMax> lhs{};
    std::array<unsigned char, _plainMax> rhs{};
    for (qsizetype i = 0; i < stored.size(); ++i) {
        lhs[size_t(i)] = static_cast<unsigned char>(stored.at(i).unicode());
    }
    std::memcpy(rhs.data(), enteredBytes.bytes.constData(),
                size_t(std::min<qsizetype>(enteredBytes.bytes.size(), _plainMax)));
    const bool sameBytes = sodium_memcmp(lhs.data(), rhs.data(), lhs.size()) == 0;
    const bool sameLength = enteredBytes.bytes.size() == stored.size();
    sodium_memzero(lhs.data(), lhs.size());
    sodium_memzero(rhs.data(), rhs.size());
    return sameBytes & sameLength;
}

}  // namespace

bool isWellFormedPin(const QString &pin) {
    if (pin.size() < pinMinDigits || pin.size() > pinMaxDigits) return false;
    return std::all_of(pin.begin(), pin.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString hashPin(const QString &pin) {
    _ensureSodium();
    const _SecretBytes secret(pin);
    std::array<char, crypto_pwhash_STRBYTES> out{};
    if (crypto_pwhash_str(out.data(), secret.bytes.constData(),
                          static_cast<unsigned long long>(secret.bytes.size()), _opsLimit,
                          _memLimit) != 0) {
        throw std::runtime_error("pin: hashing failed (out of memory)");
    }
    return QString::fromLatin1(out.data());
}

bool pinMatches(const QString &stored, const QString &entered) {
    if (_isPlainPin(stored)) {
        return _plainMatches(stored, entered);
    }
    if (!_isHash(stored) || !_costIsBounded(stored)) {
        return false;
    }
    _ensureSodium();
    const QByteArray hash = stored.toLatin1();
    const _SecretBytes secret(entered);
    return crypto_pwhash_str_verify(hash.constData(), secret.bytes.constData(),
                                    static_cast<unsigned long long>(secret.bytes.size())) == 0;
}

bool pinNeedsRehash(const QString &stored) {
    if (!_isHash(stored)) {
        return true;
    }
    _ensureSodium();
    const QByteArray hash = stored.toLatin1();
    return crypto_pwhash_str_needs_rehash(hash.constData(), _opsLimit, _memLimit) != 0;
}
