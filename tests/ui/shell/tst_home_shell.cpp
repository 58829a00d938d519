#include "data/table_ops.h"
#include "ui/base/app_scope.h"
#include "ui/base/app_theme.h"
#include "ui/shell/shell_model.h"
#include "ui_driver.h"
#include "ui_fixture.h"

#include <QtQuickTest/quicktest.h>
#include <QQmlComponent>
#include <QtTest>

#include <memory>

namespace {

void unlockedAtStart(SettingsStore &s) {
    // Left at its default, the run would start behind the lock screen and the tests would have to
    // unlock before reaching the shell.
    s.setBool(QStringLiteral("start_locked"), false);
}

// An admin PIN exists, so locking means something; the run starts unlocked as nobody.
void withAdminPin(SettingsStore &s) {
    unlockedAtStart(s);
    s.setString(QStringLiteral("app_pin"), QStringLiteral("1234"));
}

// Tells which entries exist, in the fixed order of the keys below and not in the order on screen,
// so a comparison with the result proves presence but not position. A missing sidebar gives an
// empty list.
QStringList navEntries(UiVenue &venue, const QString &sidebarName) {
    QStringList names;
    QQuickItem *sidebar = venue.find(sidebarName);
    if (!sidebar) return names;
    const QString keys[] = {"navStations",  "navMembers",  "navMenu",
                            "navCampaigns", "navReports",  "navTransactions",
                            "navLogs",      "navSettings", "navLogout"};
    for (const QString &key : keys) {
        if (UiVenue::findIn(sidebar, "nav_" + key)) names << key;
    }
    return names;
}

// Signs in straight at the providers, past the lock screen. With `openShift` false the cashier is
// signed in without a shift.
Cashier signInCashier(UiVenue &venue, bool isAdmin, bool openShift) {
    AppRepository &repo = venue.repo();
    const QString id = await(repo.createCashier(QStringLiteral("Mia"), std::nullopt, isAdmin));
    // createCashier hands back just the id, so the whole row is read again for openShift and
    // unlockAsCashier, which both take a Cashier.
    const Cashier cashier = await(venue.state->database().run(
        [id](Connection &c) { return sql::byId(c, tables::cashiers, id); }));
    if (openShift) await(repo.openShift(cashier));
    venue.state->appLockedProvider()->unlockAsCashier(cashier);
    return cashier;
}

}  // namespace

class TstHomeShell : public QObject {
    Q_OBJECT
private slots:
    void formFactorFollowsTheWidth_data();
    void formFactorFollowsTheWidth();
    void handsetMenuButtonOpensTheDrawer();
    void largeSidebarHasNoMenuButtonExceptOnHandsets_data();
    void largeSidebarHasNoMenuButtonExceptOnHandsets();
    void sidebarWidthFollowsItsMode_data();
    void sidebarWidthFollowsItsMode();
    void entriesFollowTheRights();
    void withoutAdminPinThereIsNothingToLock();
    void adminRightsEndingFallBackToStations();
    void autoLockFiresAfterTheQuietMinutes();
    void keysAreNotActivityButClicksAre();
    void endShiftWithoutShiftOnlyLocks();
    void endShiftClosesTheShiftAndForgetsTheCashier();
    void chipShowsTheCashierOfMyShift();
    void statusBarShowsProductLineWithoutVenueName();
    void pagesStayAliveAcrossSelection();
    void pagesAreMadeWhenFirstShown();
    void addedPageShowsOnlyForItsRight_data();
    void addedPageShowsOnlyForItsRight();
    void arabicPutsTheSidebarOnTheRight();
    void themeButtonSwitchesAtOnce();
    void sidebarTooltipStandsBesideItsIcon_data();
    void sidebarTooltipStandsBesideItsIcon();
    void toastCoversNeitherTheStatusBarNorRows_data();
    void toastCoversNeitherTheStatusBarNorRows();
};

