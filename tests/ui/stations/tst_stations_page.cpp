#include "data/table_ops.h"
#include "field_messages.h"
#include "live_settle.h"
#include "ui_driver.h"
#include "ui_fixture.h"
#include "util/formatting.h"

#include <QtQuickTest/quicktest.h>
#include <QtTest>

namespace {

// Passed to the UiVenue constructor in each test, so the stations page can be reached without
// unlocking first.
void unlockedAtStart(SettingsStore &s) {
    s.setBool(QStringLiteral("start_locked"), false);
}

// Every visible item with this name, in the order of the item tree.
void collect(QQuickItem *root, const QString &name, QList<QQuickItem *> &found) {
    // isVisible() is also false for an item under a hidden parent, so stopping here skips no
    // visible descendant.
    if (!root || !root->isVisible()) return;
    if (root->objectName() == name) found.append(root);
    for (QQuickItem *child : root->childItems()) collect(child, name, found);
}

// The pointers are a snapshot: they do not keep the items alive, and items created later are not
// added.
QList<QQuickItem *> findAll(UiVenue &venue, const QString &name) {
    QList<QQuickItem *> found;
    collect(venue.window()->contentItem(), name, found);
    return found;
}

// Replaces the text of the focused field by `text`, typed key by key.
void typeInto(UiVenue &venue, QQuickItem *field, const QString &text) {
    // Key events go to whatever has focus in the window, so typing must not begin before the click
    // has given it to this field.
    venue.click(field);
    QTRY_VERIFY(field->hasActiveFocus());
    QTest::keySequence(venue.window(), QKeySequence::SelectAll);
    QTest::keyClick(venue.window(), Qt::Key_Backspace);
    // Text must be Latin-1, because toLatin1() gives 0 for any other character.
    for (const QChar c : text) QTest::keyClick(venue.window(), c.toLatin1());
}

// Waits until every sheet shown has finished opening, so clicks land where they are aimed.
bool sheetsOpened(UiVenue &venue) {
    // The sheets are looked up again on each poll, so one created after the call still counts. The
    // empty check matters because all_of is true for an empty list, which would end the wait
    // before a sheet exists. Gives false on timeout.
    return QTest::qWaitFor([&] {
        const auto sheets = venue.window()->contentItem()->findChildren<QObject *>("adaptiveSheet");
        return !sheets.isEmpty() && std::all_of(sheets.begin(), sheets.end(), [](QObject *s) {
            return s->property("opened").toBool();
        });
    });
}

// Called before asserting that nothing was written: a count read too early would pass even with an
// unwanted write still on its way.
bool settled(UiVenue &venue) {
    return settle(venue.state->database());
}

}  // namespace

class TstStationsPage : public QObject {
    Q_OBJECT
private slots:
    void addStationThroughTheForm();
    void aLongNameStopsAtItsLimit();
    void formDeleteAsksFirst();
    void cardMenuDeleteAsksFirst();
    void startTimedPrepaidSessionMovesTheCard();
    void openEndedHighlightsNoDuration();
    void twoDialogsStartOneSession();
    void walletPrepaymentIsNamedAndMembersShowTheirBalance();
};

void TstStationsPage::addStationThroughTheForm() {
    UiVenue venue(unlockedAtStart);
    // Set before the form opens, because the rate field is filled from it: 50 shows up as "50.0"
    // below.
    venue.state->defaultRateProvider()->set(50);
    QVERIFY(venue.waitFor("page_navStations"));
    // No station yet: the empty state offers the form.
    QQuickItem *add = venue.waitFor("stationsEmptyAdd");
    QVERIFY(add);
    QVERIFY(!venue.find("kpi_occupancy"));
    venue.click(add);
    QQuickItem *form = venue.waitFor("stationForm");
    QVERIFY(form);
    QVERIFY(sheetsOpened(venue));
    QCOMPARE(venue.find("stationFormRate")->property("text").toString(), QStringLiteral("50.0"));
    // A station that does not exist yet has nothing to delete. The same form offers the button
    // when it edits an existing one.
    QVERIFY(!venue.find("stationFormDelete"));

    // Saving without a name shows the message and writes nothing.
    venue.click(venue.find("stationFormSave"));
    QTRY_VERIFY(venue.find("stationFormNameError"));
    QCOMPARE(venue.find("stationFormNameError")->property("text").toString(),
             QStringLiteral("Required"));

    typeInto(venue, venue.find("stationFormName"), QStringLiteral("Pool 1"));
    // Number parsers often accept "inf" as a valid double. The name is filled in by now, so only
    // the rate can stop this save.
    typeInto(venue, venue.find("stationFormRate"), QStringLiteral("inf"));
    venue.click(venue.find("stationFormSave"));
    QTRY_VERIFY(venue.find("stationFormRateError"));
    QVERIFY(settled(venue));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM stations"), 0);

    // A decimal comma is accepted: "12,5" must be stored as 12.5. The name typed earlier is still
    // in the form.
    typeInto(venue, venue.find("stationFormRate"), QStringLiteral("12,5"));
    venue.click(venue.find("stationFormSave"));
    QTRY_VERIFY(!venue.find("stationForm"));
    // Read without a further wait, so the row must be written by the time the form closes. The
    // kind was never picked, which makes playstation the form's default.
    QCOMPARE(venue.count("SELECT COUNT(*) FROM stations WHERE name = 'Pool 1' AND "
                         "hourly_rate = 12.5 AND kind = 'playstation'"),
             1);
    QQuickItem *figure = venue.waitFor("stationFigure_Pool 1");
    QVERIFY(figure);
    QCOMPARE(figure->property("text").toString(), money(12.5) + "/hr");
    // A section is shown only when it holds a card, and the one station is idle.
    QVERIFY(venue.find("section_idle"));
    QVERIFY(!venue.find("section_inUse"));
    QVERIFY(venue.find("kpi_occupancy"));
}

