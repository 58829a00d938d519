#include "data/pin.h"
#include "providers/access_control.h"
#include "providers/access_secrets.h"
#include "providers/settings.h"
#include "providers/settings_store.h"
#include "state_fixture.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>

using Feature = AccessRights::Feature;

namespace {

const QString adminPin = QStringLiteral("2468");
// Stored before each test so that "left alone" and "cleared" can be told apart afterwards.
const QString previousCashier = QStringLiteral("c-previous");

// Builds a record in memory without a database row, which is enough since unlockAsCashier is given
// the whole record.
Cashier cashier(const QString &id, bool isAdmin) {
    Cashier c;
    c.id = id;
    c.name = id;
    c.isAdmin = isAdmin;
    return c;
}

// The access state built from its parts over a fresh store and database, as the container
// builds it, once the admin PIN has been read.
struct Access {
    TestVenue venue;
    std::shared_ptr<SettingsStore> store;
    std::unique_ptr<AccessSecrets> secrets;
    std::unique_ptr<PinSetting> pin;
    std::unique_ptr<OptionalTextSetting> currentCashier;
    std::unique_ptr<SessionRole> role;
    std::unique_ptr<AppLocked> locked;
    std::unique_ptr<AccessRights> rights;

    // `storedPin`: "" for no admin PIN, "hashed" for the hash of adminPin, else stored as is.
    explicit Access(const QString &storedPin, bool startLocked = true) {
        store =
            std::make_shared<SettingsStore>(venue.dir.filePath(QStringLiteral("settings.json")));
        // As an earlier run left it in the database.
        await(venue.repo->loadSecrets({}));
        if (storedPin == u"hashed") {
            await(venue.repo->setSecret(AccessSecrets::adminPinName, hashPin(adminPin)));
        } else if (!storedPin.isEmpty()) {
            await(venue.repo->setSecret(AccessSecrets::adminPinName, storedPin));
        }
        store->setString(QStringLiteral("current_cashier_id"), previousCashier);
        secrets = std::make_unique<AccessSecrets>(*venue.repo, store);
        pin = std::make_unique<PinSetting>(*secrets);
        currentCashier =
            std::make_unique<OptionalTextSetting>(store, settings::keys::currentCashier);
        role = std::make_unique<SessionRole>();
        locked = std::make_unique<AppLocked>(startLocked, *pin, *currentCashier, *role);
        rights = std::make_unique<AccessRights>(*pin, *role);
        secrets->load();
        if (!QTest::qWaitFor([this] { return pin->known(); }, 10000))
            qFatal("the admin PIN was not read");
    }