// The rows sit on both sides of the limit: 639 is the last width without a sidebar and 640 the
// first with one.
void TstHomeShell::formFactorFollowsTheWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("sidebarShown");
    QTest::newRow("639 is a handset") << 639 << false;
    QTest::newRow("640 is a tablet") << 640 << true;
    QTest::newRow("1024 is a desktop") << 1024 << true;
}

void TstHomeShell::formFactorFollowsTheWidth() {
    QFETCH(int, width);
    QFETCH(bool, sidebarShown);
    UiVenue venue(unlockedAtStart, width);
    QVERIFY(venue.waitFor("homeShell"));
    // The layout may settle a moment after the shell appears, so the sidebar is polled for and not
    // looked up once.
    QTRY_COMPARE(venue.find("sidebar") != nullptr, sidebarShown);
    // The button is there at each of these widths because sidebar_mode is left at its default.
    // Large mode drops it on wider windows, as largeSidebarHasNoMenuButtonExceptOnHandsets shows.
    QCOMPARE(venue.find("menuButton") != nullptr, true);
}

void TstHomeShell::handsetMenuButtonOpensTheDrawer() {
    UiVenue venue(unlockedAtStart, 639);
    QVERIFY(venue.waitFor("homeShell"));
    QVERIFY(!venue.find("drawerSidebar"));
    venue.click(venue.find("menuButton"));
    QQuickItem *drawer = venue.waitFor("drawerSidebar");
    QVERIFY(drawer);
    auto *popup = venue.window()->findChild<QObject *>("navigationDrawer");
    QVERIFY(popup);
    // A drawer's position runs from 0 (closed) to 1 (fully open). Its entries move while it
    // slides, so a click before 1.0 could land beside the entry.
    QTRY_COMPARE(popup->property("position").toReal(), 1.0);
    // Choosing a page from the drawer selects it and closes the drawer.
    QVERIFY(UiVenue::findIn(drawer, "nav_navMembers"));
    venue.click(UiVenue::findIn(drawer, "nav_navMembers"));
    QTRY_COMPARE(venue.find("pageTitle")->property("text").toString(), QStringLiteral("Members"));
    // The drawer slides shut, so its sidebar is still found for a moment after the page has
    // changed.
    QTRY_VERIFY(!venue.find("drawerSidebar"));

    // Widening the window brings the sidebar back in the row.
    venue.resize(1024, 800);
    QTRY_VERIFY(venue.find("sidebar"));
}

void TstHomeShell::largeSidebarHasNoMenuButtonExceptOnHandsets_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("menuButton");
    QTest::newRow("handset") << 639 << true;
    QTest::newRow("tablet") << 800 << false;
    QTest::newRow("desktop") << 1280 << false;
}

// On a handset the button is the way to the drawer, so it has to stay in large mode too; on wider
// windows the large sidebar is in the row and has nothing to flip.
void TstHomeShell::largeSidebarHasNoMenuButtonExceptOnHandsets() {
    QFETCH(int, width);
    QFETCH(bool, menuButton);
    UiVenue venue(
        [](SettingsStore &s) {
            unlockedAtStart(s);
            s.setString(QStringLiteral("sidebar_mode"), QStringLiteral("large"));
        },
        width);
    QVERIFY(venue.waitFor("homeShell"));
    QCOMPARE(venue.find("menuButton") != nullptr, menuButton);
}

// Classic mode has two widths, 56 and 224, and the stored flag picks one. Large mode has a single
// width of 84, tried here with the flag off.
void TstHomeShell::sidebarWidthFollowsItsMode_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<int>("width");
    QTest::newRow("classic collapsed") << "classic" << false << 56;
    QTest::newRow("classic expanded") << "classic" << true << 224;
    QTest::newRow("large") << "large" << false << 84;
}

