#include "data/pin.h"
#include "live_settle.h"
#include "providers/access_control.h"
#include "providers/access_secrets.h"
#include "providers/models/cashiers_model.h"
#include "screen_venue.h"
#include "stdout_capture.h"
#include "ui/settings/auto_lock_choices.h"
#include "ui/settings/cashier_dialog_model.h"
#include "ui/settings/cashier_rows_model.h"
#include "ui/settings/pin_dialog_model.h"
#include "ui/settings/pin_entry.h"
#include "ui/settings/remove_pin_dialog_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The message a key stands for, or none for an empty key.
QString message(const char *key) {
    // Data rows use an empty key for "no error", which then compares equal to the empty text a
    // field check returns for good input.
    return *key ? qtTrId(key) : QString();
}

// A venue with the translations in place, the cashier list followed and the admin PIN read,
// as the screens see it.
struct CashierVenue : ScreenVenue {
    CashiersModel cashierList{repo->watchCashiers()};
    std::unique_ptr<AccessSecrets> secrets;
    std::unique_ptr<PinSetting> pin;

    CashierVenue() {
        if (!readSecrets()) qFatal("the admin PIN was not read");
    }
    // Reads the admin PIN and the sign-in counts from the database anew, as a start does.
    bool readSecrets() {
        pin.reset();
        secrets = std::make_unique<AccessSecrets>(*repo, store);
        pin = std::make_unique<PinSetting>(*secrets);
        secrets->load();
        return QTest::qWaitFor([this] { return pin->known(); }, 10000);
    }
    void settle() { QVERIFY(::settle(*db)); }
    CashiersModel &cashiers() { return cashierList; }
    PinSetting &adminPin() { return *pin; }

    std::optional<Cashier> cashierNamed(const QString &name) {
        for (const Cashier &c : cashiers().items()) {
            if (c.name == name) return c;
        }
        return std::nullopt;
    }
    QStringList names() {
        QStringList out;
        for (const Cashier &c : cashiers().items()) out << c.name;
        return out;
    }
    QString addCashier(const QString &name, std::optional<QString> pin, bool isAdmin = false) {
        const QString id = await(repo->createCashier(name, std::move(pin), isAdmin));
        settle();
        return id;
    }
};

}  // namespace

class TstCashierPinModels : public QObject {
    Q_OBJECT
private slots:
    void cashierPinField_data() {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("error");
        const QString invalid = u"pinInvalid"_s;
        QTest::newRow("five digits") << u"12345"_s << false << QString();
        QTest::newRow("four digits") << u"1234"_s << false << QString();
        QTest::newRow("six digits") << u"123456"_s << false << QString();
        QTest::newRow("spaces around") << u" 4321 "_s << false << QString();
        QTest::newRow("three digits") << u"123"_s << false << invalid;
        QTest::newRow("a letter") << u"12a4"_s << false << invalid;
        QTest::newRow("a sign") << u"-123"_s << false << invalid;
        QTest::newRow("seven digits") << u"1234567"_s << false << QString();
        QTest::newRow("eight digits") << u"12345678"_s << false << QString();
        QTest::newRow("twelve digits") << u"123456789012"_s << false << QString();
        QTest::newRow("thirteen digits") << u"1234567890123"_s << false << invalid;
        QTest::newRow("eight digits and a letter") << u"1234567a"_s << false << invalid;
        QTest::newRow("arabic-indic digits") << u"١٢٣٤"_s << false << invalid;
        QTest::newRow("empty for a new cashier") << QString() << false << invalid;
        QTest::newRow("blank for a new cashier") << u"   "_s << false << invalid;
        QTest::newRow("empty when editing") << QString() << true << QString();
        QTest::newRow("blank when editing") << u"  "_s << true << QString();
        QTest::newRow("three digits when editing") << u"123"_s << true << invalid;
    }
    void cashierPinField() {
        QFETCH(QString, pin);
        QFETCH(bool, editing);
        QFETCH(QString, error);
        QCOMPARE(CashierDialogModel::pinErrorOf(pin, editing), message(error.toLatin1()));
    }

