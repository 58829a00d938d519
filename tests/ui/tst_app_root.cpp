/*
 * Checks which screen the root window shows and which way it is laid out as settings and app state
 * change. Each test builds its own UiVenue on a fresh store and looks items up by object name. As
 * find() skips hidden items, a screen counts as gone once it is hidden or deleted.
 */
#include "ui_fixture.h"

#include <QtTest>

class TstAppRoot : public QObject {
    Q_OBJECT
private slots:
    void freshInstallOpensOnTheLockScreen();
    void withoutLockOnStartupTheShellShowsAtOnce();
    void lockingSwapsTheShellForTheLockScreen();
    void arabicMirrorsTheLayout();
};

void TstAppRoot::freshInstallOpensOnTheLockScreen() {
    // No prepare hook, so the store keeps its defaults, and these lead to the lock screen.
    UiVenue venue;
    QCOMPARE(venue.window()->title(), QStringLiteral("Parlorbox"));
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    QVERIFY(!venue.find(QStringLiteral("homeShell")));
}

void TstAppRoot::withoutLockOnStartupTheShellShowsAtOnce() {
    UiVenue venue([](SettingsStore &s) { s.setBool(QStringLiteral("start_locked"), false); });
    QVERIFY(venue.waitFor(QStringLiteral("homeShell")));
    QVERIFY(!venue.find(QStringLiteral("lockScreen")));
}

void TstAppRoot::lockingSwapsTheShellForTheLockScreen() {
    UiVenue venue([](SettingsStore &s) { s.setBool(QStringLiteral("start_locked"), false); });
    QVERIFY(venue.waitFor(QStringLiteral("homeShell")));
    venue.state->appLockedProvider()->lock();
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    QTRY_VERIFY(!venue.find(QStringLiteral("homeShell")));
}

void TstAppRoot::arabicMirrorsTheLayout() {
    UiVenue venue([](SettingsStore &s) { s.setBool(QStringLiteral("start_locked"), false); });
    QVERIFY(venue.waitFor(QStringLiteral("homeShell")));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    venue.state->localeProvider()->set(QStringLiteral("ar"));
    QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    // The direction belongs to the application, not to the venue, so it must also turn back.
    venue.state->localeProvider()->set(QStringLiteral("de"));
    QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

QTEST_MAIN(TstAppRoot)
#include "tst_app_root.moc"