void TstHomeShell::sidebarWidthFollowsItsMode() {
    QFETCH(QString, mode);
    QFETCH(bool, expanded);
    QFETCH(int, width);
    // `mode` and `expanded` are captured by reference, which holds because the settings are
    // written while the venue starts and both outlive it.
    UiVenue venue([&](SettingsStore &s) {
        unlockedAtStart(s);
        s.setString(QStringLiteral("sidebar_mode"), mode);
        s.setBool(QStringLiteral("sidebar_expanded"), expanded);
    });
    QQuickItem *sidebar = venue.waitFor("sidebar");
    QVERIFY(sidebar);
    QTRY_COMPARE(sidebar->width(), qreal(width));

    // Large mode is left out, as it has no menu button on a wide window.
    if (mode == QLatin1String("classic")) {
        // The menu button flips the classic sidebar (animated over 200 ms).
        venue.click(venue.find("menuButton"));
        // The row "classic collapsed" starts at 56 and must reach 224, with true stored; "classic
        // expanded" goes the other way.
        QTRY_COMPARE(sidebar->width(), qreal(expanded ? 56 : 224));
        QCOMPARE(venue.state->sidebarExpandedProvider()->value(), !expanded);
    }
}

void TstHomeShell::entriesFollowTheRights() {
    UiVenue venue(withAdminPin);
    QVERIFY(venue.waitFor("homeShell"));
    // Started unlocked with a PIN: nobody signed in, so no admin rights.
    QTRY_COMPARE(navEntries(venue, "sidebar"),
                 (QStringList{"navStations", "navMembers", "navLogout"}));

    // The run isn't locked at this point: entering the PIN raises the rights of a run that is
    // already open, and the six missing entries appear without a restart.
    QVERIFY(venue.state->appLockedProvider()->unlock(QStringLiteral("1234")));
    QTRY_COMPARE(navEntries(venue, "sidebar"),
                 (QStringList{"navStations", "navMembers", "navMenu", "navCampaigns", "navReports",
                              "navTransactions", "navLogs", "navSettings", "navLogout"}));
    QVERIFY(venue.find("lockButton"));
}

void TstHomeShell::withoutAdminPinThereIsNothingToLock() {
    UiVenue venue([](SettingsStore &s) {
        unlockedAtStart(s);
        s.setInt(QStringLiteral("auto_lock_minutes"), 1);
    });
    QVERIFY(venue.waitFor("homeShell"));
    // Without a PIN everyone counts as admin, so all entries show but navLogout, which like the
    // lock button makes sense only when there is a PIN to come back with.
    QTRY_COMPARE(navEntries(venue, "sidebar"),
                 (QStringList{"navStations", "navMembers", "navMenu", "navCampaigns", "navReports",
                              "navTransactions", "navLogs", "navSettings"}));
    QVERIFY(!venue.find("lockButton"));

    auto *shell = venue.window()->findChild<ShellModel *>();
    QVERIFY(shell);
    // An hour is sixty times the one minute set above, so it is the missing PIN that keeps the run
    // open and not a limit that hasn't been reached.
    venue.clock.advance(3600);
    shell->autoLockTick();
    QVERIFY(!venue.state->appLockedProvider()->locked());
}

void TstHomeShell::adminRightsEndingFallBackToStations() {
    UiVenue venue(unlockedAtStart);  // no PIN: everyone is admin
    QVERIFY(venue.waitFor("homeShell"));
    venue.click(venue.waitFor("nav_navReports"));
    QTRY_COMPARE(venue.find("pageTitle")->property("text").toString(), QStringLiteral("Reports"));

    // The first admin PIN ends the rights of a run that started unlocked as nobody.
    venue.state->pinProvider()->set(QStringLiteral("1234"));
    // Reports needs the admin right, so the shell can't stay on it once the right ends and goes
    // back to the first page.
    QTRY_COMPARE(venue.find("pageTitle")->property("text").toString(), QStringLiteral("Stations"));
    QVERIFY(!venue.find("nav_navReports"));
}

