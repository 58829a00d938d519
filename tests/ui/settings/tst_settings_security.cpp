#include "data/pin.h"
#include "live_settle.h"
#include "ui/lock/lock_screen_model.h"
#include "ui_driver.h"
#include "ui_fixture.h"

#include <QtQuickTest/quicktest.h>
#include <QThreadPool>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The admin at the counter: the run starts locked with no admin PIN and the admin signs in,
// so setting the first PIN keeps the rights.
struct AdminAtCounter {
    // Must stay above `ui`: members are built in the order they are declared, and the driver is
    // built from the venue.
    UiVenue venue;
    UiDriver ui{venue};

    explicit AdminAtCounter(int width = 1280, int height = 800) : venue({}, width, height) {
        // A QVERIFY here would merely return from the constructor and let the test go on without
        // rights, so a failed unlock ends the whole run instead.
        if (!venue.state->appLockedProvider()->unlockSetup()) qFatal("no setup unlock");
    }

    PinSetting &adminPin() { return *venue.state->pinProvider(); }
    QList<Cashier> cashiers() { return venue.state->cashiersProvider()->items(); }

    // Opens the overlay from the navigation and chooses a group (a tab on a narrow overlay).
    bool openGroup(const QString &key) {
        // The settings entry is in the sidebar, or in the drawer of a handset.
        if (!venue.waitFor(u"homeShell"_s)) return false;
        if (!venue.find(u"sidebar"_s) && !ui.clickWhenShown(u"menuButton"_s)) return false;
        if (!ui.clickWhenShown(u"nav_navSettings"_s)) return false;
        if (!ui.waitStill(u"settingsClose"_s)) return false;
        return chooseGroup(key);
    }

    // Chooses a group of the open overlay.
    bool chooseGroup(const QString &key) {
        const QString item = venue.find(u"settingsGroup_"_s + key) ? u"settingsGroup_"_s + key
                                                                   : u"settingsTab_"_s + key;
        if (!ui.clickWhenShown(item)) return false;
        return QTest::qWaitFor([&] {
            auto *model = venue.window()->findChild<QObject *>(u"settingsOverlayModel"_s);
            return model && model->property("selectedGroup").toString() == key;
        });
    }

    // Returns false when the item is still found at the end of the wait, so callers wrap it in
    // QVERIFY.
    bool gone(const QString &name) {
        return QTest::qWaitFor([&] { return !venue.find(name); });
    }

    // Lets every PIN check on a worker thread end and its outcome arrive here.
    void checksDone() {
        // The order matters: waitForDone blocks this thread until the pool is idle, and an outcome
        // queued for this thread arrives only when events run again, which qWait sees to.
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(50);
    }

    // Chooses `value` ("__admin" or a cashier's id) on the lock screen, types `pin` into its
    // field key by key and presses Enter.
    bool signInByKeys(const QString &value, const QString &pin) {
        if (!venue.waitFor(u"lockScreen"_s) || !ui.clickWhenShown(u"cashierChooser"_s))
            return false;
        if (!ui.clickWhenShown(u"chooserEntry:"_s + value)) return false;
        QQuickItem *field = venue.waitFor(u"pinField"_s);
        if (!field || !QTest::qWaitFor([&] { return field->hasActiveFocus(); })) return false;
        for (const QChar c : pin) QTest::keyClick(venue.window(), c.toLatin1());
        if (field->property("text").toString() != pin) return false;
        QTest::keyClick(venue.window(), Qt::Key_Return);
        return QTest::qWaitFor([&] { return !venue.state->appLockedProvider()->locked(); }, 10000);
    }

    // Looks inside one row because the part names repeat from row to row. Null when the row
    // doesn't come up in time or has no such part.
    QQuickItem *rowPart(int row, const QString &part) {
        QQuickItem *item = venue.waitFor(u"cashierRow_%1"_s.arg(row));
        return item ? UiVenue::findIn(item, part) : nullptr;
    }
};

}  // namespace

class TstSettingsSecurity : public QObject {
    Q_OBJECT
private slots:
    void pinRowsFollowTheAdminPin();
    void wrongCurrentPinKeepsTheOldOne();
    void removeNeedsTheRightPin();
    void autoLockAndStartLockedAreStored();
    void lockNowClosesAndLocks();
    void addEditToggleAndDeleteCashier();
    void cashierDialogOnHandset();
    void longPinsSetAndSignIn_data();
    void longPinsSetAndSignIn();
};

