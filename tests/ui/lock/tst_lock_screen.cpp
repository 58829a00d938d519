#include "../../providers/state_fixture.h"
#include "data/connection.h"
#include "data/pin.h"
#include "field_messages.h"
#include "stdout_capture.h"
#include "ui/lock/lock_screen_model.h"
#include "ui_fixture.h"
#include "view_model_inputs.h"

#include <QSignalSpy>
#include <QTemporaryFile>
#include <QThreadPool>
#include <QtTest>

#include <unistd.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace {

// The PINs as a person types them. Tests that need a stored admin PIN pass this one through
// hashPin() first.
const QString adminPin = QStringLiteral("2468");
const QString miaPin = QStringLiteral("4321");
// These two values stand in the same list as the cashiers' ids and mark the entries that are no
// cashier.
const QString noChoice = LockScreenModel::selectValue;
const QString adminChoice = LockScreenModel::adminValue;

// The state container alone over a fresh store and database, for the model's own cases.
struct StateOnly {
    // Members are destroyed in reverse order, so the directory goes last, after the state and the
    // store whose files lie in it. The clock likewise outlives the state that reads it.
    QTemporaryDir dir;
    FakeClock clock;
    std::shared_ptr<SettingsStore> store;
    std::unique_ptr<AppState> state;

    explicit StateOnly(const std::function<void(SettingsStore &)> &prepare = {}) {
        store = await(SettingsStore::load(dir.filePath(QStringLiteral("settings.json"))));
        if (prepare) prepare(*store);
        start();
    }
    AppRepository &repo() { return state->repository(); }

    // As the next start finds the folder.
    void restart() {
        state.reset();
        store->flush();
        store = await(SettingsStore::load(dir.filePath(QStringLiteral("settings.json"))));
        start();
    }

private:
    // Opens the database as start-up does and waits for the admin PIN and the sign-in counts.
    void start() {
        state = std::make_unique<AppState>(store, dir.filePath(QStringLiteral("parlorbox.sqlite")),
                                           clock.clock());
        state->start();
        if (!QTest::qWaitFor([this] { return state->pinProvider()->known(); }, 10000))
            qFatal("the admin PIN was not read");
    }
};

// Stores the text exactly as given, so the caller decides between a hashed and a plain PIN. An
// empty text writes no key at all, which is the state of a fresh install. The text is captured by
// value because the returned function runs after this one has ended.
std::function<void(SettingsStore &)> withAdminPin(const QString &stored) {
    return [stored](SettingsStore &s) {
        if (!stored.isEmpty()) s.setString(QStringLiteral("app_pin"), stored);
    };
}

// Counts all rows of the table, whether the shift is open or closed, and asks the database
// directly, so the result does not depend on a provider having caught up.
qint64 shiftRows(AppState &state) {
    return await(state.database().run([](Connection &c) {
        SQLite::Statement &count = c.prepare("SELECT COUNT(*) FROM \"shifts\"");
        count.executeStep();
        return qint64(count.getColumn(0).getInt64());
    }));
}

// Runs raw SQL on the state's own database and returns once it is done. The text is copied into
// the job, which therefore does not depend on the caller's string.
void execute(AppState &state, const std::string &sqlText) {
    await(state.database().run([sqlText](Connection &c) { c.execute(sqlText); }));
}

QString createCashier(AppState &state, const QString &name, const QString &pin = {},
                      bool active = true) {
    // An empty PIN is passed as no value, which makes a cashier without a PIN and not one with an
    // empty PIN.
    const QString id = await(state.repository().createCashier(
        name, pin.isEmpty() ? std::nullopt : std::optional<QString>(pin)));
    // A cashier is created active and switched off in a second step, so a live list may hold the
    // name for a moment. Tests therefore wait for the final list.
    if (!active) await(state.repository().updateCashier(id, name, false));
    return id;
}

// A ticker on the container's clock, made once per container and owned by it.
SecondTicker *tickerOf(AppState &state) {
    // Only direct children are searched, so a ticker that belongs to an object deeper in the state
    // is not mistaken for this one.
    auto *ticker = state.findChild<SecondTicker *>(QString(), Qt::FindDirectChildrenOnly);
    // A new ticker gets the state as its parent, which deletes it and lets the next call find it.
    // A test that ticks by hand thus reaches the same ticker as the model.
    return ticker ? ticker : new SecondTicker(state.clock(), &state);
}

// The lock screen with its inputs, taken from the container as the screen hands them over.
LockScreenModel &openLock(LockScreenModel &model, AppState &state) {
    return withInputs(model, {{"repository", &state.repository()},
                              {"cashiers", state.cashiersProvider()},
                              {"adminPin", state.pinProvider()},
                              {"venueName", state.venueNameProvider()},
                              {"language", state.languageProvider()},
                              {"lock", state.appLockedProvider()},
                              {"throttle", state.signInThrottleProvider()},
                              {"clock", state.clockProvider()},
                              {"ticker", tickerOf(state)},
                              {"activeShift", state.activeShiftProvider()},
                              {"settingsDamage", state.settingsDamageProvider()}});
}

// Each entry is a map with a "label" to show and a "value" to choose by. A missing key would come
// out as an empty text.
QStringList labels(const LockScreenModel &model) {
    QStringList out;
    for (const QVariant &entry : model.entries())
        out.append(entry.toMap().value(QStringLiteral("label")).toString());
    return out;
}

QStringList values(const LockScreenModel &model) {
    QStringList out;
    for (const QVariant &entry : model.entries())
        out.append(entry.toMap().value(QStringLiteral("value")).toString());
    return out;
}

// --- the real window

QStringList chooserTexts(QQuickItem *chooser) {
    QStringList out;
    const int count = chooser->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QString text;
        // textAt() belongs to the QML control, so it is called by name. If the call fails, `text`
        // stays empty and the comparison of the whole list shows it.
        QMetaObject::invokeMethod(chooser, "textAt", Q_RETURN_ARG(QString, text), Q_ARG(int, i));
        out.append(text);
    }
    return out;
}

// Types `text` key by key into the window's focused item.
void typeText(QWindow *window, const QString &text) {
    // The keys go to whichever item has the focus, so callers make sure of that first. The
    // conversion limits `text` to Latin-1 characters, enough for digits, commas and plain letters.
    for (const QChar c : text) QTest::keyClick(window, c.toLatin1());
}