// Typing past the longest name a station takes: the field stops there, the form saves what
// it holds, and a rate too large to take says so instead of "Required".
void TstStationsPage::aLongNameStopsAtItsLimit() {
    UiVenue venue(unlockedAtStart);
    QVERIFY(venue.waitFor("page_navStations"));
    venue.click(venue.waitFor("stationsEmptyAdd"));
    QVERIFY(venue.waitFor("stationForm"));
    QVERIFY(sheetsOpened(venue));
    QQuickItem *name = venue.find("stationFormName");
    typeInto(venue, name, QString(150, u'x'));
    QCOMPARE(name->property("text").toString(), QString(100, u'x'));
    typeInto(venue, venue.find("stationFormRate"), QStringLiteral("1e308"));
    venue.click(venue.find("stationFormSave"));
    QTRY_VERIFY(venue.find("stationFormRateError"));
    QCOMPARE(venue.find("stationFormRateError")->property("text").toString(),
             fieldText::tooLargeAmount());
    QVERIFY(!venue.find("stationFormNameError"));
    QVERIFY(settled(venue));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM stations"), 0);

    typeInto(venue, venue.find("stationFormRate"), QStringLiteral("12"));
    venue.click(venue.find("stationFormSave"));
    QTRY_VERIFY(!venue.find("stationForm"));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM stations WHERE length(name) = 100"), 1);
}

void TstStationsPage::formDeleteAsksFirst() {
    UiVenue venue(unlockedAtStart);
    await(venue.repo().createStation(StationKind::xbox, QStringLiteral("Box"), 20));
    QVERIFY(venue.waitFor("stationCard_Box"));
    venue.click(venue.find("stationMenu_Box"));
    QQuickItem *edit = venue.waitFor("stationMenuEdit");
    QVERIFY(edit);
    venue.click(edit);
    QVERIFY(venue.waitFor("stationForm"));
    QVERIFY(sheetsOpened(venue));
    QCOMPARE(venue.find("stationFormName")->property("text").toString(), QStringLiteral("Box"));

    // Delete asks; cancelling keeps the station and the form.
    venue.click(venue.find("stationFormDelete"));
    QQuickItem *cancel = venue.waitFor("deleteCancel");
    QVERIFY(cancel);
    // Without this wait, a delete sent by the first click could still be pending and the count of
    // 1 would prove nothing.
    QVERIFY(settled(venue));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM stations"), 1);
    venue.click(cancel);
    QTRY_VERIFY(!venue.find("deleteCancel"));
    // Cancelling closes only the question, not the form underneath.
    QVERIFY(venue.find("stationForm"));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM stations"), 1);

    venue.click(venue.find("stationFormDelete"));
    QQuickItem *confirm = venue.waitFor("deleteConfirm");
    QVERIFY(confirm);
    venue.click(confirm);
    QTRY_VERIFY(!venue.find("stationForm"));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM stations"), 0);
    QVERIFY(venue.waitFor("stationsEmptyAdd"));
}