void TstHomeShell::autoLockFiresAfterTheQuietMinutes() {
    UiVenue venue([](SettingsStore &s) {
        withAdminPin(s);
        s.setInt(QStringLiteral("auto_lock_minutes"), 5);
    });
    QVERIFY(venue.waitFor("homeShell"));
    auto *shell = venue.window()->findChild<ShellModel *>();
    QVERIFY(shell);

    // Five minutes are 300 seconds. At 299 the tick must do nothing, and one second later, at
    // exactly 300, it must lock: the limit itself already counts as reached.
    venue.clock.advance(4 * 60 + 59);
    shell->autoLockTick();
    QVERIFY(!venue.state->appLockedProvider()->locked());

    venue.clock.advance(1);  // five whole minutes
    shell->autoLockTick();
    QVERIFY(venue.state->appLockedProvider()->locked());
    QVERIFY(venue.waitFor("lockScreen"));
}

void TstHomeShell::keysAreNotActivityButClicksAre() {
    UiVenue venue([](SettingsStore &s) {
        withAdminPin(s);
        s.setInt(QStringLiteral("auto_lock_minutes"), 5);
    });
    QQuickItem *home = venue.waitFor("homeShell");
    QVERIFY(home);
    auto *shell = venue.window()->findChild<ShellModel *>();

    venue.clock.advance(4 * 60);
    // Clicked at 240 seconds. At the tick 480 have passed since the start but only 240 since the
    // click, which is under 300, so the run stays open.
    venue.click(venue.find("pageTitle"));  // a click resets the quiet time
    venue.clock.advance(4 * 60);
    shell->autoLockTick();
    QVERIFY(!venue.state->appLockedProvider()->locked());

    QTest::keyClick(venue.window(), Qt::Key_A);  // typing does not
    // Now 240 + 60 = 300 seconds have passed since the click, and the tick locks. Had the key
    // counted as activity, only 60 would have passed and the run would still be open.
    venue.clock.advance(60);
    shell->autoLockTick();
    QVERIFY(venue.state->appLockedProvider()->locked());
}

void TstHomeShell::endShiftWithoutShiftOnlyLocks() {
    UiVenue venue(withAdminPin);
    QVERIFY(venue.waitFor("homeShell"));
    QVERIFY(venue.state->appLockedProvider()->unlock(QStringLiteral("1234")));
    venue.click(venue.find("cashierChip"));
    QVERIFY(venue.waitFor("lockNow"));
    // A menu entry can be found while the menu is still opening. Waiting for `opened` makes the
    // missing endShift below a real absence and lets the click on lockNow hit its target.
    QTRY_VERIFY(venue.window()->findChild<QObject *>("cashierMenu")->property("opened").toBool());
    QVERIFY(!venue.find("endShift"));  // no shift open: only "Lock now"

    venue.click(venue.find("lockNow"));
    QTRY_VERIFY(venue.state->appLockedProvider()->locked());
    // Locking this way must not leave a shift behind, not even one that was opened and closed at
    // once.
    QCOMPARE(venue.count("SELECT COUNT(*) FROM shifts"), 0);
}

void TstHomeShell::endShiftClosesTheShiftAndForgetsTheCashier() {
    UiVenue venue(withAdminPin);
    QVERIFY(venue.waitFor("homeShell"));
    signInCashier(venue, false, true);
    // The provider learns of the shift a little after it is stored. The menu offers endShift only
    // with a shift open, so the chip isn't clicked before that.
    QTRY_VERIFY(venue.state->activeShiftProvider()->exists());

    venue.click(venue.find("cashierChip"));
    QQuickItem *endShift = venue.waitFor("endShift");
    QVERIFY(endShift);
    auto *menu = venue.window()->findChild<QObject *>("cashierMenu");
    QTRY_VERIFY(menu->property("opened").toBool());
    venue.click(endShift);
    // The shift report comes first; closing it without a count closes the shift.
    UiDriver ui{venue};
    QVERIFY(ui.waitStill("shiftClose"));
    // The button is there before it can be used, and a click on it while disabled would do
    // nothing.
    QTRY_VERIFY(venue.find("shiftClose")->isEnabled());
    // Choosing endShift merely opens the report; the lock comes with closing it, so that leaving
    // the report can still keep the shift open.
    QVERIFY(!venue.state->appLockedProvider()->locked());
    QVERIFY(ui.clickWhenShown("shiftClose"));
    // Lock, stored closing time, shift provider and current cashier are polled one after another,
    // since they needn't change in the same moment.
    QTRY_VERIFY(venue.state->appLockedProvider()->locked());
    QTRY_COMPARE(venue.count("SELECT COUNT(*) FROM shifts WHERE closed_at IS NULL"), 0);
    QTRY_VERIFY(!venue.state->activeShiftProvider()->exists());
    QTRY_VERIFY(!venue.state->currentCashierProvider()->value().has_value());
}