// Opens the chooser with a click and clicks the entry with `value`.
void chooseByClicks(UiVenue &venue, const QString &value) {
    QQuickItem *chooser = venue.waitFor(QStringLiteral("cashierChooser"));
    // A failed QVERIFY returns only from this helper, not from the test. Callers therefore ask
    // QTest::currentTestFailed() right after the call and stop there.
    QVERIFY(chooser);
    auto *popup = chooser->property("popup").value<QObject *>();
    QVERIFY(popup);
    venue.click(chooser);
    // Waits for "opened" and not just "visible", so the entry is not clicked while the popup is
    // still coming up.
    QTRY_VERIFY(popup->property("opened").toBool());
    QQuickItem *entry = venue.waitFor(QStringLiteral("chooserEntry:") + value);
    QVERIFY(entry);
    venue.click(entry);
    // The popup must be out of sight before the caller goes on, or it could take the next click
    // meant for the card.
    QTRY_VERIFY(!popup->property("visible").toBool());
}

}  // namespace

class TstLockScreen : public QObject {
    Q_OBJECT
private slots:
    // The model
    void entriesOfferActiveCashiersBetweenSelectAndAdmin();
    void pinFieldVisibility_data();
    void pinFieldVisibility();
    void choosingStartsAfresh();
    void editingClearsTheError();
    void signIn_data();
    void signIn();
    void busyWhileACashierSignsIn();
    void signingInAgainResumesTheOpenShift();
    void failedShiftOpeningKeepsTheLock();
    void modelGoneMidSignIn_data();
    void modelGoneMidSignIn();
    void title_data();
    void title();
    void entriesFollowTheLanguage();
    void fiveWrongPinsLockTheAccountOut_data();
    void fiveWrongPinsLockTheAccountOut();
    void anotherAccountSignsInMeanwhile();
    void lockOutFromAnEarlierRunHolds_data();
    void lockOutFromAnEarlierRunHolds();
    void openingFloatReading_data();
    void openingFloatReading();
    void openingFloatOnlyForANewShift();
    void signInOpensTheShiftWithTheFloat_data();
    void signInOpensTheShiftWithTheFloat();
    void nobodySignsInBeforeThePinIsRead();

    // The window
    void freshInstallSignsInAsAdmin();
    void adminPinByKeyboard();
    void cashierSignsInWithTheButtonAlone();
    void inactiveCashierIsNotOffered();
    void cardTitle_data();
    void cardTitle();
    void chooserKeepsTheChoiceWhenTheListChanges();
    void lockedOutPinPadWaitsOutTheLockOut();
    void openingFloatTypedOnTheCard();
    void damagedSettingsFileStillAsksForTheAdminPin();
};

// --- the model

void TstLockScreen::entriesOfferActiveCashiersBetweenSelectAndAdmin() {
    StateOnly v;
    LockScreenModel model;
    openLock(model, *v.state);
    QCOMPARE(labels(model), QStringList({"Select Cashier", "Admin"}));
    QCOMPARE(values(model), QStringList({noChoice, adminChoice}));
    QCOMPARE(model.selected(), noChoice);
    QCOMPARE(model.selectedIndex(), 0);

    QSignalSpy entriesChanged(&model, &LockScreenModel::entriesChanged);
    const QString zoe = createCashier(*v.state, QStringLiteral("Zoe"));
    const QString ann = createCashier(*v.state, QStringLiteral("Ann"));
    createCashier(*v.state, QStringLiteral("Ina"), {}, /*active=*/false);
    QTRY_COMPARE(labels(model), QStringList({"Select Cashier", "Ann", "Zoe", "Admin"}));
    QCOMPARE(values(model), QStringList({noChoice, ann, zoe, adminChoice}));
    QVERIFY(entriesChanged.count() >= 1);

    // A cashier switched off leaves the list live.
    model.choose(adminChoice);
    await(v.repo().updateCashier(zoe, QStringLiteral("Zoe"), false));
    QTRY_COMPARE(labels(model), QStringList({"Select Cashier", "Ann", "Admin"}));
    QCOMPARE(model.selectedIndex(), 2);
}

void TstLockScreen::pinFieldVisibility_data() {
    QTest::addColumn<bool>("adminPinSet");
    QTest::addColumn<QString>("choice");  // "cashier" and "pinned" pick those cashiers' ids
    QTest::addColumn<bool>("visible");

    QTest::newRow("nothing chosen") << true << noChoice << false;
    QTest::newRow("admin, no admin PIN") << false << adminChoice << false;
    QTest::newRow("admin with an admin PIN") << true << adminChoice << true;
    QTest::newRow("cashier without PIN") << true << "cashier" << false;
    // The admin PIN is off here and on in the row for the cashier without one, so the field has to
    // follow the chosen account's own PIN.
    QTest::newRow("cashier with a PIN") << false << "pinned" << true;
    QTest::newRow("inactive cashier with a PIN") << false << "inactive" << false;
    QTest::newRow("unknown id") << true << "no-such-id" << false;
}

void TstLockScreen::pinFieldVisibility() {
    QFETCH(bool, adminPinSet);
    QFETCH(QString, choice);
    QFETCH(bool, visible);

    StateOnly v(withAdminPin(adminPinSet ? hashPin(adminPin) : QString()));
    LockScreenModel model;
    openLock(model, *v.state);
    const QMap<QString, QString> ids = {
        {QStringLiteral("cashier"), createCashier(*v.state, QStringLiteral("Ann"))},
        {QStringLiteral("pinned"),
         createCashier(*v.state, QStringLiteral("Bea"), QStringLiteral("4321"))},
        {QStringLiteral("inactive"),
         createCashier(*v.state, QStringLiteral("Cid"), QStringLiteral("4321"), false)},
    };
    QTRY_COMPARE(model.entries().size(), 4);

    model.choose(ids.value(choice, choice));
    QCOMPARE(model.pinFieldVisible(), visible);
}

void TstLockScreen::choosingStartsAfresh() {
    StateOnly v(withAdminPin(hashPin(adminPin)));
    LockScreenModel model;
    openLock(model, *v.state);
    QVERIFY(!model.canSignIn());

    model.choose(adminChoice);
    QVERIFY(model.canSignIn());
    QVERIFY(model.pinFieldVisible());
    model.setPin(QStringLiteral("1111"));
    model.tryUnlock();
    QVERIFY(model.wrongPin());

    QSignalSpy selectedChanged(&model, &LockScreenModel::selectedChanged);
    model.choose(noChoice);
    QCOMPARE(selectedChanged.count(), 1);
    QCOMPARE(model.selected(), noChoice);
    QCOMPARE(model.selectedIndex(), 0);
    QVERIFY(!model.wrongPin());
    QVERIFY(!model.pinFieldVisible());
    QVERIFY(!model.canSignIn());

    model.choose(adminChoice);
    model.setPin(QStringLiteral("12"));
    QCOMPARE(model.pin(), QStringLiteral("12"));
    model.choose(noChoice);
    QVERIFY(model.pin().isEmpty());

    // Choosing the entry already selected still empties the field.
    model.choose(adminChoice);
    model.setPin(QStringLiteral("99"));
    model.choose(adminChoice);
    QVERIFY(model.pin().isEmpty());
    QCOMPARE(model.selected(), adminChoice);
}

