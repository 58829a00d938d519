/*
 * Exercises ValueFamily, which hands out shared handles to one value per key and drops the key
 * with the last handle. Fixture::get() passes the family an object that its values use and a maker
 * that builds a FakeValue. That value holds the object only weakly and reports from its
 * destructor, through a shared flag, whether it was still there. The tests drop handles, the
 * fixture's own reference or the family itself in different orders, then check the flag, the
 * family's size and weak pointers to see what went and when.
 */
#include "providers/value_family.h"

#include <QPointer>
#include <QScopedValueRollback>
#include <QtTest>

#include <memory>
#include <stdexcept>

namespace {

// A family value without a database: it notes whether what it uses was still there when it
// went, and can tell its observers something the way a live value does.
class FakeValue : public QObject {
    Q_OBJECT
public:
    FakeValue(QString key, std::weak_ptr<const void> uses, std::shared_ptr<bool> usesOutlivedMe)
        : m_key(std::move(key)),
          m_uses(std::move(uses)),
          m_usesOutlivedMe(std::move(usesOutlivedMe)) {}
    // The flag means something only once the test has dropped its own reference; until then the
    // object would be there whatever the family did.
    ~FakeValue() override { *m_usesOutlivedMe = !m_uses.expired(); }

    const QString &key() const { return m_key; }
    bool delivering() const { return m_delivering; }
    int told() const { return m_told; }

    // Like a live value's delivery: it still uses the object after the signal.
    void tell() {
        // Restores the flag by writing to this object after news() returns, as does the count
        // below, so a value destroyed inside the signal would be written to after its end.
        const QScopedValueRollback delivering(m_delivering, true);
        emit news();
        ++m_told;
    }

signals:
    void news();

private:
    QString m_key;
    std::weak_ptr<const void> m_uses;
    // Shared with the fixture so that the answer can be read once the value is gone.
    std::shared_ptr<bool> m_usesOutlivedMe;
    bool m_delivering = false;
    int m_told = 0;
};

// A family with what its values use, counting the values it makes.
struct Fixture {
    std::shared_ptr<const int> uses = std::make_shared<const int>(0);
    std::shared_ptr<bool> usesOutlivedValue = std::make_shared<bool>(false);
    int made = 0;
    // Held by pointer so that a test can destroy the family while handles are still out.
    std::unique_ptr<ValueFamily<FakeValue>> family = std::make_unique<ValueFamily<FakeValue>>();

    std::shared_ptr<FakeValue> get(const QString &key) {
        // The maker runs only when the key has no value, so `made` counts values and not calls.
        return family->get(key, uses, [&] {
            ++made;
            return std::make_unique<FakeValue>(key, uses, usesOutlivedValue);
        });
    }
};

}  // namespace

class TestValueFamily : public QObject {
    Q_OBJECT
private slots:
    void observersOfAKeyShareOneValue();
    void lastHandleEndsTheValueAndForgetsItsKey();
    void keyObservedAgainGetsANewValue();
    void keysDoNotPileUp();
    void valueOutlivesTheFamily();
    void letGoOfInAnswerToItsOwnSignal();
    void failedMakeLeavesNoEntry();
};

void TestValueFamily::observersOfAKeyShareOneValue() {
    Fixture f;
    const auto first = f.get(u"a"_qs);
    const auto second = f.get(u"a"_qs);
    const auto other = f.get(u"b"_qs);
    QCOMPARE(first, second);
    QVERIFY(first != other);
    QCOMPARE(first->key(), u"a"_qs);
    QCOMPARE(other->key(), u"b"_qs);
    // Three calls over two keys make two values.
    QCOMPARE(f.made, 2);
    QCOMPARE(f.family->size(), 2);
    QCOMPARE(f.family->find(u"a"_qs), first);
    QCOMPARE(f.family->find(u"c"_qs), nullptr);
}