void TstHomeShell::chipShowsTheCashierOfMyShift() {
    UiVenue venue(withAdminPin);
    QVERIFY(venue.waitFor("homeShell"));
    QQuickItem *label = venue.waitFor("cashierChipLabel");
    QCOMPARE(label->property("text").toString(), QStringLiteral("No cashier"));

    signInCashier(venue, false, true);
    QTRY_COMPARE(venue.find("cashierChipLabel")->property("text").toString(),
                 QStringLiteral("Mia"));

    // Locks first, so that the PIN then signs in a different person. The shift stays open
    // throughout; the chip changes from "Mia" to "Admin" because it follows who is signed in.
    venue.state->appLockedProvider()->lock();
    QVERIFY(venue.state->appLockedProvider()->unlock(QStringLiteral("1234")));
    // The admin unlocked: the shift is no longer "mine".
    QTRY_COMPARE(venue.waitFor("cashierChipLabel")->property("text").toString(),
                 QStringLiteral("Admin"));
}

void TstHomeShell::statusBarShowsProductLineWithoutVenueName() {
    UiVenue venue(unlockedAtStart);
    QQuickItem *name = venue.waitFor("statusVenue");
    QVERIFY(name);
    // With no venue name set, the product line takes its place; the name set below replaces it in
    // the same item.
    QCOMPARE(name->property("text").toString(), QStringLiteral("Parlorbox · v1.0.0"));
    venue.state->venueNameProvider()->set(QStringLiteral("Cue Corner"));
    QTRY_COMPARE(name->property("text").toString(), QStringLiteral("Cue Corner"));

    QQuickItem *figures = venue.find("statusFigures");
    QTRY_VERIFY(figures->property("text").toString().startsWith(QStringLiteral("In use 0/0")));
    // Stored through the repository with no page open for it: the status bar must notice by
    // itself, and its total goes from 0/0 to 0/1. Only the start of the text is compared, so what
    // follows doesn't matter here.
    await(venue.repo().createStation(StationKind::playstation, QStringLiteral("PS5 #1"), 60.0));
    QTRY_VERIFY(figures->property("text").toString().startsWith(QStringLiteral("In use 0/1")));
}

void TstHomeShell::pagesStayAliveAcrossSelection() {
    UiVenue venue(unlockedAtStart);
    QVERIFY(venue.waitFor("homeShell"));
    QQuickItem *stations = venue.waitFor("page_navStations");
    QVERIFY(stations);
    // Set from outside as a dynamic property, so a page built anew would lack it and read back as
    // 0.
    stations->setProperty("scrollMark", 42);  // stands for a page's own state

    venue.click(venue.find("nav_navMembers"));
    QQuickItem *members = venue.waitFor("page_navMembers");
    QVERIFY(members);
    // The page still exists but is hidden, and `find` does not report hidden items.
    QVERIFY(!venue.find("page_navStations"));
    // The new page fades in, so its opacity has to arrive at full before the next click.
    QTRY_COMPARE(members->opacity(), 1.0);

    venue.click(venue.find("nav_navStations"));
    QQuickItem *again = venue.waitFor("page_navStations");
    // Compares the pointers: the very same item has to come back, not another page of that name.
    QCOMPARE(again, stations);
    QCOMPARE(again->property("scrollMark").toInt(), 42);
}