void TstLockScreen::editingClearsTheError() {
    StateOnly v(withAdminPin(hashPin(adminPin)));
    LockScreenModel model;
    openLock(model, *v.state);
    model.choose(adminChoice);
    model.setPin(QStringLiteral("0000"));
    QSignalSpy wrongChanged(&model, &LockScreenModel::wrongPinChanged);
    model.tryUnlock();
    QVERIFY(model.wrongPin());
    QVERIFY(model.pin().isEmpty());
    QCOMPARE(wrongChanged.count(), 1);

    model.setPin(QStringLiteral("2"));
    QVERIFY(!model.wrongPin());
    QCOMPARE(wrongChanged.count(), 2);
    QVERIFY(v.state->appLockedProvider()->locked());
}

void TstLockScreen::signIn_data() {
    QTest::addColumn<QString>("storedAdminPin");  // as stored; empty: none
    QTest::addColumn<QString>("choice");          // "cashier" / "gone": the cashier's id
    QTest::addColumn<QString>("cashierPin");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("unlocked");
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("wrongPin");
    // Expected rows in the shifts table afterwards: 1 when a cashier gets in, 0 for the admin, who
    // opens no shift, and 0 when the sign-in is refused.
    QTest::addColumn<qint64>("shifts");

    const QString hashed = hashPin(adminPin);
    // With no admin PIN stored the typed text is not looked at, so even "777" signs in and gives
    // no error.
    QTest::newRow("fresh install: admin, PIN ignored")
        << QString() << adminChoice << QString() << "777" << true << "admin" << false << qint64(0);
    QTest::newRow("admin PIN, trimmed")
        << hashed << adminChoice << QString() << " 2468 " << true << "admin" << false << qint64(0);
    QTest::newRow("admin PIN, wrong")
        << hashed << adminChoice << QString() << "2469" << false << "none" << true << qint64(0);
    QTest::newRow("admin PIN, empty")
        << hashed << adminChoice << QString() << "" << false << "none" << true << qint64(0);
    // The stored PIN may also be plain text instead of a hash; the typed PIN is then compared with
    // it just the same.
    QTest::newRow("plain stored admin PIN")
        << "1357" << adminChoice << QString() << "1357" << true << "admin" << false << qint64(0);
    QTest::newRow("plain stored admin PIN, wrong")
        << "1357" << adminChoice << QString() << "7531" << false << "none" << true << qint64(0);
    QTest::newRow("cashier without PIN")
        << hashed << "cashier" << QString() << "" << true << "cashier" << false << qint64(1);
    QTest::newRow("cashier PIN, right")
        << hashed << "cashier" << miaPin << miaPin << true << "cashier" << false << qint64(1);
    // Blanks around the PIN do not count, and a tab is treated like a space.
    QTest::newRow("cashier PIN, blanks around")
        << hashed << "cashier" << miaPin << "\t" + miaPin + " " << true << "cashier" << false
        << qint64(1);
    QTest::newRow("cashier PIN, wrong") << hashed << "cashier" << miaPin << QStringLiteral("1234")
                                        << false << "none" << true << qint64(0);
    // The admin's PIN opens only the admin's account, not a cashier's.
    QTest::newRow("cashier PIN, the admin's")
        << hashed << "cashier" << miaPin << adminPin << false << "none" << true << qint64(0);
    // With no account there is nothing to check, so the attempt ends without a wrong-PIN error.
    // The same holds for a cashier who was switched off after being chosen.
    QTest::newRow("nothing chosen")
        << QString() << noChoice << QString() << "" << false << "none" << false << qint64(0);
    QTest::newRow("cashier no longer offered")
        << QString() << "gone" << QString() << "" << false << "none" << false << qint64(0);
}

void TstLockScreen::signIn() {
    QFETCH(QString, storedAdminPin);
    QFETCH(QString, choice);
    QFETCH(QString, cashierPin);
    QFETCH(QString, typed);
    QFETCH(bool, unlocked);
    QFETCH(QString, role);
    QFETCH(bool, wrongPin);
    QFETCH(qint64, shifts);

    StateOnly v(withAdminPin(storedAdminPin));
    AppState &state = *v.state;
    LockScreenModel model;
    openLock(model, state);
    QVERIFY(state.appLockedProvider()->locked());

    QString cashierId;
    if (choice == u"cashier" || choice == u"gone") {
        cashierId = createCashier(state, QStringLiteral("Mia"), cashierPin);
        QTRY_COMPARE(model.entries().size(), 3);
    }
    model.choose(cashierId.isEmpty() ? choice : cashierId);
    if (choice == u"gone") {
        await(v.repo().updateCashier(cashierId, QStringLiteral("Mia"), false));
        QTRY_COMPARE(model.entries().size(), 2);
    }
    model.setPin(typed);
    model.tryUnlock();
    QTRY_VERIFY(!model.busy());

    QCOMPARE(!state.appLockedProvider()->locked(), unlocked);
    QCOMPARE(state.sessionRoleProvider()->value(), role);
    QCOMPARE(model.wrongPin(), wrongPin);
    if (wrongPin) QVERIFY(model.pin().isEmpty());
    QCOMPARE(shiftRows(state), shifts);
    if (unlocked && role == u"cashier") {
        QCOMPARE(state.currentCashierProvider()->text(), cashierId);
        QTRY_COMPARE(state.activeShiftProvider()->cashierName(), QStringLiteral("Mia"));
    }
}

void TstLockScreen::busyWhileACashierSignsIn() {
    StateOnly v;
    LockScreenModel model;
    openLock(model, *v.state);
    const QString mia = createCashier(*v.state, QStringLiteral("Mia"), QStringLiteral("4321"));
    QTRY_COMPARE(model.entries().size(), 3);
    model.choose(mia);
    model.setPin(QStringLiteral("4321"));
    QSignalSpy busyChanged(&model, &LockScreenModel::busyChanged);

    model.tryUnlock();
    QVERIFY(model.busy());
    QVERIFY(!model.canSignIn());
    model.tryUnlock();  // refused while the first one runs
    QTRY_VERIFY(!v.state->appLockedProvider()->locked());
    QVERIFY(!model.busy());
    QCOMPARE(busyChanged.count(), 2);
    QCOMPARE(shiftRows(*v.state), qint64(1));
}