void TstStationsPage::cardMenuDeleteAsksFirst() {
    UiVenue venue(unlockedAtStart);
    await(venue.repo().createStation(StationKind::other, QStringLiteral("Darts"), 5));
    QVERIFY(venue.waitFor("stationCard_Darts"));
    venue.click(venue.find("stationMenu_Darts"));
    QQuickItem *remove = venue.waitFor("stationMenuDelete");
    QVERIFY(remove);
    venue.click(remove);
    QQuickItem *question = venue.waitFor("deleteQuestion");
    QVERIFY(question);
    QCOMPARE(question->property("text").toString(), QStringLiteral("Delete \"Darts\"?"));
    QVERIFY(settled(venue));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM stations"), 1);
    venue.click(venue.find("deleteConfirm"));
    // Polls the count, since no form closes here to signal that the delete is done.
    QTRY_COMPARE(venue.count("SELECT COUNT(*) FROM stations"), 0);
}

void TstStationsPage::startTimedPrepaidSessionMovesTheCard() {
    UiVenue venue(unlockedAtStart);
    venue.openShift();  // the counter's shift: money taken has one
    const QString id =
        await(venue.repo().createStation(StationKind::playstation, QStringLiteral("PS 1"), 50));
    QVERIFY(venue.waitFor("stationStart_PS 1"));
    venue.click(venue.find("stationStart_PS 1"));
    QQuickItem *dialog = venue.waitFor("newSessionDialog");
    QVERIFY(dialog);
    QVERIFY(sheetsOpened(venue));
    QVERIFY(dialog->width() <= 400);
    QQuickItem *summary = venue.find("newSessionSummary");
    QCOMPARE(summary->property("text").toString(), money(50) + "/hr");
    // Chips do nothing while the session is open-ended.
    QCOMPARE(venue.find("durationChip_90")->property("enabled").toBool(), false);

    venue.click(venue.find("durationTimed"));
    QTRY_VERIFY(venue.find("durationChip_90")->property("enabled").toBool());
    venue.click(venue.find("durationChip_90"));
    QTRY_COMPARE(venue.find("minutesField")->property("text").toString(), QStringLiteral("90"));
    venue.click(venue.find("payUpfront"));
    QTRY_COMPARE(summary->property("text").toString(), money(75));
    QVERIFY(!venue.find("prepaidField"));  // timed: the amount follows from the minutes
    QVERIFY(venue.find("section_idle"));
    QVERIFY(!venue.find("section_inUse"));

    venue.click(venue.find("newSessionStart"));
    QTRY_VERIFY(!venue.find("newSessionDialog"));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM sessions WHERE station_id = '" + id.toStdString() +
                         "' AND status = 'active' AND limit_minutes = 90 AND "
                         "prepaid_amount = 75"),
             1);
    // The card now runs, in the in-use section.
    QTRY_VERIFY(venue.find("section_inUse"));
    QTRY_VERIFY(!venue.find("stationStart_PS 1"));
    QVERIFY(!venue.find("section_idle"));
    QCOMPARE(venue.find("stationFigure_PS 1")->property("text").toString(), money(75));
    QCOMPARE(UiVenue::findIn(venue.find("kpi_paid"), "kpiCardValue")->property("text").toString(),
             money(75));
    QCOMPARE(UiVenue::findIn(venue.find("kpi_inUse"), "kpiCardValue")->property("text").toString(),
             QStringLiteral("1 / 1"));
}

// The duration chips show a choice only while the session is timed: open-ended has none,
// though the dialog keeps the last duration for a switch back.
void TstStationsPage::openEndedHighlightsNoDuration() {
    UiVenue venue(unlockedAtStart);
    await(venue.repo().createStation(StationKind::playstation, QStringLiteral("PS 1"), 50));
    QVERIFY(venue.waitFor("stationStart_PS 1"));
    venue.click(venue.find("stationStart_PS 1"));
    QVERIFY(venue.waitFor("newSessionDialog"));
    QVERIFY(sheetsOpened(venue));
    const auto chosen = [&venue] {
        QStringList out;
        for (const char *chip :
             {"durationChip_30", "durationChip_60", "durationChip_90", "durationChip_120"})
            if (QQuickItem *item = venue.find(QString::fromLatin1(chip));
                item && item->property("selected").toBool())
                out.append(QString::fromLatin1(chip));
        return out;
    };
    QVERIFY(venue.find("durationChip_60"));
    QCOMPARE(chosen(), QStringList());

    venue.click(venue.find("durationTimed"));
    QTRY_COMPARE(chosen(), QStringList{QStringLiteral("durationChip_60")});
    venue.click(venue.find("durationOpen"));
    QTRY_COMPARE(chosen(), QStringList());
}