    std::optional<QString> storedCashier() const {
        return store->getString(QStringLiteral("current_cashier_id"));
    }
    // The admin PIN as the database holds it.
    std::optional<QString> pinInDatabase() {
        const Secrets secrets = await(venue.repo->loadSecrets({}));
        const auto it = secrets.constFind(AccessSecrets::adminPinName);
        return it == secrets.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
};

}  // namespace

class TestAccessControl : public QObject {
    Q_OBJECT
private slots:
    void lockTable_data();
    void lockTable();
    void lockKeepsTheCurrentCashier();
    void roleAndCashierAreSetBeforeTheLockFlag_data();
    void roleAndCashierAreSetBeforeTheLockFlag();
    void isAdminFollowsPinAndRole();
    void permissions_data();
    void permissions();
    void restartWithStartLockedOff();
    void startsLockedByDefault();
};

// Each row names a stored PIN, one operation with its argument, and the state expected afterwards.
// Rows with result false expect the starting state: locked, role "none" and the previous cashier.
void TestAccessControl::lockTable_data() {
    QTest::addColumn<QString>("storedPin");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("cashierId");  // "" when cleared
    QTest::addColumn<bool>("isAdmin");

    const QString none = QStringLiteral("none");
    const QString admin = QStringLiteral("admin");
    // clang-format off
    QTest::newRow("no PIN: unlock with any text") << "" << "unlock" << "1234"
        << false << true << none << previousCashier << true;
    // An empty text must not count as a match for a missing PIN. isAdmin is true all the same,
    // because without a PIN everybody has admin rights.
    QTest::newRow("no PIN: unlock with nothing") << "" << "unlock" << ""
        << false << true << none << previousCashier << true;
    // The way in without a PIN. It grants the admin role and clears the cashier, since no
    // particular person signed in.
    QTest::newRow("no PIN: setup unlock") << "" << "setup" << ""
        << true << false << admin << "" << true;
    // Once a PIN exists this route must be closed, or the PIN could be skipped.
    QTest::newRow("PIN: setup unlock refused") << "hashed" << "setup" << ""
        << false << true << none << previousCashier << false;
    QTest::newRow("PIN: right PIN") << "hashed" << "unlock" << adminPin
        << true << false << admin << "" << true;
    QTest::newRow("PIN: wrong PIN") << "hashed" << "unlock" << "2469"
        << false << true << none << previousCashier << false;
    // The word "hash" is a marker that lockTable replaces with the stored hash, so the row shows
    // that knowing the settings file content is not enough to unlock.
    QTest::newRow("PIN: the hash itself is no PIN") << "hashed" << "unlock" << "hash"
        << false << true << none << previousCashier << false;
    // A stored value that is not a hash is compared as plain text. The check on the stored PIN in
    // lockTable also shows that unlocking doesn't rewrite it as a hash.
    QTest::newRow("plain stored PIN still unlocks") << "1234" << "unlock" << "1234"
        << true << false << admin << "" << true;
    // The input starts with the right PIN but is longer; the whole text has to match.
    QTest::newRow("plain stored PIN, wrong PIN") << "1234" << "unlock" << "12345"
        << false << true << none << previousCashier << false;
    // Admin rights with a name attached: unlike a PIN unlock, the cashier's id is kept.
    QTest::newRow("PIN: admin cashier") << "hashed" << "cashier" << "admin"
        << true << false << admin << "c-admin" << true;
    QTest::newRow("PIN: normal cashier") << "hashed" << "cashier" << "normal"
        << true << false << "cashier" << "c-normal" << false;
    // The role is still "cashier", and the missing PIN alone makes isAdmin true.
    QTest::newRow("no PIN: normal cashier") << "" << "cashier" << "normal"
        << true << false << "cashier" << "c-normal" << true;
    // clang-format on
}

void TestAccessControl::lockTable() {
    QFETCH(QString, storedPin);
    QFETCH(QString, operation);
    QFETCH(QString, argument);
    QFETCH(bool, result);
    QFETCH(bool, locked);
    QFETCH(QString, role);
    QFETCH(QString, cashierId);
    QFETCH(bool, isAdmin);

    Access access(storedPin);
    QSignalSpy lockedChanges(access.locked.get(), &AppLocked::lockedChanged);
    QSignalSpy roleChanges(access.role.get(), &SessionRole::valueChanged);
    QSignalSpy cashierChanges(access.currentCashier.get(), &OptionalTextSetting::valueChanged);
    const std::optional<QString> pinBefore = access.pinInDatabase();

    bool returned = true;
    if (operation == u"unlock") {
        if (storedPin == u"hashed" && argument == u"hash") argument = *pinBefore;
        returned = access.locked->unlock(argument);
    } else if (operation == u"setup") {
        returned = access.locked->unlockSetup();
    } else {
        const bool adminCashier = argument == u"admin";
        access.locked->unlockAsCashier(
            cashier(adminCashier ? u"c-admin"_qs : u"c-normal"_qs, adminCashier));
    }

    QCOMPARE(returned, result);
    QCOMPARE(access.locked->locked(), locked);
    QCOMPARE(access.role->value(), role);
    QCOMPARE(access.currentCashier->text(), cashierId);
    const std::optional<QString> expectedStored =
        cashierId.isEmpty() ? std::nullopt : std::optional<QString>(cashierId);
    QCOMPARE(access.storedCashier(), expectedStored);  // cleared means the key is removed
    QCOMPARE(access.rights->isAdmin(), isAdmin);
    QCOMPARE(access.pinInDatabase(), pinBefore);
    if (!result) {  // a refused unlock changes nothing at all
        QCOMPARE(lockedChanges.count(), 0);
        QCOMPARE(roleChanges.count(), 0);
        QCOMPARE(cashierChanges.count(), 0);
    } else {
        QCOMPARE(lockedChanges.count(), 1);
    }
}

void TestAccessControl::lockKeepsTheCurrentCashier() {
    Access access(QStringLiteral("hashed"));
    access.locked->unlockAsCashier(cashier(QStringLiteral("c-normal"), false));
    QVERIFY(!access.locked->locked());

    QSignalSpy cashierChanges(access.currentCashier.get(), &OptionalTextSetting::valueChanged);
    access.locked->lock();
    QVERIFY(access.locked->locked());
    QCOMPARE(access.role->role(), SessionRole::Role::none);
    QCOMPARE(access.currentCashier->text(), u"c-normal"_qs);
    QCOMPARE(access.storedCashier(), std::optional<QString>(u"c-normal"_qs));
    QCOMPARE(cashierChanges.count(), 0);
    QVERIFY(!access.rights->isAdmin());

    // Locking an admin session drops the admin rights too.
    QVERIFY(access.locked->unlock(adminPin));
    QVERIFY(access.rights->isAdmin());
    access.locked->lock();
    QVERIFY(access.locked->locked());
    QVERIFY(!access.rights->isAdmin());
    QCOMPARE(access.storedCashier(), std::nullopt);
}

void TestAccessControl::roleAndCashierAreSetBeforeTheLockFlag_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("storedPin");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("cashierId");
    QTest::addColumn<bool>("isAdmin");
    QTest::newRow("unlock") << "unlock"
                            << "hashed"
                            << "admin"
                            << "" << true;
    QTest::newRow("setup") << "setup"
                           << ""
                           << "admin"
                           << "" << true;
    QTest::newRow("admin cashier") << "admin"
                                   << "hashed"
                                   << "admin"
                                   << "c-admin" << true;
    QTest::newRow("normal cashier") << "normal"
                                    << "hashed"
                                    << "cashier"
                                    << "c-normal" << false;
}

