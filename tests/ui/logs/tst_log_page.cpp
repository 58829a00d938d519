#include "data/table_ops.h"
#include "live_settle.h"
#include "ui/base/app_scope.h"
#include "ui/base/app_theme.h"
#include "ui_driver.h"
#include "ui_fixture.h"
#include "util/csv_export.h"
#include "util/formatting.h"

#include <QtQuickTest/quicktest.h>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// An admin PIN, so that the run can be locked; it starts unlocked as nobody.
void withAdminPin(SettingsStore &s) {
    s.setBool(u"start_locked"_s, false);
    s.setString(u"app_pin"_s, u"1234"_s);
}

void writeLog(UiVenue &venue, const ActivityLog &log) {
    await(venue.state->database().run(
        [log](Connection &c) { sql::insertRecord(c, tables::activityLogs, log); }));
}

// Locks and unlocks as the admin: the shell is made anew.
bool relockAsAdmin(UiVenue &venue) {
    AppLocked *locked = venue.state->appLockedProvider();
    locked->lock();
    if (!venue.waitFor(u"lockScreen"_s)) return false;
    return locked->unlock(u"1234"_s) && venue.waitFor(u"homeShell"_s);
}

QString rowPart(UiVenue &venue, int row, const QString &part) {
    QQuickItem *tile = venue.find(u"logRow_%1"_s.arg(row));
    QQuickItem *label = tile ? UiVenue::findIn(tile, part) : nullptr;
    return label ? label->property("text").toString() : u"<missing %1 %2>"_s.arg(row).arg(part);
}

QStringList labelsShown(UiVenue &venue) {
    QStringList labels;
    for (int row = 0; venue.find(u"logRow_%1"_s.arg(row)); ++row)
        labels << rowPart(venue, row, u"logRowLabel"_s);
    return labels;
}

QString rangeKey(UiVenue &venue) {
    return venue.state->logRangeProvider()->key();
}

}  // namespace

class TstLogPage : public QObject {
    Q_OBJECT
public slots:
    void fileOpened(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase();
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(u"file"_s); }
    void groupSearchExportAndTheRange_data();
    void groupSearchExportAndTheRange();
    void settingsPinsAndRestoresAreListedInTheLanguage();

private:
    QList<QUrl> m_opened;
};

void TstLogPage::initTestCase() {
    setCurrencySymbol(u"₺"_s);
    QStandardPaths::setTestModeEnabled(true);
    QDesktopServices::setUrlHandler(u"file"_s, this, "fileOpened");
}

void TstLogPage::groupSearchExportAndTheRange_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("desktop") << 1280;
    QTest::newRow("handset") << 400;
}