void TstHomeShell::pagesAreMadeWhenFirstShown() {
    UiVenue venue(unlockedAtStart);
    QVERIFY(venue.waitFor("homeShell"));
    QObject *stack = venue.window()->findChild<QObject *>("pageStack");
    QVERIFY(stack);
    // pageAt is called by name through the meta-object, with its argument and result as QVariant,
    // the type in which untyped QML functions pass values. Null means that the page at that index
    // hasn't been made.
    const auto pageAt = [stack](int index) {
        QVariant page;
        QMetaObject::invokeMethod(stack, "pageAt", Q_RETURN_ARG(QVariant, page),
                                  Q_ARG(QVariant, index));
        return page.value<QQuickItem *>();
    };
    QTRY_VERIFY(pageAt(0));
    // Only the page shown at the start exists; building all of them up front would fail here.
    for (int index = 1; index < int(shellPages().size()); ++index) QVERIFY(!pageAt(index));

    venue.click(venue.find("nav_navLogs"));
    QVERIFY(venue.waitFor("page_navLogs"));
    // Indexes count from 0 in menu order, so Stations is 0, Members 1 and Logs 6.
    QQuickItem *logs = pageAt(6);
    QVERIFY(logs);
    // Going straight to Logs must not make the pages it passes over.
    QVERIFY(!pageAt(1));

    venue.click(venue.find("nav_navStations"));
    QVERIFY(venue.waitFor("page_navStations"));
    QCOMPARE(pageAt(6), logs);  // kept, only hidden
    QVERIFY(!logs->isVisible());
}

// A page for everyone must show even without the admin right, so only the two ReportsPage rows
// depend on who is signed in.
void TstHomeShell::addedPageShowsOnlyForItsRight_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("admin");
    QTest::addColumn<bool>("shown");
    QTest::newRow("everyone's page, cashier") << int(AccessRights::Feature::Floor) << false << true;
    QTest::newRow("admin page, cashier")
        << int(AccessRights::Feature::ReportsPage) << false << false;
    QTest::newRow("admin page, admin") << int(AccessRights::Feature::ReportsPage) << true << true;
}

void TstHomeShell::addedPageShowsOnlyForItsRight() {
    QFETCH(int, right);
    QFETCH(bool, admin);
    QFETCH(bool, shown);
    UiVenue venue(withAdminPin);  // starts unlocked as nobody: no admin rights
    QVERIFY(venue.waitFor("homeShell"));
    auto *shell = venue.window()->findChild<ShellModel *>("shellModel");
    QVERIFY(shell);
    // Works on a copy of the page table with one page added at the end. If the table had n pages,
    // the new one gets index n, which is size() - 1 of the longer list used below.
    QList<ShellPage> pages = shellPages();
    pages.append(ShellPage{QStringLiteral("extra"),
                           QStringLiteral("navExtra"),
                           QStringLiteral("\ue8b8"),
                           AccessRights::Feature(right),
                           {}});
    shell->setPageTable(pages);
    // The rights change after the table is swapped, so the added entry also has to follow a later
    // sign-in.
    if (admin) QVERIFY(venue.state->appLockedProvider()->unlock(QStringLiteral("1234")));

    QTRY_COMPARE(bool(venue.find("nav_navExtra")), shown);
    QCOMPARE(shell->isOpen(int(pages.size()) - 1), shown);
    if (!shown) {
        shell->select(int(pages.size()) - 1);  // not even by a stray call
        // The refused call must leave the selection where it was, on the first page, and not on an
        // index without a visible page.
        QCOMPARE(shell->selectedIndex(), 0);
        return;
    }
    QVERIFY(QQuickTest::qWaitForPolish(venue.window()));  // the new entry has its place
    venue.click(venue.find("nav_navExtra"));
    QVERIFY(venue.waitFor("page_navExtra"));
    QCOMPARE(shell->selectedIndex(), int(pages.size()) - 1);
}