void TstLockScreen::signingInAgainResumesTheOpenShift() {
    StateOnly v(withAdminPin(hashPin(adminPin)));
    AppState &state = *v.state;
    const QString mia = createCashier(state, QStringLiteral("Mia"));

    auto signInAsMia = [&] {
        LockScreenModel model;
        openLock(model, state);
        QTRY_COMPARE(model.entries().size(), 3);
        model.choose(mia);
        model.tryUnlock();
        QTRY_VERIFY(!state.appLockedProvider()->locked());
    };
    signInAsMia();
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY(state.activeShiftProvider()->exists());
    const QString shiftId = state.activeShiftProvider()->shiftId();

    state.appLockedProvider()->lock();
    signInAsMia();
    if (QTest::currentTestFailed()) return;
    QCOMPARE(shiftRows(state), qint64(1));
    QCOMPARE(state.activeShiftProvider()->shiftId(), shiftId);
    QCOMPARE(state.currentCashierProvider()->text(), mia);
}

void TstLockScreen::failedShiftOpeningKeepsTheLock() {
    StateOnly v;
    AppState &state = *v.state;
    LockScreenModel model;
    openLock(model, state);
    const QString mia = createCashier(state, QStringLiteral("Mia"));
    QTRY_COMPARE(model.entries().size(), 3);
    execute(state,
            "CREATE TRIGGER \"refuse_shifts\" BEFORE INSERT ON \"shifts\" "
            "BEGIN SELECT RAISE(ABORT, 'shifts refused'); END");
    model.choose(mia);

    StdoutCapture capture;
    model.tryUnlock();
    const bool settled = QTest::qWaitFor([&] { return !model.busy(); });
    const QString output = capture.finish();
    QVERIFY(settled);
    QVERIFY2(output.contains(QStringLiteral("lock_screen: ")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("shifts refused")), qPrintable(output));
    QVERIFY(state.appLockedProvider()->locked());
    QCOMPARE(state.sessionRoleProvider()->value(), QStringLiteral("none"));
    QVERIFY(!model.wrongPin());
    QVERIFY(model.canSignIn());
    QCOMPARE(shiftRows(state), qint64(0));

    // Once the database accepts shifts again, the same choice signs in.
    execute(state, "DROP TRIGGER \"refuse_shifts\"");
    model.tryUnlock();
    QTRY_VERIFY(!state.appLockedProvider()->locked());
    QCOMPARE(shiftRows(state), qint64(1));
}

void TstLockScreen::modelGoneMidSignIn_data() {
    QTest::addColumn<QString>("cashierPin");
    QTest::addColumn<qint64>("shifts");
    // With a PIN the model is destroyed during the check, so the step that would open a shift is
    // never reached and no row is written.
    QTest::newRow("while the PIN is checked") << QStringLiteral("4321") << qint64(0);
    // Without a PIN tryUnlock() asks for the shift at once. The row is written although the model
    // is gone, but the lock must stay closed.
    QTest::newRow("while the shift opens") << QString() << qint64(1);
}

void TstLockScreen::modelGoneMidSignIn() {
    QFETCH(QString, cashierPin);
    QFETCH(qint64, shifts);

    StateOnly v;
    AppState &state = *v.state;
    auto model = std::make_unique<LockScreenModel>();
    openLock(*model, state);
    const QString mia = createCashier(state, QStringLiteral("Mia"), cashierPin);
    QTRY_COMPARE(model->entries().size(), 3);
    model->choose(mia);
    model->setPin(cashierPin);
    model->tryUnlock();
    QVERIFY(model->busy());
    model.reset();

    // Let the PIN check and the queued database work end, then deliver what they posted.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(shiftRows(state), shifts);
    QCoreApplication::processEvents();
    QVERIFY(state.appLockedProvider()->locked());
}

void TstLockScreen::title_data() {
    QTest::addColumn<QString>("venueName");
    QTest::addColumn<QString>("title");
    // Without a venue name the title falls back to the app's own name, and it does so again when
    // the name is emptied later.
    QTest::newRow("no venue name") << QString() << QStringLiteral("Parlorbox");
    QTest::newRow("venue name") << QStringLiteral("Game Den") << QStringLiteral("Game Den");
}

void TstLockScreen::title() {
    QFETCH(QString, venueName);
    QFETCH(QString, title);

    StateOnly v([&](SettingsStore &s) {
        if (!venueName.isEmpty()) s.setString(QStringLiteral("venue_name"), venueName);
    });
    LockScreenModel model;
    openLock(model, *v.state);
    QCOMPARE(model.title(), title);

    QSignalSpy titleChanged(&model, &LockScreenModel::titleChanged);
    v.state->venueNameProvider()->set(QStringLiteral("Arcade 9"));
    QCOMPARE(model.title(), QStringLiteral("Arcade 9"));
    v.state->venueNameProvider()->set(QString());
    QCOMPARE(model.title(), QStringLiteral("Parlorbox"));
    QCOMPARE(titleChanged.count(), 2);
}

void TstLockScreen::entriesFollowTheLanguage() {
    StateOnly v;
    LockScreenModel model;
    openLock(model, *v.state);
    QCOMPARE(labels(model), QStringList({"Select Cashier", "Admin"}));
    QSignalSpy entriesChanged(&model, &LockScreenModel::entriesChanged);

    v.state->localeProvider()->set(QStringLiteral("de"));
    QTRY_COMPARE(labels(model), QStringList({"Kassierer auswählen", "Administrator"}));
    QVERIFY(entriesChanged.count() >= 1);
    QCOMPARE(values(model), QStringList({noChoice, adminChoice}));
}

void TstLockScreen::fiveWrongPinsLockTheAccountOut_data() {
    QTest::addColumn<QString>("choice");  // "cashier": Mia's id
    QTest::newRow("admin PIN") << adminChoice;
    QTest::newRow("cashier PIN") << "cashier";
}

