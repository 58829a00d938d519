#include "ui_fixture.h"

#include <QFont>
#include <QQmlComponent>
#include <QtTest>

class TstAppRoot : public QObject {
    Q_OBJECT
private slots:
    void freshInstallOpensOnTheLockScreen();
    void withoutLockOnStartupTheShellShowsAtOnce();
    void lockingSwapsTheShellForTheLockScreen();
    void arabicMirrorsTheLayout();
    void stateTypesAreNamedInQml_data();
    void stateTypesAreNamedInQml();
    void bindingsFollowCommittedWrites();
    void inAppMessagesShowAndClose();
    void currencyRedrawsAmounts();
    void buttonsKeepTheCaseOfTheirText();
};

void TstAppRoot::freshInstallOpensOnTheLockScreen() {
    UiVenue venue;
    QCOMPARE(venue.window()->title(), QStringLiteral("Parlorbox"));
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    // Asked only once the lock screen is up; earlier, a missing shell would prove nothing.
    QVERIFY(!venue.find(QStringLiteral("homeShell")));
}

void TstAppRoot::withoutLockOnStartupTheShellShowsAtOnce() {
    // The callback changes the settings the venue starts with. Without it the lock screen comes
    // first, as in the test above.
    UiVenue venue([](SettingsStore &s) { s.setBool(QStringLiteral("start_locked"), false); });
    QVERIFY(venue.waitFor(QStringLiteral("homeShell")));
    QVERIFY(!venue.find(QStringLiteral("lockScreen")));
}

void TstAppRoot::lockingSwapsTheShellForTheLockScreen() {
    UiVenue venue([](SettingsStore &s) { s.setBool(QStringLiteral("start_locked"), false); });
    QVERIFY(venue.waitFor(QStringLiteral("homeShell")));
    venue.state->appLockedProvider()->lock();
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    // The shell may outlast the arrival of the lock screen for a moment, so its absence is polled.
    QTRY_VERIFY(!venue.find(QStringLiteral("homeShell")));
}

void TstAppRoot::arabicMirrorsTheLayout() {
    UiVenue venue([](SettingsStore &s) { s.setBool(QStringLiteral("start_locked"), false); });
    QVERIFY(venue.waitFor(QStringLiteral("homeShell")));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    venue.state->localeProvider()->set(QStringLiteral("ar"));
    QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    // The direction belongs to the whole process. Returning to a left-to-right language shows that
    // the mirroring can be undone and leaves no mirrored layout behind.
    venue.state->localeProvider()->set(QStringLiteral("de"));
    QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void TstAppRoot::stateTypesAreNamedInQml_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("value");
    QTest::newRow("access feature")
        << "AccessRights.ReportsPage" << int(AccessRights::Feature::ReportsPage);
    QTest::newRow("update state") << "UpdateCheck.Available" << int(UpdateCheck::State::Available);
    QTest::newRow("theme mode") << "ThemeModeSetting.dark"
                                << int(ThemeModeSetting::ThemeMode::dark);
    // This row expects a plain 1, while the others take their number from the C++ enum.
    QTest::newRow("form factor") << "Responsive.Tablet" << 1;
}

void TstAppRoot::stateTypesAreNamedInQml() {
    QFETCH(QString, expression);
    QFETCH(int, value);
    UiVenue venue;
    QQmlComponent component(&venue.ui->engine());
    // The expression is pasted in as the value of an int property, so QML itself has to resolve
    // the name.
    component.setData(
        QStringLiteral("import QtQml\nimport Parlorbox.Base\nQtObject { property int v: %1 }")
            .arg(expression)
            .toUtf8(),
        QUrl());
    std::unique_ptr<QObject> probe(component.create());
    // A component with an error creates no object; its error text then explains the failure.
    QVERIFY2(probe, qPrintable(component.errorString()));
    QCOMPARE(probe->property("v").toInt(), value);
}

void TstAppRoot::bindingsFollowCommittedWrites() {
    UiVenue venue;
    QQmlComponent component(&venue.ui->engine());
    component.setData(
        "import QtQml\nimport Parlorbox.Base\n"
        "QtObject { property int stations: App.state.stationsProvider.count }",
        QUrl());
    std::unique_ptr<QObject> probe(component.create());
    QVERIFY2(probe, qPrintable(component.errorString()));
    QCOMPARE(probe->property("stations").toInt(), 0);
    await(venue.repo().createStation(StationKind::billiards, QStringLiteral("Table 1"), 80.0));
    // The write is complete here, but the binding follows through the event loop, so the count is
    // polled.
    QTRY_COMPARE(probe->property("stations").toInt(), 1);
}

void TstAppRoot::inAppMessagesShowAndClose() {
    UiVenue venue;
    QVERIFY(!venue.find("inAppMessage"));
    // The signal is sent by hand, so no session has to run out.
    emit venue.state->sessionEndAlertsProvider()->inAppMessage(QStringLiteral("PS5 #2 ended"));
    QQuickItem *message = venue.waitFor("inAppMessage");
    QVERIFY(message);
    venue.click(venue.find("inAppMessageClose"));
    QTRY_VERIFY(!venue.find("inAppMessage"));
}

void TstAppRoot::currencyRedrawsAmounts() {
    UiVenue venue([](SettingsStore &s) { s.setBool(QStringLiteral("start_locked"), false); });
    QQuickItem *figures = venue.waitFor("statusFigures");
    QVERIFY(figures);
    // The old symbol must be seen first, or its absence at the end would prove nothing.
    QVERIFY(figures->property("text").toString().contains(QStringLiteral("₺")));
    venue.state->currencyProvider()->set(QStringLiteral("€"));
    QTRY_VERIFY(figures->property("text").toString().contains(QStringLiteral("€")));
    QVERIFY(!figures->property("text").toString().contains(QStringLiteral("₺")));
}

QTEST_MAIN(TstAppRoot)
#include "tst_app_root.moc"

// Material draws a button's text in capitals by QFont's rule, which knows no language: Turkish
// "Giriş" would read "GIRIŞ". Every button on the lock screen and in the shell keeps the case
// its text is written in.
void TstAppRoot::buttonsKeepTheCaseOfTheirText() {
    // Every visible button under the item, and those whose text is drawn in capitals.
    struct Buttons {
        int seen = 0;
        QStringList capitals;
        void walk(QQuickItem *item) {
            if (!item->isVisible()) return;
            if (item->inherits("QQuickAbstractButton")) {
                ++seen;
                if (item->property("font").value<QFont>().capitalization() == QFont::AllUppercase)
                    capitals << item->objectName() + u'=' + item->property("text").toString();
            }
            for (QQuickItem *child : item->childItems()) walk(child);
        }
    };
    for (const bool locked : {true, false}) {
        const UiVenue venue([locked](SettingsStore &s) {
            s.setString(QStringLiteral("locale"), QStringLiteral("tr"));
            s.setBool(QStringLiteral("start_locked"), locked);
        });
        QVERIFY(venue.waitFor(locked ? QStringLiteral("lockScreen") : QStringLiteral("homeShell")));
        Buttons buttons;
        buttons.walk(venue.window()->contentItem());
        QVERIFY2(buttons.seen > 0, "no button found to look at");
        QVERIFY2(buttons.capitals.isEmpty(), qPrintable(buttons.capitals.join(u", ")));
    }
}