void TstSettingsSecurity::pinRowsFollowTheAdminPin() {
    AdminAtCounter admin;
    QVERIFY(admin.openGroup(u"security"_s));
    QVERIFY(admin.venue.waitFor(u"pinRow"_s));
    QCOMPARE(admin.ui.text(u"pinSetButton"_s), qtTrId("pinSet"));
    // `find` doesn't wait, so absence means something only because pinRow has been waited for
    // above.
    for (const QString &name :
         {u"pinRemoveButton"_s, u"autoLockDropdown"_s, u"startLockedSwitch"_s, u"lockNowRow"_s})
        QVERIFY2(!admin.venue.find(name), qPrintable(name));

    QVERIFY(admin.ui.clickWhenShown(u"pinSetButton"_s));
    QVERIFY(admin.ui.waitStill(u"pinNewField"_s));
    QVERIFY(!admin.venue.find(u"pinCurrentField"_s));  // nothing to ask for yet
    // Three digits and a differing confirmation are refused, and the dialog stays.
    QVERIFY(admin.ui.typeInto(u"pinNewField"_s, u"246"_s));
    QVERIFY(admin.ui.typeInto(u"pinConfirmField"_s, u"2467"_s));
    QVERIFY(admin.ui.clickWhenShown(u"pinSave"_s));
    QTRY_COMPARE(admin.ui.text(u"pinNewError"_s), qtTrId("pinInvalid"));
    // Both errors come from the same press of save: "246" is too short and "2467" differs from it.
    // Once the first text has arrived, the second is read without waiting.
    QCOMPARE(admin.ui.text(u"pinConfirmError"_s), qtTrId("pinMismatch"));
    QVERIFY(!admin.adminPin().isSet());

    QVERIFY(admin.ui.typeInto(u"pinNewField"_s, u"2468"_s));
    QVERIFY(admin.ui.typeInto(u"pinConfirmField"_s, u"2468"_s));
    QVERIFY(admin.ui.clickWhenShown(u"pinSave"_s));
    QVERIFY(admin.gone(u"pinSave"_s));
    // The dialog has closed by now, so the PIN is read without a wait. This check also guards the
    // dereference in the next line.
    QVERIFY(admin.adminPin().isSet());
    QVERIFY(pinMatches(*admin.adminPin().value(), u"2468"_s));

    // The locking rows appear with the PIN.
    for (const QString &name :
         {u"pinRemoveButton"_s, u"autoLockDropdown"_s, u"startLockedSwitch"_s, u"lockNowRow"_s})
        QVERIFY2(admin.venue.waitFor(name), qPrintable(name));
    // One button serves both cases: its text turns from "set" to "change" once a PIN exists.
    QCOMPARE(admin.ui.text(u"pinSetButton"_s), qtTrId("pinChange"));
    QQuickItem *subtitle = UiVenue::findIn(admin.venue.find(u"pinRow"_s), u"settingsRowSubtitle"_s);
    QVERIFY(subtitle);
    QCOMPARE(subtitle->property("text").toString(), qtTrId("pinEnabled"));
}