void TstLockScreen::fiveWrongPinsLockTheAccountOut() {
    QFETCH(QString, choice);

    StateOnly v(withAdminPin(hashPin(adminPin)));
    AppState &state = *v.state;
    LockScreenModel model;
    openLock(model, state);
    SignInThrottle &throttle = *state.signInThrottleProvider();
    const bool cashier = choice == u"cashier";
    const QString account = cashier ? createCashier(state, QStringLiteral("Mia"), miaPin)
                                    : SignInThrottle::adminAccount;
    const QString rightPin = cashier ? miaPin : adminPin;
    QTRY_COMPARE(model.entries().size(), cashier ? 3 : 2);
    model.choose(cashier ? account : choice);

    auto typeAndSignIn = [&](const QString &pin) {
        model.setPin(pin);
        model.tryUnlock();
        QTRY_VERIFY(!model.busy());
    };
    for (int i = 1; i <= 4; ++i) {
        typeAndSignIn(QStringLiteral("0000"));
        QVERIFY(!model.blocked());
        QCOMPARE(model.pinMessage(), QStringLiteral("Wrong PIN"));
        QCOMPARE(throttle.failures(account), i);
    }
    QSignalSpy blockedChanged(&model, &LockScreenModel::blockedChanged);
    typeAndSignIn(QStringLiteral("0000"));
    QVERIFY(model.blocked());
    QCOMPARE(blockedChanged.count(), 1);
    QVERIFY(!model.canSignIn());
    QVERIFY(model.pin().isEmpty());
    QCOMPARE(model.pinMessage(), QStringLiteral("Too many wrong PINs. Try again in 0:30"));

    // While locked out even the right PIN is not looked at, and nothing is counted.
    model.setPin(rightPin);
    model.tryUnlock();
    QVERIFY(!model.busy());
    QVERIFY(state.appLockedProvider()->locked());
    QCOMPARE(throttle.failures(account), 5);
    QVERIFY(model.blocked());

    // The message counts down with the ticker.
    v.clock.advance(3);
    tickerOf(state)->tick();
    QCOMPARE(model.pinMessage(), QStringLiteral("Too many wrong PINs. Try again in 0:27"));
    state.localeProvider()->set(QStringLiteral("de"));
    QTRY_COMPARE(model.pinMessage(),
                 QStringLiteral("Zu viele falsche PINs. Erneut versuchen in 0:27"));
    state.localeProvider()->set(QStringLiteral("en"));

    v.clock.advance(27);
    tickerOf(state)->tick();
    QVERIFY(!model.blocked());
    QCOMPARE(blockedChanged.count(), 2);
    QVERIFY(!model.wrongPin());
    QCOMPARE(model.pinMessage(), QString());
    QVERIFY(model.canSignIn());

    typeAndSignIn(rightPin);
    QTRY_VERIFY(!state.appLockedProvider()->locked());
    QCOMPARE(throttle.failures(account), 0);
}

void TstLockScreen::anotherAccountSignsInMeanwhile() {
    StateOnly v(withAdminPin(hashPin(adminPin)));
    AppState &state = *v.state;
    LockScreenModel model;
    openLock(model, state);
    const QString mia = createCashier(state, QStringLiteral("Mia"), miaPin);
    QTRY_COMPARE(model.entries().size(), 3);
    for (int i = 0; i < 5; ++i)
        state.signInThrottleProvider()->recordFailure(SignInThrottle::adminAccount, v.clock.now());
    model.choose(adminChoice);
    QVERIFY(model.blocked());

    model.choose(mia);
    QVERIFY(!model.blocked());
    QVERIFY(model.canSignIn());
    QCOMPARE(model.pinMessage(), QString());
    model.setPin(miaPin);
    model.tryUnlock();
    QTRY_VERIFY(!state.appLockedProvider()->locked());
    QCOMPARE(state.currentCashierProvider()->text(), mia);
    QVERIFY(state.signInThrottleProvider()->isBlocked(SignInThrottle::adminAccount, v.clock.now()));
}

void TstLockScreen::lockOutFromAnEarlierRunHolds_data() {
    QTest::addColumn<QString>("cashierPin");  // empty: the cashier has none (any more)
    QTest::addColumn<bool>("blocked");
    QTest::newRow("cashier with a PIN") << miaPin << true;
    QTest::newRow("cashier whose PIN was removed") << QString() << false;
}