void TestValueFamily::lastHandleEndsTheValueAndForgetsItsKey() {
    Fixture f;
    auto first = f.get(u"a"_qs);
    auto second = f.get(u"a"_qs);
    const QPointer<FakeValue> value = first.get();
    const std::weak_ptr<const int> uses = f.uses;
    f.uses.reset();  // from now on only the value keeps it

    first.reset();
    QVERIFY(value);
    QCOMPARE(f.family->size(), 1);
    QVERIFY(!uses.expired());

    second.reset();  // gone at once, not on a later turn of the event loop
    QVERIFY(!value);
    QCOMPARE(f.family->size(), 0);
    QCOMPARE(f.family->find(u"a"_qs), nullptr);
    QVERIFY(*f.usesOutlivedValue);
    QVERIFY(uses.expired());
}

void TestValueFamily::keyObservedAgainGetsANewValue() {
    Fixture f;
    auto first = f.get(u"a"_qs);
    QPointer<FakeValue> old = first.get();
    first.reset();
    QVERIFY(!old);
    const auto again = f.get(u"a"_qs);
    QCOMPARE(f.made, 2);
    QCOMPARE(again->told(), 0);
    QCOMPARE(f.family->find(u"a"_qs), again);
    QCOMPARE(f.family->size(), 1);
}

void TestValueFamily::keysDoNotPileUp() {
    Fixture f;
    const auto kept = f.get(u"kept"_qs);
    for (int i = 0; i < 1000; ++i) {
        // The handle dies at the end of each pass, so the size is `kept` plus this one, and 1
        // after the loop; 1 + 1000 values were made.
        const auto value = f.get(QString::number(i));
        QCOMPARE(f.family->size(), 2);
    }
    QCOMPARE(f.family->size(), 1);
    QCOMPARE(f.made, 1001);
    QCOMPARE(f.family->find(u"kept"_qs), kept);
}

void TestValueFamily::valueOutlivesTheFamily() {
    Fixture f;
    auto held = f.get(u"a"_qs);
    const QPointer<FakeValue> value = held.get();
    const std::weak_ptr<const int> uses = f.uses;
    f.uses.reset();
    f.family.reset();

    // The holder still has a whole value, and what it uses.
    QVERIFY(value);
    QCOMPARE(held->key(), u"a"_qs);
    QVERIFY(!uses.expired());
    // The last release comes after the family's end, so it must work without the family.
    held.reset();
    QVERIFY(!value);
    QVERIFY(*f.usesOutlivedValue);
    QVERIFY(uses.expired());
}

void TestValueFamily::letGoOfInAnswerToItsOwnSignal() {
    Fixture f;
    auto held = f.get(u"a"_qs);
    const QPointer<FakeValue> value = held.get();
    const std::weak_ptr<const int> uses = f.uses;
    f.uses.reset();
    connect(held.get(), &FakeValue::news, this, [&held] { held.reset(); });

    // Called through the QPointer because the slot empties `held` while tell() is still running.
    value->tell();
    // The value finished telling before it went; its key was forgotten at once.
    QVERIFY(value);
    QCOMPARE(value->told(), 1);
    QCOMPARE(f.family->size(), 0);
    QCOMPARE(f.family->find(u"a"_qs), nullptr);
    // The fixture's `uses` is empty by now, so this value will write false to the shared flag when
    // it goes; it has to live past the check of that flag below.
    const auto fresh = f.get(u"a"_qs);
    QVERIFY(fresh.get() != value.data());

    QTRY_VERIFY(!value);
    QVERIFY(*f.usesOutlivedValue);
    QVERIFY(uses.expired());
    // The late end of the old value must not remove the entry its successor now has under the same
    // key.
    QCOMPARE(f.family->size(), 1);
}

void TestValueFamily::failedMakeLeavesNoEntry() {
    Fixture f;
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             f.family->get(u"a"_qs, f.uses, []() -> std::unique_ptr<FakeValue> {
                                 throw std::runtime_error("no database");
                             }));
    QCOMPARE(f.family->size(), 0);
    // Only the fixture's own reference is left, so the failed attempt kept none.
    QCOMPARE(f.uses.use_count(), 1);
    const auto value = f.get(u"a"_qs);
    QCOMPARE(value->key(), u"a"_qs);
}

QTEST_GUILESS_MAIN(TestValueFamily)
#include "tst_value_family.moc"