void TestAccessControl::roleAndCashierAreSetBeforeTheLockFlag() {
    QFETCH(QString, operation);
    QFETCH(QString, storedPin);
    QFETCH(QString, role);
    QFETCH(QString, cashierId);
    QFETCH(bool, isAdmin);

    Access access(storedPin);
    int deliveries = 0;
    // What the shell shown on lockedChanged would read.
    connect(access.locked.get(), &AppLocked::lockedChanged, this, [&] {
        ++deliveries;
        QCOMPARE(access.locked->locked(), false);
        QCOMPARE(access.role->value(), role);
        QCOMPARE(access.currentCashier->text(), cashierId);
        QCOMPARE(access.rights->isAdmin(), isAdmin);
    });
    if (operation == u"unlock") {
        QVERIFY(access.locked->unlock(adminPin));
    } else if (operation == u"setup") {
        QVERIFY(access.locked->unlockSetup());
    } else {
        access.locked->unlockAsCashier(cashier(cashierId, operation == u"admin"));
    }
    QCOMPARE(deliveries, 1);
}

// Follows isAdmin and canLock through one sequence. The signal counts are running totals: isAdmin
// flips at each of the four steps, canLock just when the PIN appears and when it goes.
void TestAccessControl::isAdminFollowsPinAndRole() {
    Access access(QString(), /*startLocked=*/false);
    QSignalSpy adminChanges(access.rights.get(), &AccessRights::isAdminChanged);
    QSignalSpy lockChanges(access.rights.get(), &AccessRights::canLockChanged);
    QVERIFY(access.rights->isAdmin());  // no admin PIN: everybody is admin
    QVERIFY(!access.rights->canLock());

    // The role is still "none" here, so the new PIN takes the admin rights away at once, without a
    // lock in between.
    access.pin->set(adminPin);
    QVERIFY(!access.rights->isAdmin());
    QVERIFY(access.rights->canLock());
    QCOMPARE(adminChanges.count(), 1);
    QCOMPARE(lockChanges.count(), 1);

    // The application is already unlocked, yet the right PIN still raises the role to admin.
    QVERIFY(access.locked->unlock(adminPin));
    QVERIFY(access.rights->isAdmin());
    QCOMPARE(adminChanges.count(), 2);

    access.locked->lock();
    QVERIFY(!access.rights->isAdmin());
    QCOMPARE(adminChanges.count(), 3);

    access.pin->set(std::nullopt);
    QVERIFY(access.rights->isAdmin());
    QVERIFY(!access.rights->canLock());
    QCOMPARE(adminChanges.count(), 4);
    // The total of 2 also shows that unlocking and locking in between left canLock alone.
    QCOMPARE(lockChanges.count(), 2);
}