void TstLockScreen::lockOutFromAnEarlierRunHolds() {
    QFETCH(QString, cashierPin);
    QFETCH(bool, blocked);

    // The entry an earlier run left: the seventh wrong PIN, 100 s ago (2 min lock-out).
    StateOnly v;
    const QString mia = createCashier(*v.state, QStringLiteral("Mia"), cashierPin);
    const qint64 seventh = v.clock.now().addSecs(-100).toMSecsSinceEpoch();
    await(
        v.repo().setSecret(SignInThrottle::keyOf(mia),
                           QStringLiteral(R"({"failures":7,"lockedFrom":"%1","lockedUntil":"%2"})")
                               .arg(seventh)
                               .arg(seventh + 120'000)));
    v.restart();

    LockScreenModel model;
    openLock(model, *v.state);
    QTRY_COMPARE(model.entries().size(), 3);
    model.choose(mia);
    QCOMPARE(model.blocked(), blocked);
    QCOMPARE(model.canSignIn(), !blocked);
    QCOMPARE(model.pinMessage(),
             blocked ? QStringLiteral("Too many wrong PINs. Try again in 0:20") : QString());
    if (blocked) return;
    // Without a PIN there is nothing to guess: the cashier signs in.
    model.tryUnlock();
    QTRY_VERIFY(!v.state->appLockedProvider()->locked());
}

// While the database opens, "Admin" may have a PIN nobody knows yet: it shows the PIN field
// and signs nobody in, not even as a new venue's first admin.
void TstLockScreen::nobodySignsInBeforeThePinIsRead() {
    QTemporaryDir dir;
    FakeClock clock;
    const auto store = await(SettingsStore::load(dir.filePath(QStringLiteral("settings.json"))));
    AppState state(store, dir.filePath(QStringLiteral("parlorbox.sqlite")), clock.clock());
    DatabaseGate gate(state.database());
    state.start();
    LockScreenModel model;
    openLock(model, state);

    model.choose(adminChoice);
    QVERIFY(model.pinFieldVisible());
    QVERIFY(!model.canSignIn());
    model.setPin(QStringLiteral("0000"));
    model.tryUnlock();
    QVERIFY(state.appLockedProvider()->locked());
    QVERIFY(!model.wrongPin());
    QCOMPARE(state.signInThrottleProvider()->failures(SignInThrottle::adminAccount), 0);

    // Read: there is none, and the first admin comes in without one.
    gate.release();
    QTRY_VERIFY(model.canSignIn());
    QVERIFY(!model.pinFieldVisible());
    model.tryUnlock();
    QVERIFY(!state.appLockedProvider()->locked());
    QCOMPARE(state.sessionRoleProvider()->value(), QStringLiteral("admin"));
}

// --- the window

void TstLockScreen::freshInstallSignsInAsAdmin() {
    UiVenue venue;
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    QQuickItem *chooser = venue.find(QStringLiteral("cashierChooser"));
    QQuickItem *signIn = venue.find(QStringLiteral("signInButton"));
    QVERIFY(chooser && signIn);
    QCOMPARE(chooserTexts(chooser), QStringList({"Select Cashier", "Admin"}));
    QCOMPARE(chooser->property("displayText").toString(), QStringLiteral("Select Cashier"));
    // The field is not merely hidden: the search finds no such item until an account that needs a
    // PIN is chosen.
    QVERIFY(!venue.find(QStringLiteral("pinField")));
    QVERIFY(!signIn->isEnabled());

    // A disabled button does nothing.
    venue.click(signIn);
    QVERIFY(venue.state->appLockedProvider()->locked());

    chooseByClicks(venue, adminChoice);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(chooser->property("displayText").toString(), QStringLiteral("Admin"));
    QVERIFY(!venue.find(QStringLiteral("pinField")));
    QTRY_VERIFY(signIn->isEnabled());

    venue.click(signIn);
    QVERIFY(venue.waitFor(QStringLiteral("homeShell")));
    // The lock screen may still be there for a moment when the home shell appears, so its end is
    // awaited separately.
    QTRY_VERIFY(!venue.find(QStringLiteral("lockScreen")));
    QVERIFY(venue.state->isAdminProvider()->isAdmin());
    QCOMPARE(venue.state->sessionRoleProvider()->value(), QStringLiteral("admin"));
}

void TstLockScreen::adminPinByKeyboard() {
    UiVenue venue(withAdminPin(hashPin(adminPin)));
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    QVERIFY(!venue.find(QStringLiteral("pinField")));

    chooseByClicks(venue, adminChoice);
    if (QTest::currentTestFailed()) return;
    QQuickItem *pinField = venue.waitFor(QStringLiteral("pinField"));
    QVERIFY(pinField);
    QTRY_VERIFY(pinField->hasActiveFocus());
    QVERIFY(!venue.find(QStringLiteral("pinError")));

    typeText(venue.window(), QStringLiteral("1111"));
    QCOMPARE(pinField->property("text").toString(), QStringLiteral("1111"));
    QTest::keyClick(venue.window(), Qt::Key_Return);
    QQuickItem *error = venue.waitFor(QStringLiteral("pinError"));
    QVERIFY(error);
    QCOMPARE(error->property("text").toString(), QStringLiteral("Wrong PIN"));
    QCOMPARE(pinField->property("text").toString(), QString());
    QVERIFY(venue.state->appLockedProvider()->locked());

    // Typing again takes the message away.
    typeText(venue.window(), QStringLiteral("2"));
    QTRY_VERIFY(!venue.find(QStringLiteral("pinError")));

    // At most twelve characters are taken.
    typeText(venue.window(), QStringLiteral("4680000000000"));
    QCOMPARE(pinField->property("text").toString(), QStringLiteral("246800000000"));
    for (int i = 0; i < 8; ++i) QTest::keyClick(venue.window(), Qt::Key_Backspace);
    QTest::keyClick(venue.window(), Qt::Key_Enter);
    QVERIFY(venue.waitFor(QStringLiteral("homeShell")));
    QCOMPARE(venue.state->sessionRoleProvider()->value(), QStringLiteral("admin"));
    QVERIFY(venue.state->isAdminProvider()->isAdmin());
}

void TstLockScreen::cashierSignsInWithTheButtonAlone() {
    UiVenue venue(withAdminPin(hashPin(adminPin)));
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    const QString mia = createCashier(*venue.state, QStringLiteral("Mia"));

    chooseByClicks(venue, mia);
    if (QTest::currentTestFailed()) return;
    QQuickItem *chooser = venue.find(QStringLiteral("cashierChooser"));
    QCOMPARE(chooser->property("displayText").toString(), QStringLiteral("Mia"));
    QVERIFY(!venue.find(QStringLiteral("pinField")));

    venue.click(venue.find(QStringLiteral("signInButton")));
    QVERIFY(venue.waitFor(QStringLiteral("homeShell")));
    AppState &state = *venue.state;
    QVERIFY(!state.appLockedProvider()->locked());
    QCOMPARE(state.sessionRoleProvider()->value(), QStringLiteral("cashier"));
    QVERIFY(!state.isAdminProvider()->isAdmin());
    QCOMPARE(state.currentCashierProvider()->text(), mia);
    QTRY_VERIFY(state.activeShiftProvider()->exists());
    QCOMPARE(state.activeShiftProvider()->cashierName(), QStringLiteral("Mia"));
    QCOMPARE(state.activeShiftProvider()->cashierId().toString(), mia);
    QCOMPARE(shiftRows(state), qint64(1));
}

void TstLockScreen::inactiveCashierIsNotOffered() {
    UiVenue venue;
    QQuickItem *chooser = venue.waitFor(QStringLiteral("cashierChooser"));
    QVERIFY(chooser);
    createCashier(*venue.state, QStringLiteral("Noor"));
    createCashier(*venue.state, QStringLiteral("Otto"), {}, /*active=*/false);
    createCashier(*venue.state, QStringLiteral("Ada"));
    // Compared as a whole, so the list shows three things at once: Otto is left out, the names are
    // sorted, and Admin stays last.
    QTRY_COMPARE(chooserTexts(chooser), QStringList({"Select Cashier", "Ada", "Noor", "Admin"}));
}

void TstLockScreen::cardTitle_data() {
    QTest::addColumn<QString>("venueName");
    QTest::addColumn<QString>("title");
    QTest::newRow("no venue name") << QString() << QStringLiteral("Parlorbox");
    QTest::newRow("venue name") << QStringLiteral("Game Den") << QStringLiteral("Game Den");
}

void TstLockScreen::cardTitle() {
    QFETCH(QString, venueName);
    QFETCH(QString, title);
    UiVenue venue([&](SettingsStore &s) {
        if (!venueName.isEmpty()) s.setString(QStringLiteral("venue_name"), venueName);
    });
    QQuickItem *label = venue.waitFor(QStringLiteral("lockTitle"));
    QVERIFY(label);
    QCOMPARE(label->property("text").toString(), title);
}

void TstLockScreen::chooserKeepsTheChoiceWhenTheListChanges() {
    UiVenue venue(withAdminPin(hashPin(adminPin)));
    QQuickItem *chooser = venue.waitFor(QStringLiteral("cashierChooser"));
    QVERIFY(chooser);
    chooseByClicks(venue, adminChoice);
    if (QTest::currentTestFailed()) return;
    QVERIFY(venue.waitFor(QStringLiteral("pinField")));

    createCashier(*venue.state, QStringLiteral("Ada"));
    QTRY_COMPARE(chooser->property("count").toInt(), 3);
    // Ada's entry pushes Admin from index 1 to index 2. The control has to move its index along,
    // or it would now show Ada.
    QCOMPARE(chooser->property("currentIndex").toInt(), 2);
    QCOMPARE(chooser->property("displayText").toString(), QStringLiteral("Admin"));

    venue.state->localeProvider()->set(QStringLiteral("de"));
    QTRY_COMPARE(chooser->property("displayText").toString(), QStringLiteral("Administrator"));
    QCOMPARE(chooser->property("currentIndex").toInt(), 2);
    QCOMPARE(chooserTexts(chooser), QStringList({"Kassierer auswählen", "Ada", "Administrator"}));
    // The PIN field stays, since the account behind the choice is still the same after both
    // changes.
    QVERIFY(venue.find(QStringLiteral("pinField")));
}

void TstLockScreen::lockedOutPinPadWaitsOutTheLockOut() {
    UiVenue venue(withAdminPin(hashPin(adminPin)));
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    chooseByClicks(venue, adminChoice);
    if (QTest::currentTestFailed()) return;
    QQuickItem *pinField = venue.waitFor(QStringLiteral("pinField"));
    QQuickItem *signIn = venue.find(QStringLiteral("signInButton"));
    QVERIFY(pinField && signIn);
    QTRY_VERIFY(pinField->hasActiveFocus());

    // No wait is needed between the rounds, because the admin's PIN is checked at once and the
    // emptied field is ready for the next four keys.
    for (int i = 0; i < 5; ++i) {
        typeText(venue.window(), QStringLiteral("1111"));
        QTest::keyClick(venue.window(), Qt::Key_Return);
    }
    QQuickItem *message = venue.waitFor(QStringLiteral("pinError"));
    QVERIFY(message);
    QCOMPARE(message->property("text").toString(),
             QStringLiteral("Too many wrong PINs. Try again in 0:30"));
    // Field and button are both disabled, so neither Return nor a click can start an attempt.
    QVERIFY(!pinField->isEnabled());
    QVERIFY(!signIn->isEnabled());

    // Keys go nowhere while locked out, and the button does nothing.
    typeText(venue.window(), adminPin);
    QTest::keyClick(venue.window(), Qt::Key_Return);
    QCOMPARE(pinField->property("text").toString(), QString());
    venue.click(signIn);
    QVERIFY(venue.state->appLockedProvider()->locked());

    // This is the ticker the window itself listens to. tickerOf() searches the state's own
    // children and could return another one, whose ticks would not reach the card.
    SecondTicker *ticker = venue.ui->scope().ticker();
    venue.clock.advance(12);
    ticker->tick();
    QTRY_COMPARE(message->property("text").toString(),
                 QStringLiteral("Too many wrong PINs. Try again in 0:18"));

    venue.clock.advance(18);
    ticker->tick();
    QTRY_VERIFY(!venue.find(QStringLiteral("pinError")));
    QVERIFY(pinField->isEnabled());
    // Disabling the field took its focus away; it has to come back by itself, since the PIN is
    // typed below without a click.
    QTRY_VERIFY(pinField->hasActiveFocus());
    QVERIFY(signIn->isEnabled());

    typeText(venue.window(), adminPin);
    QTest::keyClick(venue.window(), Qt::Key_Return);
    QVERIFY(venue.waitFor(QStringLiteral("homeShell")));
    QCOMPARE(venue.state->sessionRoleProvider()->value(), QStringLiteral("admin"));
    QCOMPARE(venue.state->signInThrottleProvider()->failures(SignInThrottle::adminAccount), 0);
}

// --- the opening float

void TstLockScreen::openingFloatReading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("amount");
    QTest::newRow("nothing typed is none") << "" << true << 0.0;
    QTest::newRow("blanks are none") << "   " << true << 0.0;
    QTest::newRow("whole") << "50" << true << 50.0;
    QTest::newRow("comma") << "12,5" << true << 12.5;
    QTest::newRow("point, padded") << " 7.25 " << true << 7.25;
    QTest::newRow("zero") << "0" << true << 0.0;
    QTest::newRow("negative") << "-5" << false << 0.0;
    QTest::newRow("letters") << "ten" << false << 0.0;
    QTest::newRow("infinite") << "inf" << false << 0.0;
    // More than any drawer holds would only be refused by the write.
    QTest::newRow("1e308") << "1e308" << false << 0.0;
    QTest::newRow("a cent past the ceiling") << "10000000,01" << false << 0.0;
}

void TstLockScreen::openingFloatReading() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, amount);
    const std::optional<double> read = LockScreenModel::openingFloatOf(text);
    QCOMPARE(read.has_value(), valid);
    // The amount is looked at only when there is one; a refused text gives an empty optional,
    // which must not be dereferenced.
    if (valid) QCOMPARE(*read, amount);
}