void TstLogPage::groupSearchExportAndTheRange() {
    QFETCH(int, width);
    m_opened.clear();
    UiVenue venue(withAdminPin, width);
    UiDriver ui{venue};
    QVERIFY(relockAsAdmin(venue));

    // Yesterday's entry and today's, one of them without an amount. The shift opening of the
    // unlock above is today's too.
    const QDateTime now = venue.clock.now();
    writeLog(venue, {u"old"_s, now.addDays(-1), LogType::memberCreate, u"Old Timer"_s, {}});
    writeLog(venue, {u"top-up"_s, now.addSecs(-120), LogType::walletAdjust, u"Ada"_s, 15.0});
    writeLog(venue, {u"renamed"_s, now.addSecs(-60), LogType::memberUpdate, u"Ada"_s, {}});
    writeLog(venue, {u"paid"_s, now, LogType::sessionCheckout, u"PS5 #1 · cash"_s, 22.5});

    // The first page of a new shell starts on today, whatever the range was.
    QCOMPARE(rangeKey(venue), u"all"_s);
    QVERIFY(ui.openPage(u"navLogs"_s));
    QTRY_COMPARE(rangeKey(venue), u"today"_s);
    QTRY_COMPARE(labelsShown(venue),
                 (QStringList{u"Checkout"_s, u"Member updated"_s, u"Wallet adjustment"_s}));
    QCOMPARE(rowPart(venue, 0, u"logRowAmount"_s), money(22.5));
    // The stored method name reads in the language.
    QCOMPARE(rowPart(venue, 0, u"logRowDetail"_s), u"PS5 #1 · Cash"_s);
    QCOMPARE(rowPart(venue, 0, u"logRowDate"_s), formatDateTime(now));
    QCOMPARE(rowPart(venue, 1, u"logRowAmount"_s), QString());
    // Each type in its own colour: checkouts in the accent, member updates muted.
    const auto symbolColour = [&](int row) {
        QQuickItem *tile = venue.find(u"logRow_%1"_s.arg(row));
        QQuickItem *symbol = tile ? UiVenue::findIn(tile, u"logRowSymbol"_s) : nullptr;
        return symbol ? symbol->property("color").value<QColor>() : QColor();
    };
    const AppTheme &theme = *AppScope::current().theme();
    QCOMPARE(symbolColour(0), theme.status().accent);
    QCOMPARE(symbolColour(1), theme.secondaryText());
    QCOMPARE(symbolColour(2), theme.status().warning);

    // Members: the wallet adjustment with the member change.
    QVERIFY(ui.clickWhenShown(u"logGroup"_s));
    QVERIFY(ui.clickWhenShown(u"miniDropdownEntry3"_s));
    QTRY_VERIFY(!venue.find(u"miniDropdownEntry3"_s));  // the menu takes clicks until gone
    QTRY_COMPARE(labelsShown(venue), (QStringList{u"Member updated"_s, u"Wallet adjustment"_s}));
    QQuickItem *groupLabel = UiVenue::findIn(venue.find(u"logGroup"_s), u"miniDropdownLabel"_s);
    QVERIFY(groupLabel);
    QCOMPARE(groupLabel->property("text").toString(), u"Members"_s);

    // The search matches the label.
    QVERIFY(ui.typeInto(u"logSearch"_s, u"wallet"_s));
    QTRY_COMPARE(labelsShown(venue), QStringList{u"Wallet adjustment"_s});

    // The export holds what is shown, and the file is handed to the desktop.
    QVERIFY(ui.clickWhenShown(u"logExport"_s));
    QCOMPARE(
        ui.acceptSaveDialog(u"page_navLogs"_s, u"logExportDialog"_s),
        QUrl::fromLocalFile(QDir(exportsFolder()).filePath(csvFileName(u"parlorbox_logs"_s, now))));
    QTRY_VERIFY(ui.text(u"toastMessage"_s).startsWith(u"Exported: "_s));
    const QString path = ui.text(u"toastMessage"_s).mid(QStringLiteral("Exported: ").size());
    QVERIFY(path.endsWith(csvFileName(u"parlorbox_logs"_s, now)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             (u"\uFEFFsep=,\r\nDate,Type,Detail,Amount,Cashier\r\n"_s +
              formatDateTime(now.addSecs(-120)) + u",Wallet adjustment,Ada,15.00,\r\n"_s)
                 .toUtf8());
    file.close();
    QFile::remove(path);
    QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    QVERIFY(ui.toastGone());

    // Nothing found: the empty state, and an export writes nothing.
    QVERIFY(ui.typeInto(u"logSearch"_s, u"zzz"_s));
    QTRY_VERIFY(venue.find(u"logEmpty"_s));
    QVERIFY(!venue.find(u"logList"_s));
    QVERIFY(ui.clickWhenShown(u"logExport"_s));
    QTRY_COMPARE(ui.text(u"toastMessage"_s), u"No records yet."_s);
    QCOMPARE(m_opened.size(), 1);
    QVERIFY(ui.toastGone());

    // "All": yesterday's entry too, and it stays across a page switch.
    QVERIFY(ui.typeInto(u"logSearch"_s, u"old timer"_s));
    QVERIFY(ui.clickWhenShown(u"dateRangeBar"_s));
    QVERIFY(ui.clickWhenShown(u"miniDropdownEntry0"_s));
    QTRY_COMPARE(rangeKey(venue), u"all"_s);
    QTRY_COMPARE(labelsShown(venue), QStringList{u"Member added"_s});
    QVERIFY(ui.openPage(u"navStations"_s));
    QVERIFY(ui.openPage(u"navLogs"_s));
    QCOMPARE(rangeKey(venue), u"all"_s);
    QTRY_COMPARE(labelsShown(venue), QStringList{u"Member added"_s});
    QCOMPARE(ui.text(u"logSearch"_s), u"old timer"_s);

    // After locking and unlocking: today again, the group and the search anew.
    QVERIFY(relockAsAdmin(venue));
    QVERIFY(ui.openPage(u"navLogs"_s));
    QTRY_COMPARE(rangeKey(venue), u"today"_s);
    QCOMPARE(ui.text(u"logSearch"_s), QString());
    QTRY_COMPARE(labelsShown(venue).mid(0, 3),
                 (QStringList{u"Checkout"_s, u"Member updated"_s, u"Wallet adjustment"_s}));
    QVERIFY(!labelsShown(venue).contains(u"Member added"_s));
}

// What the settings page does to the log, as the owner sees it afterwards: the language chosen
// is itself a setting change, and the page then reads in that language.
void TstLogPage::settingsPinsAndRestoresAreListedInTheLanguage() {
    m_opened.clear();
    UiVenue venue(withAdminPin);
    UiDriver ui{venue};
    QVERIFY(relockAsAdmin(venue));
    const QDateTime start = venue.clock.now();
    writeLog(
        venue,
        {u"restored"_s, start, LogType::backupRestore, u"parlorbox_20260301_120000.sqlite"_s, {}});
    venue.clock.advance(60);
    await(venue.state->pinProvider()->set(u"2580"_s));
    venue.clock.advance(60);
    await(venue.repo().createCashier(u"Mia"_s, u"4821"_s));
    venue.clock.advance(60);
    venue.state->localeProvider()->set(u"de"_s);

    QVERIFY(ui.openPage(u"navLogs"_s));
    QTRY_VERIFY(labelsShown(venue).size() >= 5);
    const QStringList labels = labelsShown(venue);
    QCOMPARE(labels.at(0), u"Einstellung geändert"_s);
    QCOMPARE(rowPart(venue, 0, u"logRowDetail"_s), u"locale: en \u2192 de"_s);
    QCOMPARE(rowPart(venue, 0, u"logRowCashier"_s), u"Administrator"_s);
    // The cashier and the PIN given with it, in one instant.
    QCOMPARE((QSet<QString>{labels.at(1), labels.at(2)}),
             (QSet<QString>{u"Kassierer hinzugefügt"_s, u"Kassierer-PIN festgelegt"_s}));
    QCOMPARE(labels.at(3), u"Admin-PIN geändert"_s);
    QCOMPARE(rowPart(venue, 3, u"logRowDetail"_s), QString());
    QVERIFY(labels.contains(u"Sicherung wiederhergestellt"_s));

    // The export says the same, in its five columns.
    QVERIFY(ui.typeInto(u"logSearch"_s, u"einstellung"_s));
    QTRY_COMPARE(labelsShown(venue), QStringList{u"Einstellung geändert"_s});
    QVERIFY(ui.clickWhenShown(u"logExport"_s));
    const QUrl saved = ui.acceptSaveDialog(u"page_navLogs"_s, u"logExportDialog"_s);
    QVERIFY(saved.isLocalFile());
    QTRY_COMPARE(m_opened.size(), 1);
    QFile file(m_opened.front().toLocalFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(file.readAll());
    QCOMPARE(csv.section(u"\r\n"_s, 2),
             formatDateTime(venue.clock.now()) +
                 u",Einstellung geändert,locale: en \u2192 de,,Administrator\r\n"_s);
    file.close();
    QFile::remove(m_opened.front().toLocalFile());
}

QTEST_MAIN(TstLogPage)
#include "tst_log_page.moc"