void TstStationsPage::twoDialogsStartOneSession() {
    UiVenue venue(unlockedAtStart);
    const QString id =
        await(venue.repo().createStation(StationKind::billiards, QStringLiteral("Table"), 30));
    QQuickItem *page = venue.waitFor("page_navStations");
    QVERIFY(venue.waitFor("stationStart_Table"));
    // Two dialogs for the same idle station, as two quick taps could leave them.
    venue.click(venue.find("stationStart_Table"));
    QVERIFY(venue.waitFor("newSessionDialog"));
    // Calls the page's function directly to open a second dialog while the first is still up.
    // Untyped QML parameters are passed as QVariant, hence the wrapping.
    QVERIFY(QMetaObject::invokeMethod(page, "openCard", Q_ARG(QVariant, id), Q_ARG(QVariant, false),
                                      Q_ARG(QVariant, QString())));
    QTRY_COMPARE(findAll(venue, "newSessionStart").size(), 2);
    // Collected before either button fires, so a dialog that closes cannot change the list during
    // the loop.
    const QList<QQuickItem *> starts = findAll(venue, "newSessionStart");
    // Emits the signal instead of clicking with the mouse, so both buttons fire one right after
    // the other, wherever the dialogs lie on screen.
    for (QQuickItem *start : starts) QVERIFY(QMetaObject::invokeMethod(start, "clicked"));
    QTRY_VERIFY(!venue.find("newSessionDialog"));
    QVERIFY(settled(venue));
    // Both dialogs close, yet the second start must not add a session to a station already in use.
    QCOMPARE(venue.count("SELECT COUNT(*) FROM sessions"), 1);
    QTRY_VERIFY(venue.find("section_inUse"));
}

// Money from the wallet is not collected at the counter: the summary names it as taken from
// the wallet. The member list shows each member's balance, so a short wallet is seen before
// it is chosen.
void TstStationsPage::walletPrepaymentIsNamedAndMembersShowTheirBalance() {
    UiVenue venue(unlockedAtStart);
    const auto textOf = [&](const char *name) {
        QQuickItem *item = venue.find(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    };
    await(venue.repo().createStation(StationKind::billiards, QStringLiteral("Table 1"), 40));
    await(venue.repo().createMember(QStringLiteral("Ada"), 30));
    await(venue.repo().createMember(QStringLiteral("Kenji"), -12.5));
    QVERIFY(venue.waitFor("stationStart_Table 1"));
    venue.click(venue.find("stationStart_Table 1"));
    QVERIFY(venue.waitFor("newSessionDialog"));
    QVERIFY(sheetsOpened(venue));

    venue.click(venue.find("memberField"));
    QVERIFY(venue.waitFor("memberEntryWalkIn"));
    QVERIFY(!UiVenue::findIn(venue.find("memberEntryWalkIn"), "memberEntryBalance_Walk-in"));
    // Found by typing: a member in debt, then one with money in the wallet.
    for (const char c : {'K', 'e', 'n'}) QTest::keyClick(venue.window(), c);
    QTRY_COMPARE(textOf("memberEntryBalance_Kenji"), money(-12.5));
    for (int i = 0; i < 3; ++i) QTest::keyClick(venue.window(), Qt::Key_Backspace);
    for (const char c : {'A', 'd', 'a'}) QTest::keyClick(venue.window(), c);
    QTRY_COMPARE(textOf("memberEntryBalance_Ada"), money(30));
    QVERIFY(!venue.find("memberEntry_Kenji"));
    // The pick closes the list.
    QVERIFY(UiDriver{venue}.clickWhenShown("memberEntry_Ada"));
    QTRY_VERIFY(!venue.find("memberEntry_Ada"));
    QCOMPARE(textOf("memberField"), QStringLiteral("Ada"));

    QCOMPARE(textOf("newSessionSummaryLabel"), QStringLiteral("Hourly rate"));
    venue.click(venue.find("payUpfront"));
    QTRY_COMPARE(textOf("newSessionSummaryLabel"), QStringLiteral("Collect now"));
    typeInto(venue, venue.find("prepaidField"), QStringLiteral("20"));
    QVERIFY(venue.waitFor("walletSwitch"));
    venue.click(venue.find("walletSwitch"));
    QTRY_COMPARE(textOf("newSessionSummaryLabel"), QStringLiteral("Take from wallet now"));
    QCOMPARE(textOf("newSessionSummary"), money(20));
    venue.click(venue.find("walletSwitch"));
    QTRY_COMPARE(textOf("newSessionSummaryLabel"), QStringLiteral("Collect now"));
    venue.click(venue.find("walletSwitch"));
    QTRY_COMPARE(textOf("newSessionSummaryLabel"), QStringLiteral("Take from wallet now"));

    venue.click(venue.find("newSessionStart"));
    QTRY_VERIFY(!venue.find("newSessionDialog"));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM members WHERE name = 'Ada' AND wallet_balance = 10"),
             1);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(TstStationsPage)
#include "tst_stations_page.moc"