void TstLockScreen::openingFloatOnlyForANewShift() {
    StateOnly v;
    LockScreenModel model;
    openLock(model, *v.state);
    const QString mia = createCashier(*v.state, QStringLiteral("Mia"));
    const QString bo = createCashier(*v.state, QStringLiteral("Bo"), miaPin);
    QTRY_COMPARE(model.entries().size(), 4);
    QVERIFY(!model.openingFloatVisible());  // nobody chosen

    model.choose(adminChoice);
    QVERIFY(!model.openingFloatVisible());
    model.choose(mia);
    QVERIFY(model.openingFloatVisible());
    model.setOpeningFloat(QStringLiteral("x"));
    QVERIFY(model.openingFloatInvalid());
    QCOMPARE(model.openingFloatError(), fieldText::notNumber);
    model.setOpeningFloat(QStringLiteral("1e308"));
    QCOMPARE(model.openingFloatError(), fieldText::tooLargeAmount());
    model.choose(bo);  // a fresh choice starts with an empty float
    QVERIFY(model.openingFloatVisible());
    QVERIFY(model.openingFloat().isEmpty());
    QVERIFY(!model.openingFloatInvalid());

    // Mia's own open shift is resumed, not opened: no float to type for her, but Bo would
    // open a new one.
    const Cashier miaCashier = [&] {
        for (const Cashier &c : v.state->cashiersProvider()->items())
            if (c.id == mia) return c;
        return Cashier{};
    }();
    await(v.repo().openShift(miaCashier, 20.0));
    QTRY_VERIFY(v.state->activeShiftProvider()->exists());
    model.choose(mia);
    QTRY_VERIFY(!model.openingFloatVisible());
    model.choose(bo);
    QVERIFY(model.openingFloatVisible());
}