void TstSettingsSecurity::wrongCurrentPinKeepsTheOldOne() {
    AdminAtCounter admin;
    // Set at the provider and not through the dialog, so that the dialog opens with a PIN to ask
    // for.
    admin.adminPin().set(u"2468"_s);
    QVERIFY(admin.openGroup(u"security"_s));

    QVERIFY(admin.ui.clickWhenShown(u"pinSetButton"_s));
    QVERIFY(admin.ui.typeInto(u"pinCurrentField"_s, u"1111"_s));
    QVERIFY(admin.ui.typeInto(u"pinNewField"_s, u"13579"_s));
    QVERIFY(admin.ui.typeInto(u"pinConfirmField"_s, u"13579"_s));
    QVERIFY(admin.ui.clickWhenShown(u"pinSave"_s));
    // The typed PIN is checked on a worker thread, hence ten seconds instead of the usual five.
    QTRY_COMPARE_WITH_TIMEOUT(admin.ui.text(u"pinCurrentError"_s), qtTrId("pinWrong"), 10000);
    QVERIFY(admin.venue.find(u"pinSave"_s));
    // The refused attempt must leave the stored PIN as it was, so 2468 still matches and 13579
    // hasn't been taken.
    QVERIFY(pinMatches(*admin.adminPin().value(), u"2468"_s));

    // The right one changes it.
    QVERIFY(admin.ui.typeInto(u"pinCurrentField"_s, u"2468"_s));
    QVERIFY(admin.ui.clickWhenShown(u"pinSave"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!admin.venue.find(u"pinSave"_s), 10000);
    QVERIFY(pinMatches(*admin.adminPin().value(), u"13579"_s));
}

void TstSettingsSecurity::removeNeedsTheRightPin() {
    AdminAtCounter admin;
    admin.adminPin().set(u"2468"_s);
    QVERIFY(admin.openGroup(u"security"_s));

    QVERIFY(admin.ui.clickWhenShown(u"pinRemoveButton"_s));
    QVERIFY(admin.ui.typeInto(u"removePinField"_s, u"9999"_s));
    QVERIFY(admin.ui.clickWhenShown(u"removePinConfirm"_s));
    // The dialog goes at once, without a word about the wrong PIN.
    QVERIFY(admin.gone(u"removePinConfirm"_s));
    // The dialog closes before the check has ended. Without this wait the PIN would still be set
    // simply because nothing had been decided yet, and the test would pass for the wrong reason.
    admin.checksDone();
    QVERIFY(admin.adminPin().isSet());
    QVERIFY(admin.venue.find(u"lockNowRow"_s));

    QVERIFY(admin.ui.clickWhenShown(u"pinRemoveButton"_s));
    QVERIFY(admin.ui.typeInto(u"removePinField"_s, u"2468"_s));
    QVERIFY(admin.ui.clickWhenShown(u"removePinConfirm"_s));
    // Here the outcome is a change, so it can be polled for; the wrong PIN above changes nothing
    // and needs checksDone instead.
    QTRY_VERIFY_WITH_TIMEOUT(!admin.adminPin().isSet(), 10000);
    QVERIFY(admin.gone(u"lockNowRow"_s));
    QVERIFY(!admin.venue.find(u"pinRemoveButton"_s));
    QCOMPARE(admin.ui.text(u"pinSetButton"_s), qtTrId("pinSet"));
}

void TstSettingsSecurity::autoLockAndStartLockedAreStored() {
    AdminAtCounter admin;
    admin.adminPin().set(u"2468"_s);
    QVERIFY(admin.openGroup(u"security"_s));

    // Nothing was stored beforehand, so this is the default value.
    QCOMPARE(admin.venue.waitFor(u"autoLockDropdown"_s)->property("value").toLongLong(), 0);
    QVERIFY(admin.ui.clickWhenShown(u"autoLockDropdown"_s));
    // Entry 2 is the third of the menu, counted from 0, and stands for 15 minutes, as the stored
    // value below shows.
    QVERIFY(admin.ui.clickWhenShown(u"miniDropdownEntry2"_s));
    QVERIFY(admin.gone(u"miniDropdownEntry2"_s));  // the menu takes clicks until it has faded
    QTRY_COMPARE(admin.venue.state->autoLockProvider()->value(), 15);
    QTRY_COMPARE(UiVenue::findIn(admin.venue.find(u"autoLockDropdown"_s), u"miniDropdownLabel"_s)
                     ->property("text")
                     .toString(),
                 qtTrId("autoLockMinutes").arg(15));

    // On by default, so a single click turns it off.
    QVERIFY(admin.venue.state->startLockedProvider()->value());
    QVERIFY(admin.ui.clickWhenShown(u"startLockedSwitch"_s));
    QTRY_VERIFY(!admin.venue.state->startLockedProvider()->value());
    QVERIFY(!admin.venue.find(u"startLockedSwitch"_s)->property("checked").toBool());
}

// Locking has two visible results, and both are checked: the lock screen comes up and the settings
// overlay goes away with it.
void TstSettingsSecurity::lockNowClosesAndLocks() {
    AdminAtCounter admin;
    admin.adminPin().set(u"2468"_s);
    QVERIFY(admin.openGroup(u"security"_s));
    QVERIFY(admin.ui.clickWhenShown(u"lockNowRow"_s));
    QTRY_VERIFY(admin.venue.state->appLockedProvider()->locked());
    QVERIFY(admin.venue.waitFor(u"lockScreen"_s));
    QVERIFY(admin.gone(u"settingsClose"_s));
}

void TstSettingsSecurity::addEditToggleAndDeleteCashier() {
    AdminAtCounter admin;
    QVERIFY(admin.openGroup(u"cashiers"_s));
    QVERIFY(!admin.venue.find(u"cashierRow_0"_s));

    // A new cashier needs a PIN.
    QVERIFY(admin.ui.clickWhenShown(u"cashierAddRow"_s));
    QVERIFY(admin.ui.typeInto(u"cashierNameField"_s, u"Mia"_s));
    QVERIFY(admin.ui.clickWhenShown(u"cashierSave"_s));
    QTRY_COMPARE(admin.ui.text(u"cashierPinError"_s), qtTrId("pinInvalid"));
    QVERIFY(admin.venue.find(u"cashierSave"_s));
    QVERIFY(settle(admin.venue.state->database()));
    QCOMPARE(admin.venue.count("SELECT COUNT(*) FROM cashiers"), 0);

    QVERIFY(admin.ui.typeInto(u"cashierPinField"_s, u"4321"_s));
    QVERIFY(admin.ui.clickWhenShown(u"cashierAdminSwitch"_s));
    QVERIFY(admin.ui.clickWhenShown(u"cashierSave"_s));
    QVERIFY(admin.gone(u"cashierSave"_s));
    QVERIFY(admin.venue.waitFor(u"cashierRow_0"_s));
    QTRY_COMPARE(admin.rowPart(0, u"cashierName"_s)->property("text").toString(), u"Mia"_s);
    QVERIFY(admin.rowPart(0, u"cashierAdminBadge"_s));
    // A wide panel shows the whole name.
    QVERIFY(!admin.rowPart(0, u"cashierName"_s)->property("truncated").toBool());
    QCOMPARE(admin.cashiers().size(), 1);
    const Cashier mia = admin.cashiers().first();
    QVERIFY(mia.isAdmin);
    QVERIFY(mia.pin && pinMatches(*mia.pin, u"4321"_s));

    // Editing with the PIN left empty keeps it.
    // The only row: its buttons are the only ones of their names.
    QVERIFY(admin.ui.clickWhenShown(u"cashierEdit"_s));
    QVERIFY(admin.ui.waitStill(u"cashierNameField"_s));
    QCOMPARE(admin.ui.text(u"cashierNameField"_s), u"Mia"_s);
    QCOMPARE(admin.ui.text(u"cashierPinField"_s), QString());
    QVERIFY(admin.venue.find(u"cashierPinHint"_s));
    QVERIFY(admin.ui.typeInto(u"cashierNameField"_s, u"Mia B"_s));
    QVERIFY(admin.ui.clickWhenShown(u"cashierSave"_s));
    QVERIFY(admin.gone(u"cashierSave"_s));
    QTRY_COMPARE(admin.cashiers().first().name, u"Mia B"_s);
    QVERIFY(pinMatches(*admin.cashiers().first().pin, u"4321"_s));
    QVERIFY(admin.cashiers().first().isAdmin);

    // The switch deactivates the cashier.
    QVERIFY(admin.rowPart(0, u"cashierActive"_s)->property("checked").toBool());
    QVERIFY(admin.ui.clickWhenShown(u"cashierActive"_s));
    QTRY_VERIFY(!admin.cashiers().first().active);
    QTRY_VERIFY(!admin.rowPart(0, u"cashierActive"_s)->property("checked").toBool());
    QVERIFY(pinMatches(*admin.cashiers().first().pin, u"4321"_s));

    // Deleting asks first: Cancel keeps the cashier, Delete takes it.
    QVERIFY(admin.ui.clickWhenShown(u"cashierDelete"_s));
    QVERIFY(admin.ui.waitStill(u"confirmAccept"_s));
    QCOMPARE(admin.ui.text(u"confirmQuestion"_s),
             u"Delete cashier \"\u2068Mia B\u2069\"? Their shifts stay in the reports."_s);
    QVERIFY(admin.ui.clickWhenShown(u"confirmCancel"_s));
    QVERIFY(admin.gone(u"confirmCancel"_s));
    QCOMPARE(admin.venue.count("SELECT COUNT(*) FROM cashiers"), 1);
    QVERIFY(admin.ui.clickWhenShown(u"cashierDelete"_s));
    QVERIFY(admin.ui.clickWhenShown(u"confirmAccept"_s));
    QTRY_VERIFY(admin.cashiers().isEmpty());
    QVERIFY(admin.gone(u"cashierRow_0"_s));
    QCOMPARE(admin.venue.count("SELECT COUNT(*) FROM cashiers"), 0);
    QVERIFY(admin.venue.find(u"settingsClose"_s));
}

void TstSettingsSecurity::cashierDialogOnHandset() {
    AdminAtCounter admin(400, 800);
    QVERIFY(admin.openGroup(u"cashiers"_s));
    QVERIFY(admin.ui.clickWhenShown(u"cashierAddRow"_s));
    // Waits until the dialog rests: measured while it still moves, the field's position below
    // would be one from the middle of the animation.
    QQuickItem *dialog = admin.ui.waitStill(u"cashierSave"_s);
    QVERIFY(dialog);
    QQuickItem *field = admin.venue.find(u"cashierNameField"_s);
    // The field's own rectangle starts at 0,0, so it is mapped into the scene, where the window
    // spans 0 to 400. A dialog laid out for a wide window would stick out on one side.
    const QRectF inScene = field->mapRectToScene(QRectF(0, 0, field->width(), field->height()));
    QVERIFY(inScene.left() >= 0 && inScene.right() <= 400);
    QVERIFY(admin.ui.typeInto(u"cashierNameField"_s, u"Ali"_s));
    // Six digits are accepted here, four and five in the other tests, while three are refused.
    QVERIFY(admin.ui.typeInto(u"cashierPinField"_s, u"123456"_s));
    QVERIFY(admin.ui.clickWhenShown(u"cashierSave"_s));
    QVERIFY(admin.gone(u"cashierSave"_s));
    QTRY_COMPARE(admin.cashiers().size(), 1);
    QVERIFY(!admin.cashiers().first().isAdmin);
    QVERIFY(pinMatches(*admin.cashiers().first().pin, u"123456"_s));
}

void TstSettingsSecurity::longPinsSetAndSignIn_data() {
    QTest::addColumn<QString>("adminPin");
    QTest::addColumn<QString>("cashierPin");
    QTest::newRow("six digits") << u"135790"_s << u"246802"_s;
    QTest::newRow("eight digits") << u"13579024"_s << u"24680135"_s;
    QTest::newRow("twelve digits") << u"135790246801"_s << u"246801357902"_s;
}

// PINs longer than the old six digits, typed into the forms that suggest them, stored through
// the settings and the repository, and signed in with on the lock screen.
void TstSettingsSecurity::longPinsSetAndSignIn() {
    QFETCH(QString, adminPin);
    QFETCH(QString, cashierPin);
    AdminAtCounter admin;

    QVERIFY(admin.openGroup(u"security"_s));
    QVERIFY(admin.ui.clickWhenShown(u"pinSetButton"_s));
    QVERIFY(admin.ui.typeInto(u"pinNewField"_s, adminPin));
    QVERIFY(admin.ui.typeInto(u"pinConfirmField"_s, adminPin));
    QCOMPARE(admin.ui.text(u"pinNewField"_s), adminPin);
    QVERIFY(admin.venue.find(u"pinNewHint"_s));
    QCOMPARE(admin.ui.text(u"pinNewHint"_s), qtTrId("pinLengthHint"));
    QVERIFY(admin.ui.clickWhenShown(u"pinSave"_s));
    QVERIFY(admin.gone(u"pinSave"_s));
    QVERIFY(pinMatches(*admin.adminPin().value(), adminPin));

    QVERIFY(admin.chooseGroup(u"cashiers"_s));
    QVERIFY(admin.ui.clickWhenShown(u"cashierAddRow"_s));
    QVERIFY(admin.ui.typeInto(u"cashierNameField"_s, u"Mia"_s));
    QVERIFY(admin.ui.typeInto(u"cashierPinField"_s, cashierPin));
    QCOMPARE(admin.ui.text(u"cashierPinField"_s), cashierPin);
    QVERIFY(admin.venue.find(u"cashierPinLengthHint"_s));
    QCOMPARE(admin.ui.text(u"cashierPinLengthHint"_s), qtTrId("pinLengthHint"));
    QVERIFY(admin.ui.clickWhenShown(u"cashierSave"_s));
    QVERIFY(admin.gone(u"cashierSave"_s));
    QTRY_COMPARE(admin.cashiers().size(), 1);
    const Cashier mia = admin.cashiers().first();
    QVERIFY(mia.pin && pinMatches(*mia.pin, cashierPin));

    QVERIFY(admin.chooseGroup(u"security"_s));
    QVERIFY(admin.ui.clickWhenShown(u"lockNowRow"_s));
    QTRY_VERIFY(admin.venue.state->appLockedProvider()->locked());
    QVERIFY(admin.signInByKeys(mia.id, cashierPin));
    QCOMPARE(admin.venue.state->sessionRoleProvider()->value(), u"cashier"_s);
    QCOMPARE(admin.venue.state->currentCashierProvider()->text(), mia.id);

    admin.venue.state->appLockedProvider()->lock();
    QVERIFY(admin.signInByKeys(LockScreenModel::adminValue, adminPin));
    QCOMPARE(admin.venue.state->sessionRoleProvider()->value(), u"admin"_s);
}

QTEST_MAIN(TstSettingsSecurity)
#include "tst_settings_security.moc"