    // Blank is the only thing this check refuses. It sets no upper length:
    // refusedCashierIsReported passes it a name of 121 characters and gets as far as the database.
    void cashierName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("required");
        QTest::newRow("a name") << u"Mia"_s << false;
        QTest::newRow("spaces around") << u"  Mia "_s << false;
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("spaces only") << u"  "_s << true;
    }
    void cashierName() {
        QFETCH(QString, name);
        QFETCH(bool, required);
        QCOMPARE(CashierDialogModel::nameErrorOf(name),
                 required ? qtTrId("fieldRequired") : QString());
    }

    void newAdminPin_data() {
        QTest::addColumn<QString>("newPin");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("newPinError");
        QTest::addColumn<QString>("confirmationError");
        QTest::newRow("five digits twice") << u"12345"_s << u"12345"_s << QString() << QString();
        QTest::newRow("eight digits twice")
            << u"12345678"_s << u"12345678"_s << QString() << QString();
        QTest::newRow("thirteen digits twice")
            << u"1234567890123"_s << u"1234567890123"_s << u"pinInvalid"_s << QString();
        QTest::newRow("confirmation one digit off")
            << u"12345"_s << u"12346"_s << QString() << u"pinMismatch"_s;
        QTest::newRow("confirmation left empty")
            << u"1234"_s << QString() << QString() << u"pinMismatch"_s;
        // Exactly the new text: the confirmation is not trimmed.
        QTest::newRow("confirmation with a space")
            << u"1234"_s << u"1234 "_s << QString() << u"pinMismatch"_s;
        QTest::newRow("three digits") << u"123"_s << u"123"_s << u"pinInvalid"_s << QString();
        QTest::newRow("a letter") << u"12a4"_s << u"12a4"_s << u"pinInvalid"_s << QString();
        QTest::newRow("empty") << QString() << QString() << u"pinInvalid"_s << QString();
    }
    void newAdminPin() {
        QFETCH(QString, newPin);
        QFETCH(QString, confirmation);
        QFETCH(QString, newPinError);
        QFETCH(QString, confirmationError);
        QCOMPARE(PinDialogModel::newPinErrorOf(newPin), message(newPinError.toLatin1()));
        QCOMPARE(PinDialogModel::confirmationErrorOf(newPin, confirmation),
                 message(confirmationError.toLatin1()));
    }

    // Whatever reaches a PIN field, it holds twelve characters at most.
    void pinFieldsTakeTwelveCharacters() {
        CashierVenue venue;
        const QString typed = u"1234567890123"_s;
        const QString kept = u"123456789012"_s;
        QCOMPARE(pinEntry::cut(typed), kept);

        CashierDialogModel cashier(*venue.repo, venue.cashiers(), QString());
        QSignalSpy cashierPin(&cashier, &CashierDialogModel::pinChanged);
        cashier.setPin(typed);
        QCOMPARE(cashier.pin(), kept);
        QCOMPARE(cashierPin.count(), 1);
        // The field shows the thirteenth character until told again, even though the text kept
        // is the same.
        cashier.setPin(typed);
        QCOMPARE(cashierPin.count(), 2);

        PinDialogModel admin(venue.adminPin());
        admin.setCurrent(typed);
        admin.setNewPin(typed);
        admin.setConfirmation(typed);
        QCOMPARE(admin.current(), kept);
        QCOMPARE(admin.newPin(), kept);
        QCOMPARE(admin.confirmation(), kept);

        RemovePinDialogModel removal;
        removal.setPin(typed);
        QCOMPARE(removal.pin(), kept);
    }

    void firstAdminPin_data() {
        QTest::addColumn<QString>("newPin");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<bool>("stored");
        QTest::newRow("five digits") << u"12345"_s << u"12345"_s << true;
        // The confirmation is compared untrimmed, so it has to carry the same space. The PIN is
        // trimmed before it is hashed, which is why the test matches the hash against 2468.
        QTest::newRow("spaces around") << u" 2468"_s << u" 2468"_s << true;
        QTest::newRow("three digits") << u"123"_s << u"123"_s << false;
        QTest::newRow("confirmation one digit off") << u"12345"_s << u"12355"_s << false;
    }
    void firstAdminPin() {
        QFETCH(QString, newPin);
        QFETCH(QString, confirmation);
        QFETCH(bool, stored);
        CashierVenue venue;
        PinDialogModel model(venue.adminPin());
        // With no PIN stored the model is in its "first PIN" mode and does not ask for a current
        // one.
        QVERIFY(!model.changing());
        QSignalSpy saved(&model, &PinDialogModel::saved);
        model.setNewPin(newPin);
        model.setConfirmation(confirmation);
        // True here means that the save was taken up, not that a PIN was stored: the rows with bad
        // input return true as well. CashierDialogModel::save differs and returns false for bad
        // input.
        QVERIFY(model.save());
        // Without a PIN to check there is nothing to wait for.
        QCOMPARE(saved.count(), stored ? 1 : 0);
        QCOMPARE(venue.adminPin().isSet(), stored);
        if (stored) {
            // Dereferenced only in this branch, after isSet has confirmed that there is a value.
            const QString hash = *venue.adminPin().value();
            QVERIFY(hash.startsWith(u"$argon2id$"_s));
            QVERIFY(pinMatches(hash, newPin.trimmed()));
        } else {
            // Which of the two messages appears depends on the row: 123 typed twice fails the
            // first check, 12345 against 12355 the second.
            QVERIFY(!model.newPinError().isEmpty() || !model.confirmationError().isEmpty());
        }
    }

    // The current PIN is trimmed before the check, unlike the confirmation of a new one, so "2468
    // " still matches. An empty field gets the same pinWrong message as a wrong PIN.
    void changeAdminPin_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("matches");
        QTest::newRow("the current PIN") << u"2468"_s << true;
        QTest::newRow("the current PIN with a space") << u"2468 "_s << true;
        QTest::newRow("another PIN") << u"2469"_s << false;
        QTest::newRow("nothing") << QString() << false;
    }
    void changeAdminPin() {
        QFETCH(QString, current);
        QFETCH(bool, matches);
        CashierVenue venue;
        venue.adminPin().set(u"2468"_s);
        const QString before = *venue.adminPin().value();

        PinDialogModel model(venue.adminPin());
        QVERIFY(model.changing());
        // The spy has to exist before save, or a signal sent during the check would go uncounted.
        QSignalSpy saved(&model, &PinDialogModel::saved);
        model.setCurrent(current);
        model.setNewPin(u"13579"_s);
        model.setConfirmation(u"13579"_s);
        QVERIFY(model.save());
        // Checking against the stored hash is slow by design of argon2, so it outlives the call to
        // save, and checking() stays true until the answer is there.
        QVERIFY(model.checking());
        // A second save while the check runs starts nothing.
        QVERIFY(!model.save());
        // The condition is polled while the event loop runs, so ten seconds is only the upper
        // limit for a slow machine, not a fixed delay.
        QTRY_VERIFY_WITH_TIMEOUT(!model.checking(), 10000);

        QCOMPARE(saved.count(), matches ? 1 : 0);
        QCOMPARE(model.currentError(), matches ? QString() : qtTrId("pinWrong"));
        const QString after = *venue.adminPin().value();
        // Exactly one of the two PINs may match afterwards: the new one if the current PIN was
        // right, otherwise the old one.
        QCOMPARE(pinMatches(after, u"13579"_s), matches);
        QCOMPARE(pinMatches(after, u"2468"_s), !matches);
        // Stricter than matching 2468 again: the stored text must be the very same, so a refused
        // change may not even hash the old PIN anew.
        if (!matches) QCOMPARE(after, before);
    }

    // A wrong current PIN and a bad new one are both told after one save.
    void changeAdminPinShowsEveryMessage() {
        CashierVenue venue;
        venue.adminPin().set(u"2468"_s);
        PinDialogModel model(venue.adminPin());
        model.setCurrent(u"1111"_s);
        model.setNewPin(u"12a4"_s);
        model.setConfirmation(u"1234"_s);
        // Here 12a4 contains a letter and 1234 differs from it, yet save still returns true and
        // checks the current PIN. Stopping at the first bad field would leave currentError empty.
        QVERIFY(model.save());
        QTRY_VERIFY_WITH_TIMEOUT(!model.checking(), 10000);
        QCOMPARE(model.currentError(), qtTrId("pinWrong"));
        QCOMPARE(model.newPinError(), qtTrId("pinInvalid"));
        QCOMPARE(model.confirmationError(), qtTrId("pinMismatch"));
        QVERIFY(pinMatches(*venue.adminPin().value(), u"2468"_s));
    }

    void removeAdminPin_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("removed");
        QTest::newRow("hashed, right") << u"hash:2468"_s << u"2468"_s << true;
        QTest::newRow("hashed, wrong") << u"hash:2468"_s << u"8642"_s << false;
        QTest::newRow("hashed, nothing typed") << u"hash:2468"_s << QString() << false;
        QTest::newRow("legacy plain, right") << u"2468"_s << u"2468"_s << true;
        QTest::newRow("legacy plain, wrong") << u"2468"_s << u"246"_s << false;
    }
    void removeAdminPin() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, removed);
        CashierVenue venue;
        if (stored.startsWith(u"hash:"_s)) {
            venue.adminPin().set(stored.mid(5));
        } else {
            // As an older release left it, moved into the database as it was.
            await(venue.repo->setSecret(u"app_pin"_s, stored));
            QVERIFY(venue.readSecrets());
        }
        QVERIFY(venue.adminPin().isSet());
        QFuture<bool> outcome = RemovePinDialogModel::removeIfMatches(venue.adminPin(), typed);
        QVERIFY(roundTrip(outcome));
        QCOMPARE(outcome.result(), removed);
        QCOMPARE(venue.adminPin().isSet(), !removed);
    }

    // The result tells whether a PIN was removed, not whether none is left, so it is false here
    // although no PIN is set in the end.
    void removeWithoutAdminPinDoesNothing() {
        CashierVenue venue;
        QFuture<bool> outcome = RemovePinDialogModel::removeIfMatches(venue.adminPin(), u"1234"_s);
        QVERIFY(roundTrip(outcome));
        QVERIFY(!outcome.result());
        QVERIFY(!venue.adminPin().isSet());
    }

    void newCashier() {
        CashierVenue venue;
        CashierDialogModel model(*venue.repo, venue.cashiers(), QString());
        QVERIFY(!model.editing());
        QSignalSpy saved(&model, &CashierDialogModel::saved);

        // No name and no PIN: both told, nothing written.
        QVERIFY(!model.save());
        QCOMPARE(model.nameError(), qtTrId("fieldRequired"));
        QCOMPARE(model.pinError(), qtTrId("pinInvalid"));
        model.setName(u"  Mia "_s);
        QVERIFY(!model.save());
        QCOMPARE(model.nameError(), QString());
        QCOMPARE(model.pinError(), qtTrId("pinInvalid"));
        // After a save the messages follow the edits.
        model.setPin(u"4321"_s);
        QCOMPARE(model.pinError(), QString());
        model.setIsAdmin(true);
        QVERIFY(model.save());
        // Once the cashier is written, not before.
        QCOMPARE(saved.count(), 0);
        QTRY_COMPARE(saved.count(), 1);

        QTRY_VERIFY_WITH_TIMEOUT(venue.cashierNamed(u"Mia"_s).has_value(), 10000);
        const Cashier mia = *venue.cashierNamed(u"Mia"_s);
        QVERIFY(mia.isAdmin);
        QVERIFY(mia.active);
        QVERIFY(mia.pin && pinMatches(*mia.pin, u"4321"_s));
    }

    void editCashier_data() {
        QTest::addColumn<QString>("typedPin");
        QTest::addColumn<QString>("pinAfter");
        QTest::newRow("PIN left empty") << QString() << u"1111"_s;
        QTest::newRow("PIN left blank") << u"   "_s << u"1111"_s;
        QTest::newRow("a new PIN") << u"22222"_s << u"22222"_s;
    }
    void editCashier() {
        QFETCH(QString, typedPin);
        QFETCH(QString, pinAfter);
        CashierVenue venue;
        const QString id = venue.addCashier(u"Mia"_s, u"1111"_s, true);

        CashierDialogModel model(*venue.repo, venue.cashiers(), id);
        QVERIFY(model.editing());
        QCOMPARE(model.name(), u"Mia"_s);
        QVERIFY(model.isAdmin());
        QCOMPARE(model.pin(), QString());  // never the stored form

        model.setName(u"Mia B."_s);
        model.setPin(typedPin);
        model.setIsAdmin(false);
        QVERIFY(model.save());
        QTRY_VERIFY_WITH_TIMEOUT(venue.cashierNamed(u"Mia B."_s).has_value(), 10000);
        const Cashier mia = *venue.cashierNamed(u"Mia B."_s);
        QCOMPARE(mia.id, id);
        QVERIFY(!mia.isAdmin);
        QVERIFY(mia.pin && pinMatches(*mia.pin, pinAfter));
        QCOMPARE(venue.names(), QStringList{u"Mia B."_s});
    }

    // A write the database refuses reaches the error report, and the form stays open saying
    // so.
    void refusedCashierIsReported() {
        CashierVenue venue;
        CashierDialogModel model(*venue.repo, venue.cashiers(), QString());
        QSignalSpy saved(&model, &CashierDialogModel::saved);
        // The database refuses the write, as a full disk or a fault would.
        refuseInserts(*venue.db, "cashiers");
        model.setName(u"Mia"_s);
        model.setPin(u"1234"_s);
        StdoutCapture capture;
        QVERIFY(model.save());
        venue.settle();
        QTest::qWait(0);
        const QString output = capture.finish();
        QVERIFY2(output.contains(u"settings_cashiers: "_s), qPrintable(output));
        QVERIFY(!output.contains(u"1234"_s));
        QVERIFY(venue.names().isEmpty());
        QTRY_VERIFY(model.failureText().startsWith(u"Nothing was saved: "_s));
        QVERIFY(!model.failureText().contains(u"1234"_s));
        QCOMPARE(saved.count(), 0);
    }

    // The rows follow the list as cashiers come, change and go.
    void cashierRows() {
        CashierVenue venue;
        QAbstractItemModelTester tester(&venue.cashiers(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        CashierRowsModel rows(*venue.repo);
        const QString zoe = venue.addCashier(u"Zoe"_s, std::nullopt);
        const QString ali = venue.addCashier(u"Ali"_s, u"1234"_s, true);
        QCOMPARE(venue.names(), (QStringList{u"Ali"_s, u"Zoe"_s}));
        QCOMPARE(venue.cashiers().rowCount(), 2);
        const QModelIndex first = venue.cashiers().index(0);
        QCOMPARE(first.data(CashiersModel::IsAdminRole).toBool(), true);
        QCOMPARE(first.data(CashiersModel::HasPinRole).toBool(), true);

        QSignalSpy changed(&venue.cashiers(), &QAbstractItemModel::dataChanged);
        rows.setActive(zoe, u"Zoe"_s, false);
        venue.settle();
        QVERIFY(!venue.cashierNamed(u"Zoe"_s)->active);
        QVERIFY(venue.cashierNamed(u"Ali"_s)->active);
        QCOMPARE(venue.cashiers().index(1).data(CashiersModel::ActiveRole).toBool(), false);
        QVERIFY(changed.count() >= 1);

        // Switching back keeps the PIN and the admin flag of the other row untouched.
        rows.setActive(ali, u"Ali"_s, false);
        rows.setActive(ali, u"Ali"_s, true);
        venue.settle();
        const Cashier aliNow = *venue.cashierNamed(u"Ali"_s);
        QVERIFY(aliNow.active && aliNow.isAdmin);
        QVERIFY(aliNow.pin && pinMatches(*aliNow.pin, u"1234"_s));

        rows.remove(ali);
        venue.settle();
        QCOMPARE(venue.names(), QStringList{u"Zoe"_s});
        // A cashier already gone is no error.
        StdoutCapture capture;
        rows.remove(ali);
        venue.settle();
        QTest::qWait(0);
        QCOMPARE(capture.finish(), QString());
        QCOMPARE(venue.names(), QStringList{u"Zoe"_s});
    }

    void autoLockChoices() {
        CashierVenue venue;
        AutoLockChoices choices;
        QSignalSpy relabelled(&choices, &AutoLockChoices::itemsChanged);
        choices.setLanguage(&venue.language);
        QCOMPARE(relabelled.count(), 1);
        const QVariantList items = choices.items();
        QCOMPARE(items.size(), 4);
        QList<qint64> values;
        QStringList labels;
        for (const QVariant &item : items) {
            values << item.toMap().value(u"value"_s).toLongLong();
            labels << item.toMap().value(u"label"_s).toString();
        }
        QCOMPARE(values, (QList<qint64>{0, 5, 15, 30}));
        QCOMPARE(labels.at(0), qtTrId("autoLockOff"));
        QCOMPARE(labels.at(2), qtTrId("autoLockMinutes").arg(15));
        venue.language.setLanguage(u"ar"_s);
        QTRY_VERIFY(relabelled.count() >= 2);
        // A right-to-left sentence, its number isolated.
        QCOMPARE(choices.items().at(1).toMap().value(u"label"_s).toString(),
                 u"\u200F"_s + qtTrId("autoLockMinutes").arg(u"\u20685\u2069"_s));
        QVERIFY(choices.items().at(1).toMap().value(u"label"_s).toString() != u"5 min"_s);
    }
};

// Supplies main with an application object and runs the slots. The moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstCashierPinModels)
#include "tst_cashier_pin_models.moc"