void TstLockScreen::signInOpensTheShiftWithTheFloat_data() {
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("typedFloat");
    QTest::addColumn<bool>("unlocked");
    QTest::addColumn<double>("storedFloat");
    QTest::newRow("no PIN, nothing typed") << QString() << "" << true << 0.0;
    QTest::newRow("no PIN, a float") << QString() << "150,75" << true << 150.75;
    QTest::newRow("PIN, a float") << miaPin << "80" << true << 80.0;
    // A float that cannot be read stops the sign-in even where no PIN is asked for. The last row
    // shows the same for a right PIN with a negative amount.
    QTest::newRow("no PIN, no amount") << QString() << "12a" << false << 0.0;
    QTest::newRow("PIN, no amount") << miaPin << "-1" << false << 0.0;
}

void TstLockScreen::signInOpensTheShiftWithTheFloat() {
    QFETCH(QString, pin);
    QFETCH(QString, typedFloat);
    QFETCH(bool, unlocked);
    QFETCH(double, storedFloat);

    StateOnly v;
    AppState &state = *v.state;
    LockScreenModel model;
    openLock(model, state);
    const QString mia = createCashier(state, QStringLiteral("Mia"), pin);
    QTRY_COMPARE(model.entries().size(), 3);
    model.choose(mia);
    model.setPin(pin);
    model.setOpeningFloat(typedFloat);
    model.tryUnlock();
    QTRY_VERIFY(!model.busy());

    QTRY_COMPARE(!state.appLockedProvider()->locked(), unlocked);
    QCOMPARE(model.openingFloatInvalid(), !unlocked);
    QCOMPARE(shiftRows(state), qint64(unlocked ? 1 : 0));
    if (!unlocked) return;
    QTRY_VERIFY(state.activeShiftProvider()->exists());
    QCOMPARE(state.activeShiftProvider()->value()->openingFloat, storedFloat);
}

void TstLockScreen::openingFloatTypedOnTheCard() {
    UiVenue venue(withAdminPin(hashPin(adminPin)));
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    const QString mia = createCashier(*venue.state, QStringLiteral("Mia"));
    // Nobody is chosen yet, so there is no shift to open and no field for its float.
    QVERIFY(!venue.find(QStringLiteral("openingFloatField")));
    chooseByClicks(venue, mia);
    if (QTest::currentTestFailed()) return;
    QQuickItem *field = venue.waitFor(QStringLiteral("openingFloatField"));
    QVERIFY(field);
    venue.click(field);
    QTRY_VERIFY(field->hasActiveFocus());
    // The field accepts the letter and the card shows the error beside it. Removing the "x" and
    // typing ",5" leaves "5,5", which is read as 5.5.
    typeText(venue.window(), QStringLiteral("5x"));
    QTRY_VERIFY(venue.find(QStringLiteral("openingFloatError")));
    QTest::keyClick(venue.window(), Qt::Key_Backspace);
    typeText(venue.window(), QStringLiteral(",5"));
    QCOMPARE(field->property("text").toString(), QStringLiteral("5,5"));
    QTRY_VERIFY(!venue.find(QStringLiteral("openingFloatError")));
    QTest::keyClick(venue.window(), Qt::Key_Return);  // Enter signs in from the float too

    QTRY_VERIFY(!venue.state->appLockedProvider()->locked());
    QTRY_VERIFY(venue.state->activeShiftProvider()->exists());
    // The amount is read from the opened shift, so it has gone the whole way from the keys through
    // the model into the database.
    QCOMPARE(venue.state->activeShiftProvider()->value()->openingFloat, 5.5);
}

// The settings file cut short in the middle of a save of an older kind (`{"app_pin": `): the
// settings start from their defaults, the lock screen says where the damaged file went, and
// the admin PIN, kept in the database, is still asked for.
void TstLockScreen::damagedSettingsFileStillAsksForTheAdminPin() {
    const auto seed = [](const QString &folder) {
        {
            AppDatabase db(folder + QStringLiteral("/parlorbox.sqlite"));
            AppRepository repo(db);
            await(repo.loadSecrets({}));
            await(repo.setSecret(QStringLiteral("app_pin"), hashPin(adminPin)));
            await(db.close());
        }
        QFile file(folder + QStringLiteral("/settings.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"app_pin": )");
    };
    UiVenue venue({}, 1280, 800, seed);
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    const QString keptAs = venue.store->damagedCopy();
    QVERIFY2(keptAs.contains(QStringLiteral("/settings.json.damaged-")), qPrintable(keptAs));
    QVERIFY(QFileInfo::exists(keptAs));
    QQuickItem *notice = venue.waitFor(QStringLiteral("settingsDamagedText"));
    QVERIFY(notice);
    QCOMPARE(notice->property("text").toString(),
             qtTrId("settingsDamaged").arg(QChar(0x2066) + keptAs + QChar(0x2069)));

    chooseByClicks(venue, adminChoice);
    if (QTest::currentTestFailed()) return;
    QQuickItem *pinField = venue.waitFor(QStringLiteral("pinField"));
    QVERIFY(pinField);
    // Signing in without the PIN does not open the shell.
    venue.click(venue.find(QStringLiteral("signInButton")));
    QQuickItem *error = venue.waitFor(QStringLiteral("pinError"));
    QVERIFY(error);
    QCOMPARE(error->property("text").toString(), QStringLiteral("Wrong PIN"));
    QVERIFY(venue.state->appLockedProvider()->locked());
    QVERIFY(!venue.find(QStringLiteral("homeShell")));

    venue.click(pinField);
    QTRY_VERIFY(pinField->hasActiveFocus());
    typeText(venue.window(), adminPin);
    QTest::keyClick(venue.window(), Qt::Key_Return);
    QVERIFY(venue.waitFor(QStringLiteral("homeShell")));
    QCOMPARE(venue.state->sessionRoleProvider()->value(), QStringLiteral("admin"));

    // Told once: the next lock screen says nothing of it.
    venue.state->appLockedProvider()->lock();
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    QVERIFY(venue.waitFor(QStringLiteral("cashierChooser")));
    QVERIFY(!venue.find(QStringLiteral("settingsDamagedNotice")));
}

QTEST_MAIN(TstLockScreen)
#include "tst_lock_screen.moc"
