#include "data/pin.h"

#include <QtTest>

#include <sodium.h>

#include <algorithm>
#include <array>

// Hashes and PINs are checked with QVERIFY only, so a failing run never prints one.
class TestPin : public QObject {
    Q_OBJECT
private slots:
    void hashMatchesOnlyItsPin_data();
    void hashMatchesOnlyItsPin();
    void saltMakesEveryHashNew();
    void plainStoredPin_data();
    void plainStoredPin();
    void unreadableStoredValueMatchesNothing_data();
    void unreadableStoredValueMatchesNothing();
    void hashOfOtherCostStillMatchesButNeedsRehash();
    void costlyStoredHashMatchesNothing_data();
    void costlyStoredHashMatchesNothing();
    void costBoundOfStoredHash_data();
    void costBoundOfStoredHash();
    void needsRehash_data();
    void needsRehash();
};

namespace {

// True for an empty string too. `hashMatchesOnlyItsPin` uses it to show that a hash can't be taken
// for a plain stored PIN, which consists of digits.
bool allDigits(const QString &text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// A hash in libsodium's own form with other parameters or another algorithm.
QString sodiumHash(const QByteArray &pin, unsigned long long ops, size_t mem, int alg) {
    // `crypto_pwhash_STRBYTES` includes the terminating zero, so the text can be read as a C
    // string afterwards.
    std::array<char, crypto_pwhash_STRBYTES> out{};
    // `sodium_init` returns 1 when the library is already set up, so just a negative result counts
    // as failure.
    if (sodium_init() < 0 ||
        crypto_pwhash_str_alg(out.data(), pin.constData(), pin.size(), ops, mem, alg) != 0) {
        // Failure comes back as an empty string; the tests that use this function check for that
        // before they rely on the value.
        return {};
    }
    return QString::fromLatin1(out.data());
}

}  // namespace

void TestPin::hashMatchesOnlyItsPin_data() {
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QStringList>("others");
    // The wrong PINs cover a changed last digit, a reversal, a missing digit, an extra digit and
    // no input.
    QTest::newRow("four digits") << u"1234"_qs
                                 << QStringList{u"1235"_qs, u"4321"_qs, u"123"_qs, u"12345"_qs,
                                                QString()};
    QTest::newRow("six digits") << u"908172"_qs
                                << QStringList{u"908171"_qs, u"90817"_qs, u"9081720"_qs};
    // PINs are text, not numbers: "0000" and "00000" are both zero as numbers but must not match.
    QTest::newRow("zeros") << u"0000"_qs << QStringList{u"00000"_qs, u"000"_qs, u"0001"_qs};
}

void TestPin::hashMatchesOnlyItsPin() {
    QFETCH(QString, pin);
    QFETCH(QStringList, others);
    const QString stored = hashPin(pin);
    QVERIFY(stored.startsWith(QLatin1String("$argon2id$")));
    QVERIFY(!allDigits(stored));
    QVERIFY(!stored.contains(pin));
    QVERIFY(pinMatches(stored, pin));
    for (const QString &other : others) {
        // The message gives the position of the wrong PIN in the row's list, which is enough to
        // find it without printing it.
        QVERIFY2(!pinMatches(stored, other),
                 qPrintable(u"other PIN #%1"_qs.arg(others.indexOf(other))));
    }
}

// A random salt makes two hashes of one PIN differ, so they can't be compared as strings. Both
// still match, because the salt is stored inside the hash text.
void TestPin::saltMakesEveryHashNew() {
    const QString first = hashPin(u"5555"_qs);
    const QString second = hashPin(u"5555"_qs);
    QVERIFY(first != second);
    QVERIFY(pinMatches(first, u"5555"_qs));
    QVERIFY(pinMatches(second, u"5555"_qs));
}

void TestPin::plainStoredPin_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<bool>("matches");
    QTest::newRow("4 digits, same") << u"1234"_qs << u"1234"_qs << true;
    QTest::newRow("4 digits, other") << u"1234"_qs << u"1243"_qs << false;
    QTest::newRow("4 digits, prefix entered") << u"1234"_qs << u"123"_qs << false;
    QTest::newRow("4 digits, longer entered") << u"1234"_qs << u"12345"_qs << false;
    // The literal keeps its two NULs, so the entered text is six characters long. A comparison
    // that stopped at the first NUL would wrongly accept it.
    QTest::newRow("4 digits, trailing NULs") << u"1234"_qs << u"1234\0\0"_qs << false;
    QTest::newRow("4 digits, empty entered") << u"1234"_qs << QString() << false;
    QTest::newRow("5 digits, same") << u"00042"_qs << u"00042"_qs << true;
    QTest::newRow("6 digits, same") << u"123456"_qs << u"123456"_qs << true;
    QTest::newRow("6 digits, last differs") << u"123456"_qs << u"123457"_qs << false;
    QTest::newRow("6 digits, shorter entered") << u"123456"_qs << u"12345"_qs << false;
    // A plain value counts as a PIN at four to six digits. Outside that range it doesn't match
    // even itself.
    QTest::newRow("3 digits never") << u"123"_qs << u"123"_qs << false;
    QTest::newRow("7 digits never") << u"1234567"_qs << u"1234567"_qs << false;
    QTest::newRow("empty never") << QString() << QString() << false;
    QTest::newRow("letters never") << u"12a4"_qs << u"12a4"_qs << false;
    QTest::newRow("spaces never") << u" 1234"_qs << u" 1234"_qs << false;
    // `QChar::isDigit` is true for these characters, so a check built on it would let them
    // through; the digits have to be 0 to 9.
    QTest::newRow("non-ASCII digits never") << u"١٢٣٤"_qs << u"١٢٣٤"_qs << false;
}