void TstHomeShell::arabicPutsTheSidebarOnTheRight() {
    UiVenue venue(unlockedAtStart);
    QQuickItem *sidebar = venue.waitFor("sidebar");
    QVERIFY(sidebar);
    QCOMPARE(sidebar->mapToScene(QPointF(0, 0)).x(), 0.0);

    venue.state->localeProvider()->set(QStringLiteral("ar"));
    // In Arabic the layout is mirrored, so the sidebar's right edge is measured: it must lie at
    // the window's width, just as the left edge lay at 0 before. The switch happens in the running
    // window.
    QTRY_COMPARE(sidebar->mapToScene(QPointF(sidebar->width(), 0)).x(),
                 qreal(venue.window()->width()));
    QTRY_COMPARE(venue.find("pageTitle")->property("text").toString(), qtTrId("navStations"));
    // Without this line the test could pass with no translation loaded, as the title and qtTrId
    // would then agree on the same text.
    QVERIFY(venue.find("pageTitle")->property("text").toString() != QStringLiteral("Stations"));
}

void TstHomeShell::themeButtonSwitchesAtOnce() {
    UiVenue venue(unlockedAtStart);
    QVERIFY(venue.waitFor("homeShell"));
    AppTheme *theme = venue.ui->scope().theme();
    QVERIFY(!theme->dark());
    venue.click(venue.find("themeButton"));
    QVERIFY(theme->dark());
    QCOMPARE(venue.window()->color(), AppTheme::darkTheme().background);
    QVERIFY(venue.window()->color() != AppTheme::lightTheme().background);
    QCOMPARE(theme->status().danger, AppTheme::darkTheme().status.danger);
}

void TstHomeShell::sidebarTooltipStandsBesideItsIcon_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");
    QTest::newRow("first entry") << QStringLiteral("en") << QStringLiteral("navStations");
    QTest::newRow("lower entry") << QStringLiteral("en") << QStringLiteral("navLogs");
    QTest::newRow("settings at the foot") << QStringLiteral("en") << QStringLiteral("navSettings");
    QTest::newRow("right-to-left") << QStringLiteral("ar") << QStringLiteral("navMembers");
}

// The collapsed rail names an entry on hovering it: level with its icon, beside the rail on
// the page's side, not 60 px above it over the page's figures.
void TstHomeShell::sidebarTooltipStandsBesideItsIcon() {
    QFETCH(QString, language);
    QFETCH(QString, entry);
    UiVenue venue([&](SettingsStore &s) {
        unlockedAtStart(s);
        s.setString(QStringLiteral("locale"), language);
    });
    QQuickItem *sidebar = venue.waitFor("sidebar");
    QVERIFY(sidebar);
    QVERIFY(QQuickTest::qWaitForPolish(venue.window()));
    QQuickItem *item = venue.find("nav_" + entry);
    QVERIFY(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseMove(venue.window(), centre.toPoint());

    // Whichever tool tip shows the entry's label: the entry's own or the style's shared one.
    const QString label = qtTrId(qPrintable(entry));
    QObject *tooltip = nullptr;
    QTRY_VERIFY([&] {
        QList<QObject *> all = item->findChildren<QObject *>();
        all += venue.ui->engine().findChildren<QObject *>();
        for (QObject *t : all)
            if (t->inherits("QQuickToolTip") && t->property("opened").toBool() &&
                t->property("text").toString() == label)
                tooltip = t;
        return tooltip != nullptr;
    }());
    auto *text = tooltip->property("contentItem").value<QQuickItem *>();
    QVERIFY(text);
    const QRectF shown(text->mapToScene(QPointF(0, 0)), text->size());
    QVERIFY2(qAbs(shown.center().y() - centre.y()) <= 4,
             qPrintable(QStringLiteral("the tooltip's middle at y %1, the icon's at %2")
                            .arg(shown.center().y())
                            .arg(centre.y())));
    const QRectF rail(sidebar->mapToScene(QPointF(0, 0)), sidebar->size());
    if (language == QLatin1String("ar"))
        QVERIFY(shown.right() <= rail.left());
    else
        QVERIFY(shown.left() >= rail.right());
    QVERIFY(shown.left() >= 0 && shown.right() <= venue.window()->width());

    // It goes with the pointer.
    QTest::mouseMove(venue.window(), QPoint(venue.window()->width() / 2, 300));
    QTRY_VERIFY(!tooltip->property("visible").toBool());
}

void TstHomeShell::toastCoversNeitherTheStatusBarNorRows_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("withAction");
    QTest::newRow("desktop") << 1366 << false;
    QTest::newRow("desktop, with its action") << 1366 << true;
    QTest::newRow("tablet, with its action") << 900 << true;
    QTest::newRow("handset") << 420 << false;
    QTest::newRow("handset, with its action") << 420 << true;
}

