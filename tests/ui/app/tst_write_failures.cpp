// The counter on a full disk, by clicks on the real root: a session start, a checkout, a
// cashier's sign-in and a new member that cannot be written each say why, inside the dialog,
// sheet or lock screen that stays open with what was typed; a change from a card's menu says
// it in a toast. Nothing is written, the diagnostic line is there too, and the same click
// works once space is back. The disk fills up for real: no file of the process may grow past
// the log's present end (RLIMIT_FSIZE). A database file deleted beneath the counter is named
// as such.

#include "file_size_limit.h"
#include "stdout_capture.h"
#include "ui_driver.h"
#include "ui_fixture.h"
#include "util/formatting.h"

#include <QFileInfo>
#include <QtTest>

#include <memory>

namespace {

const QString kDiskFull =
    QStringLiteral("The disk is full: nothing was saved. Free some space and try again.");
const QString kFileGone = QStringLiteral(
    "The database file cannot be reached (moved, deleted or on a disk that was removed): "
    "nothing was saved. Bring it back, then restart Parlorbox.");

void openFloor(SettingsStore &s) {
    s.setBool(QStringLiteral("start_locked"), false);
}

// From now on the database's disk is full: every commit must grow the log, and no file
// grows past where the log ends now.
std::unique_ptr<FileSizeLimit> fillDisk(UiVenue &venue) {
    const qint64 log = QFileInfo(venue.state->database().path() + QStringLiteral("-wal")).size();
    if (log <= 0) return nullptr;
    auto limit = std::make_unique<FileSizeLimit>(log);
    return limit->active() ? std::move(limit) : nullptr;
}

// Clicks `button` and waits for `shown` to appear; gives what went to the standard output
// meanwhile. The checks come after, so that their own messages are not captured.
QString clickAndCapture(UiDriver &ui, const QString &button, const QString &shown) {
    StdoutCapture out;
    if (ui.clickWhenShown(button)) (void)ui.venue.waitFor(shown);
    return out.finish();
}

void widths() {
    QTest::addColumn<int>("width");
    QTest::newRow("handset") << 400;
    QTest::newRow("desktop") << 1280;
}

}  // namespace

class TstWriteFailures : public QObject {
    Q_OBJECT
private slots:
    void sessionStartKeepsTheDialog_data() { widths(); }
    void sessionStartKeepsTheDialog();
    void sessionStartOnADeletedFile();
    void checkoutKeepsTheSheet_data() { widths(); }
    void checkoutKeepsTheSheet();
    void signInSaysWhy_data() { widths(); }
    void signInSaysWhy();
    void memberFormKeepsWhatWasTyped();
    void cardMenuChangeSaysWhyInAToast();
};

void TstWriteFailures::sessionStartKeepsTheDialog() {
    QFETCH(int, width);
    UiVenue venue(openFloor, width);
    venue.openShift();  // the counter's shift: money taken has one
    UiDriver ui{venue};
    await(venue.repo().createStation(StationKind::billiards, QStringLiteral("Table 1"), 50));
    QVERIFY(ui.clickWhenShown(QStringLiteral("stationStart_Table 1")));
    QVERIFY(venue.waitFor(QStringLiteral("newSessionDialog")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("durationTimed")));
    QVERIFY(ui.typeInto(QStringLiteral("minutesField"), QStringLiteral("45")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("payUpfront")));
    QTRY_COMPARE(ui.text(QStringLiteral("newSessionSummary")), money(37.5));

    {
        const std::unique_ptr<FileSizeLimit> full = fillDisk(venue);
        QVERIFY(full);
        const QString said = clickAndCapture(ui, QStringLiteral("newSessionStart"),
                                             QStringLiteral("newSessionFailure"));
        QVERIFY(venue.find(QStringLiteral("newSessionFailure")));
        QCOMPARE(ui.text(QStringLiteral("newSessionFailure")), kDiskFull);
        QVERIFY2(said.contains(QLatin1String("stations: disk I/O error")), qPrintable(said));
        // Still open, with everything as it was typed and chosen.
        QVERIFY(venue.find(QStringLiteral("newSessionDialog")));
        QCOMPARE(ui.text(QStringLiteral("minutesField")), QStringLiteral("45"));
        QCOMPARE(ui.text(QStringLiteral("newSessionSummary")), money(37.5));
        QCOMPARE(venue.count("SELECT COUNT(*) FROM sessions"), 0);
    }

    // Space is back: the same click starts the session, and the dialog goes.
    QVERIFY(ui.clickWhenShown(QStringLiteral("newSessionStart")));
    QTRY_VERIFY(!venue.find(QStringLiteral("newSessionDialog")));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM sessions WHERE status = 'active' AND "
                         "limit_minutes = 45 AND prepaid_amount = 37.5"),
             1);
}

