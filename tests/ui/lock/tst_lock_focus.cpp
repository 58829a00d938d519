#include "contrast.h"
#include "ui/base/app_scope.h"
#include "ui/base/app_theme.h"
#include "ui_fixture.h"

#include <QtTest>

namespace {

QQuickItem *focusRing(UiVenue &venue) {
    return venue.window()->findChild<QQuickItem *>(QStringLiteral("focusRing"));
}

// The item of the focused control the ring is laid on, or null when it shows none.
QQuickItem *ringedControl(UiVenue &venue) {
    QQuickItem *ring = focusRing(venue);
    return ring && ring->isVisible() ? ring->parentItem() : nullptr;
}

bool contains(QQuickItem *outer, QQuickItem *inner) {
    for (QQuickItem *i = inner; i; i = i->parentItem())
        if (i == outer) return true;
    return false;
}

}  // namespace

// The keyboard's way through the lock screen: every Tab moves the focus to the next control
// and a ring shows where it is, clear against the card, so that what Space presses is seen.
class TstLockFocus : public QObject {
    Q_OBJECT
private slots:
    void tabShowsWhereTheFocusIs_data();
    void tabShowsWhereTheFocusIs();
    void clickShowsNoRing();
};

void TstLockFocus::tabShowsWhereTheFocusIs_data() {
    QTest::addColumn<QString>("theme");
    QTest::newRow("light") << QStringLiteral("light");
    QTest::newRow("dark") << QStringLiteral("dark");
}

void TstLockFocus::tabShowsWhereTheFocusIs() {
    QFETCH(QString, theme);
    UiVenue venue([&](SettingsStore &s) { s.setString(QStringLiteral("theme_mode"), theme); });
    QQuickItem *card = venue.waitFor(QStringLiteral("lockCard"));
    QQuickItem *chooser = venue.waitFor(QStringLiteral("cashierChooser"));
    QQuickItem *signIn = venue.waitFor(QStringLiteral("signInButton"));
    QVERIFY(card && chooser && signIn);
    QVERIFY(focusRing(venue));
    QVERIFY(!ringedControl(venue));
    const AppTheme &appTheme = *venue.ui->scope().theme();
    const QColor surroundings = card->property("color").value<QColor>();

    const auto checkRingOn = [&](QQuickItem *control) {
        QTRY_COMPARE(ringedControl(venue), control);
        QVERIFY(contains(control, venue.window()->activeFocusItem()));
        QQuickItem *ring = focusRing(venue);
        QCOMPARE(ring->property("border").value<QObject *>()->property("width").toReal(), 2.0);
        const QColor color =
            ring->property("border").value<QObject *>()->property("color").value<QColor>();
        QCOMPARE(color, appTheme.focusRing());
        QVERIFY2(contrastRatio(color, surroundings) >= 3.0,
                 qPrintable(color.name() + QStringLiteral(" on ") + surroundings.name()));
        // The ring runs outside the control's drawn part, clear of it.
        const auto *frame = control->property("background").value<QQuickItem *>();
        const QRectF drawn = frame ? frame->mapRectToScene(frame->boundingRect())
                                   : control->mapRectToScene(control->boundingRect());
        const QRectF around = ring->mapRectToScene(ring->boundingRect());
        QVERIFY(around.contains(drawn.adjusted(-2, -2, 2, 2)));
    };

    QTest::keyClick(venue.window(), Qt::Key_Tab);
    checkRingOn(chooser);
    // The arrow picks the admin (no PIN yet); Tab goes on to the button.
    QTest::keyClick(venue.window(), Qt::Key_Down);
    QTRY_VERIFY(signIn->isEnabled());
    QTest::keyClick(venue.window(), Qt::Key_Tab);
    checkRingOn(signIn);
    QTest::keyClick(venue.window(), Qt::Key_Backtab);
    checkRingOn(chooser);
    QTest::keyClick(venue.window(), Qt::Key_Tab);
    checkRingOn(signIn);

    QTest::keyClick(venue.window(), Qt::Key_Space);
    QTRY_VERIFY(!venue.find(QStringLiteral("lockScreen")));
}

// A click focuses without a ring: it is the keyboard's sign.
void TstLockFocus::clickShowsNoRing() {
    UiVenue venue;
    QQuickItem *chooser = venue.waitFor(QStringLiteral("cashierChooser"));
    QVERIFY(chooser);
    venue.click(chooser);
    auto *popup = chooser->property("popup").value<QObject *>();
    QTRY_VERIFY(popup->property("opened").toBool());
    QTest::keyClick(venue.window(), Qt::Key_Escape);
    QTRY_VERIFY(!popup->property("visible").toBool());
    QTRY_VERIFY(chooser->hasActiveFocus());
    QVERIFY(!ringedControl(venue));
}

QTEST_MAIN(TstLockFocus)
#include "tst_lock_focus.moc"