// A toast lay at the lower right, over the status bar and the last rows of a list (the
// transactions' total, a row's amount). Over a page of rows that reaches the status bar it
// covers neither, and on a handset its text stays whole, wrapped in the window's width.
void TstHomeShell::toastCoversNeitherTheStatusBarNorRows() {
    QFETCH(int, width);
    QFETCH(bool, withAction);
    UiVenue venue(unlockedAtStart, width);
    UiDriver ui{venue};
    const QString member = await(venue.repo().createMember(QStringLiteral("Ada"), 0));
    for (int i = 0; i < 30; ++i) await(venue.repo().adjustWallet(member, std::nullopt, 10.0 + i));
    QVERIFY(ui.openPage(QStringLiteral("navTransactions")));
    QVERIFY(ui.waitStill(QStringLiteral("txnRow_0")));

    const QString message = QStringLiteral(
        "Saved to /home/counter/Documents/Parlorbox/exports/"
        "transactions_2026-12-14_193000.csv");
    if (withAction) {
        QQmlComponent component(&venue.ui->engine());
        component.setData(
            "import QtQuick\nimport Parlorbox.Common\n"
            "QtObject { function show(item, message) {"
            " Toast.show(item, message, \"\", { \"text\": \"Receipt\","
            " \"onTriggered\": function() {} }) } }",
            QUrl());
        std::unique_ptr<QObject> shower(component.create());
        QVERIFY2(shower, qPrintable(component.errorString()));
        QMetaObject::invokeMethod(
            shower.get(), "show",
            Q_ARG(QVariant, QVariant::fromValue<QObject *>(venue.window()->contentItem())),
            Q_ARG(QVariant, message));
    } else {
        emit AppScope::current().toastRequested(message, QStringLiteral("\ue86c"));
    }
    QQuickItem *toast = venue.waitFor(QStringLiteral("toast"));
    QVERIFY(toast);
    QTRY_COMPARE(toast->property("shown").toReal(), 1.0);

    const auto sceneRect = [](QQuickItem *item) {
        return QRectF(item->mapToScene(QPointF(0, 0)), item->size());
    };
    const QRectF shown = sceneRect(toast);
    QQuickItem *bar = venue.find(QStringLiteral("statusBar"));
    QVERIFY(bar);
    QVERIFY2(!shown.intersects(sceneRect(bar)), "the toast lies over the status bar");
    int rows = 0;
    for (int i = 0; i < 30; ++i) {
        QQuickItem *row = venue.find(QStringLiteral("txnRow_%1").arg(i));
        if (!row) continue;
        ++rows;
        QVERIFY2(!shown.intersects(sceneRect(row)),
                 qPrintable(QStringLiteral("the toast lies over row %1").arg(i)));
    }
    QVERIFY(rows >= 5);
    // In the window, and on a handset as wide as it less its margins; the message whole.
    QVERIFY(shown.left() >= 0 && shown.right() <= width && shown.top() >= 0);
    if (width < 640) QVERIFY(shown.width() >= width - 16);
    QQuickItem *text = UiVenue::findIn(toast, QStringLiteral("toastMessage"));
    QVERIFY(text);
    QCOMPARE(text->property("text").toString(), message);
    QVERIFY(!text->property("truncated").toBool());
    QVERIFY(text->mapToItem(toast, QPointF(0, text->height())).y() <= toast->height());
}

QTEST_MAIN(TstHomeShell)
#include "tst_home_shell.moc"