void TstWriteFailures::sessionStartOnADeletedFile() {
    UiVenue venue(openFloor);
    UiDriver ui{venue};
    await(venue.repo().createStation(StationKind::billiards, QStringLiteral("Table 1"), 50));
    QVERIFY(ui.clickWhenShown(QStringLiteral("stationStart_Table 1")));
    QVERIFY(venue.waitFor(QStringLiteral("newSessionDialog")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("durationTimed")));

    // Deleted beneath the running counter: the start is refused, and the dialog says so.
    QVERIFY(QFile::remove(venue.state->database().path()));
    QVERIFY(ui.clickWhenShown(QStringLiteral("newSessionStart")));
    QVERIFY(venue.waitFor(QStringLiteral("newSessionFailure")));
    QCOMPARE(ui.text(QStringLiteral("newSessionFailure")), kFileGone);
    QVERIFY(venue.find(QStringLiteral("newSessionDialog")));
    QVERIFY(venue.find(QStringLiteral("durationTimed")));
}

void TstWriteFailures::checkoutKeepsTheSheet() {
    QFETCH(int, width);
    UiVenue venue(openFloor, width);
    venue.openShift();  // the counter's shift: money taken has one
    UiDriver ui{venue};
    const QString station =
        await(venue.repo().createStation(StationKind::billiards, QStringLiteral("Table 1"), 50));
    const QString session =
        await(venue.repo().startSession(station, std::nullopt, std::nullopt, false, 0));
    await(venue.repo().addOrderItem(session, QStringLiteral("Tea"), 2, 3.0));
    QVERIFY(ui.openSession(session));
    QTRY_COMPARE(ui.text(QStringLiteral("checkoutBarTotal")), money(6));
    QVERIFY(ui.clickWhenShown(QStringLiteral("checkoutButton")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("payCard")));

    {
        const std::unique_ptr<FileSizeLimit> full = fillDisk(venue);
        QVERIFY(full);
        const QString said = clickAndCapture(ui, QStringLiteral("checkoutConfirm"),
                                             QStringLiteral("checkoutFailure"));
        // The sheet with its choice, over the page of a session that still runs, says why.
        QVERIFY(venue.find(QStringLiteral("checkoutConfirm")));
        QVERIFY(venue.find(QStringLiteral("payCard"))->property("checked").toBool());
        QVERIFY(venue.find(QStringLiteral("sessionPage")));
        QVERIFY(venue.find(QStringLiteral("checkoutFailure")));
        QCOMPARE(ui.text(QStringLiteral("checkoutFailure")), kDiskFull);
        QVERIFY2(said.contains(QLatin1String("session_page: disk I/O error")), qPrintable(said));
        QVERIFY(!venue.find(QStringLiteral("toast")));
        QCOMPARE(venue.count("SELECT COUNT(*) FROM sessions WHERE status = 'active'"), 1);
    }

    // Space is back: the same click checks out by card; the sheet and the page go.
    QVERIFY(ui.clickWhenShown(QStringLiteral("checkoutConfirm")));
    QTRY_VERIFY(!venue.find(QStringLiteral("sessionPage")));
    QVERIFY(!venue.find(QStringLiteral("checkoutConfirm")));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM sessions WHERE status = 'closed' AND "
                         "payment_method = 'card' AND orders_cost = 6"),
             1);
    QVERIFY(venue.waitFor(QStringLiteral("toastMessage")));
    QCOMPARE(ui.text(QStringLiteral("toastMessage")),
             QStringLiteral("Collected ") + money(6) + QStringLiteral(" by card"));
}