void TestPin::plainStoredPin() {
    QFETCH(QString, stored);
    QFETCH(QString, entered);
    QFETCH(bool, matches);
    QCOMPARE(pinMatches(stored, entered), matches);
}

void TestPin::unreadableStoredValueMatchesNothing_data() {
    QTest::addColumn<QString>("stored");
    // The damaged variants come from a real hash of 2468, the PIN the test enters, so a row can be
    // refused for its damage alone and not for a wrong PIN.
    const QString real = hashPin(u"2468"_qs);
    QTest::newRow("scheme prefix only") << u"$argon2id$"_qs;
    QTest::newRow("garbage after prefix") << u"$argon2id$v=19$m=zzz"_qs;
    QTest::newRow("truncated hash") << real.left(real.size() - 10);
    QString changed = real;
    const qsizetype inHash = real.size() - 10;  // inside the base64 hash, after the salt
    // Picks whichever of A and B isn't there already, so the character is sure to change while the
    // text stays valid base64.
    changed[inHash] = real.at(inHash) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    QTest::newRow("hash with a changed character") << changed;
    QTest::newRow("hash without its prefix") << real.mid(1);
    QTest::newRow("hash with text after it") << real + u"$x"_qs;
    // A sound hash of the right PIN, which libsodium itself could verify. It must be refused for
    // its algorithm.
    QTest::newRow("argon2i, not argon2id")
        << sodiumHash("2468", crypto_pwhash_argon2i_OPSLIMIT_MIN,
                      crypto_pwhash_argon2i_MEMLIMIT_MIN, crypto_pwhash_ALG_ARGON2I13);
    QTest::newRow("free text") << u"secret"_qs;
}

void TestPin::unreadableStoredValueMatchesNothing() {
    QFETCH(QString, stored);
    // Stops the argon2i row from passing by accident when `sodiumHash` failed and returned
    // nothing.
    QVERIFY(!stored.isEmpty());
    QVERIFY(!pinMatches(stored, u"2468"_qs));
    // Entering the stored text itself would succeed if an unreadable value fell back to a plain
    // comparison.
    QVERIFY(!pinMatches(stored, stored));
    QVERIFY(!pinMatches(stored, QString()));
}

// The cost settings are written in the hash text, so a cheaper hash can still be verified. It only
// has to be reported as due for renewal.
void TestPin::hashOfOtherCostStillMatchesButNeedsRehash() {
    const QString cheap = sodiumHash("7391", crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN,
                                     crypto_pwhash_ALG_ARGON2ID13);
    QVERIFY(cheap.startsWith(QLatin1String("$argon2id$")));
    QVERIFY(pinMatches(cheap, u"7391"_qs));
    QVERIFY(!pinMatches(cheap, u"7390"_qs));
    QVERIFY(pinNeedsRehash(cheap));
}

// A stored hash names its own cost, and libsodium would spend it: these would take gigabytes or
// hours if they were verified.
void TestPin::costlyStoredHashMatchesNothing_data() {
    QTest::addColumn<QString>("stored");
    const QString real = hashPin(u"2468"_qs);
    const QString ours = u"m=32768,t=3,p=1"_qs;
    QVERIFY(real.contains(ours));
    const auto withCost = [&](const QString &cost) { return QString(real).replace(ours, cost); };
    QTest::newRow("4 GiB of memory") << withCost(u"m=4194304,t=3,p=1"_qs);
    QTest::newRow("four billion passes") << withCost(u"m=8,t=4294967295,p=1"_qs);
    QTest::newRow("sixteen million lanes") << withCost(u"m=8,t=1,p=16777215"_qs);
    QTest::newRow("cost with a leading sign") << withCost(u"m=+32768,t=3,p=1"_qs);
}

void TestPin::costlyStoredHashMatchesNothing() {
    QFETCH(QString, stored);
    QVERIFY(!pinMatches(stored, u"2468"_qs));
    QVERIFY(pinNeedsRehash(stored));
}

// Up to twice our own memory and passes a genuine hash still opens the lock; one step beyond,
// it does not.
void TestPin::costBoundOfStoredHash_data() {
    QTest::addColumn<qulonglong>("ops");
    QTest::addColumn<qulonglong>("memKiB");
    QTest::addColumn<bool>("matches");
    QTest::newRow("at both bounds") << 6ull << 65536ull << true;
    QTest::newRow("one pass over") << 7ull << 8192ull << false;
    QTest::newRow("one KiB over") << 1ull << 65537ull << false;
}

void TestPin::costBoundOfStoredHash() {
    QFETCH(qulonglong, ops);
    QFETCH(qulonglong, memKiB);
    QFETCH(bool, matches);
    const QString stored =
        sodiumHash("2468", ops, size_t(memKiB) * 1024, crypto_pwhash_ALG_ARGON2ID13);
    QVERIFY(stored.startsWith(QLatin1String("$argon2id$")));
    QCOMPARE(pinMatches(stored, u"2468"_qs), matches);
}

void TestPin::needsRehash_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("needsRehash");
    // If a fresh hash were reported as outdated, hashing again would never settle the matter.
    QTest::newRow("current hash") << hashPin(u"1357"_qs) << false;
    QTest::newRow("plain 4 digits") << u"1357"_qs << true;
    QTest::newRow("plain 6 digits") << u"135790"_qs << true;
    QTest::newRow("garbage") << u"$argon2id$nonsense"_qs << true;
}

void TestPin::needsRehash() {
    QFETCH(QString, stored);
    QFETCH(bool, needsRehash);
    QCOMPARE(pinNeedsRehash(stored), needsRehash);
}

QTEST_GUILESS_MAIN(TestPin)
#include "tst_pin.moc"