void TestAccessControl::permissions_data() {
    QTest::addColumn<Feature>("feature");
    // Whether a session without admin rights may use the feature. Admins may use all those listed,
    // so there is no column for them.
    QTest::addColumn<bool>("others");
    QTest::newRow("floor") << Feature::Floor << true;
    QTest::newRow("members") << Feature::Members << true;
    QTest::newRow("station menu") << Feature::StationMenu << false;
    QTest::newRow("menu page") << Feature::MenuPage << false;
    QTest::newRow("campaigns page") << Feature::CampaignsPage << false;
    QTest::newRow("reports page") << Feature::ReportsPage << false;
    QTest::newRow("transactions page") << Feature::TransactionsPage << false;
    QTest::newRow("log page") << Feature::LogPage << false;
    QTest::newRow("settings") << Feature::Settings << false;
}

void TestAccessControl::permissions() {
    QFETCH(Feature, feature);
    QFETCH(bool, others);
    // The static rule takes the admin flag as an argument and needs no objects; the second half
    // checks that can() supplies the flag from the live role.
    QVERIFY(AccessRights::allows(feature, true));
    QCOMPARE(AccessRights::allows(feature, false), others);

    // The same through a normal cashier's and an admin's live rights.
    Access access(QStringLiteral("hashed"));
    access.locked->unlockAsCashier(cashier(QStringLiteral("c-normal"), false));
    QCOMPARE(access.rights->can(feature), others);
    QVERIFY(access.locked->unlock(adminPin));
    QVERIFY(access.rights->can(feature));
}

void TestAccessControl::restartWithStartLockedOff() {
    StateVenue venue;
    QVERIFY(venue.secretsRead());
    venue.state->pinProvider()->set(adminPin);
    AppLocked *locked = venue.state->appLockedProvider();
    QVERIFY(locked->locked());
    QVERIFY(locked->unlock(adminPin));
    locked->lock();
    venue.state->startLockedProvider()->set(false);

    venue.restart();
    QVERIFY(venue.secretsRead());
    AppLocked *after = venue.state->appLockedProvider();
    QVERIFY(!after->locked());
    QCOMPARE(venue.state->sessionRoleProvider()->value(), u"none"_qs);
    AccessRights *rights = venue.state->isAdminProvider();
    QVERIFY(!rights->isAdmin());
    QVERIFY(rights->can(Feature::Floor));
    QVERIFY(rights->can(Feature::Members));
    QVERIFY(!rights->canSeeAdminPages());
    QVERIFY(!rights->canManageStations());
    QVERIFY(!rights->canOpenSettings());
    QVERIFY(rights->canLock());
}

void TestAccessControl::startsLockedByDefault() {
    StateVenue venue;
    QVERIFY(venue.secretsRead());
    QVERIFY(venue.state->appLockedProvider()->locked());
    QCOMPARE(venue.state->sessionRoleProvider()->role(), SessionRole::Role::none);
    // Without an admin PIN every page opens once unlocked.
    QVERIFY(venue.state->isAdminProvider()->isAdmin());
    QVERIFY(venue.state->appLockedProvider()->unlockSetup());
    QVERIFY(!venue.state->appLockedProvider()->locked());
}

QTEST_GUILESS_MAIN(TestAccessControl)
#include "tst_access_control.moc"