void TstWriteFailures::signInSaysWhy() {
    QFETCH(int, width);
    UiVenue venue({}, width);
    UiDriver ui{venue};
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    const QString ines = await(venue.repo().createCashier(QStringLiteral("Ines"), std::nullopt));
    QVERIFY(ui.clickWhenShown(QStringLiteral("cashierChooser")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("chooserEntry:") + ines));
    auto *popup =
        venue.find(QStringLiteral("cashierChooser"))->property("popup").value<QObject *>();
    QTRY_VERIFY(!popup->property("visible").toBool());
    QVERIFY(ui.typeInto(QStringLiteral("openingFloatField"), QStringLiteral("120")));

    {
        const std::unique_ptr<FileSizeLimit> full = fillDisk(venue);
        QVERIFY(full);
        const QString said =
            clickAndCapture(ui, QStringLiteral("signInButton"), QStringLiteral("signInFailure"));
        QVERIFY(venue.find(QStringLiteral("signInFailure")));
        QCOMPARE(ui.text(QStringLiteral("signInFailure")), kDiskFull);
        QVERIFY2(said.contains(QLatin1String("lock_screen: disk I/O error")), qPrintable(said));
        // Still locked, with the choice and the float as they were.
        QVERIFY(venue.state->appLockedProvider()->locked());
        QVERIFY(venue.find(QStringLiteral("lockScreen")));
        QCOMPARE(venue.find(QStringLiteral("cashierChooser"))->property("displayText").toString(),
                 QStringLiteral("Ines"));
        QCOMPARE(ui.text(QStringLiteral("openingFloatField")), QStringLiteral("120"));
        QCOMPARE(venue.count("SELECT COUNT(*) FROM shifts"), 0);
    }

    // Space is back: the same click opens the shift and the home shell.
    QVERIFY(ui.clickWhenShown(QStringLiteral("signInButton")));
    QVERIFY(venue.waitFor(QStringLiteral("homeShell")));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM shifts WHERE opening_float = 120"), 1);
}

void TstWriteFailures::memberFormKeepsWhatWasTyped() {
    UiVenue venue(openFloor);
    UiDriver ui{venue};
    QVERIFY(ui.openPage(QStringLiteral("navMembers")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("memberAddButton")));
    QVERIFY(ui.typeInto(QStringLiteral("memberFormName"), QStringLiteral("Ada")));
    QVERIFY(ui.typeInto(QStringLiteral("memberFormBalance"), QStringLiteral("20")));

    {
        const std::unique_ptr<FileSizeLimit> full = fillDisk(venue);
        QVERIFY(full);
        const QString said = clickAndCapture(ui, QStringLiteral("memberFormSave"),
                                             QStringLiteral("memberFormFailure"));
        QVERIFY(venue.find(QStringLiteral("memberFormFailure")));
        QCOMPARE(ui.text(QStringLiteral("memberFormFailure")), kDiskFull);
        QVERIFY2(said.contains(QLatin1String("members: disk I/O error")), qPrintable(said));
        QCOMPARE(ui.text(QStringLiteral("memberFormName")), QStringLiteral("Ada"));
        QCOMPARE(ui.text(QStringLiteral("memberFormBalance")), QStringLiteral("20"));
        QCOMPARE(venue.count("SELECT COUNT(*) FROM members"), 0);
    }

    QVERIFY(ui.clickWhenShown(QStringLiteral("memberFormSave")));
    QTRY_VERIFY(!venue.find(QStringLiteral("memberFormName")));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM members WHERE name = 'Ada' AND "
                         "wallet_balance = 20"),
             1);
}

void TstWriteFailures::cardMenuChangeSaysWhyInAToast() {
    UiVenue venue(openFloor);
    UiDriver ui{venue};
    await(venue.repo().createProduct(QStringLiteral("Tea"), 3.0, QStringLiteral("Drinks"),
                                     std::nullopt));
    QVERIFY(ui.openPage(QStringLiteral("navMenu")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("productMenu_Tea")));

    {
        const std::unique_ptr<FileSizeLimit> full = fillDisk(venue);
        QVERIFY(full);
        const QString said = clickAndCapture(ui, QStringLiteral("productMenuAvailability"),
                                             QStringLiteral("toastMessage"));
        QVERIFY(venue.find(QStringLiteral("toastMessage")));
        QCOMPARE(ui.text(QStringLiteral("toastMessage")), kDiskFull);
        QVERIFY2(said.contains(QLatin1String("menu: disk I/O error")), qPrintable(said));
        QCOMPARE(venue.count("SELECT available FROM products WHERE name = 'Tea'"), 1);
    }
}

QTEST_MAIN(TstWriteFailures)
#include "tst_write_failures.moc"
