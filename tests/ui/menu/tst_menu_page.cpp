#include "field_messages.h"
#include "live_settle.h"
#include "ui_driver.h"
#include "ui_fixture.h"
#include "util/formatting.h"

#include <QtQuickTest/quicktest.h>
#include <QPointer>
#include <QQmlComponent>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Passed to UiVenue to adjust the settings. The tests open a page with no unlock step, so the app
// must not start locked.
void unlockedAtStart(SettingsStore &s) {
    s.setBool(QStringLiteral("start_locked"), false);
}

// The counter at a given window width, driven by clicks and keys only.
struct Counter {
    UiVenue venue;

    explicit Counter(int width) : venue(unlockedAtStart, width) {}

    // Built from venue, so it must stay declared after it: members are initialised in declaration
    // order and destroyed in reverse.
    UiDriver ui{venue};

    QString text(const QString &name) const { return ui.text(name); }
    // A missing item gives a placeholder holding its name rather than a null dereference, so the
    // failed comparison tells what was not found.
    static QString textIn(QQuickItem *root, const QString &name) {
        QQuickItem *item = UiVenue::findIn(root, name);
        return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }
    bool clickWhenShown(const QString &name) { return ui.clickWhenShown(name); }
    bool typeInto(const QString &name, const QString &text) { return ui.typeInto(name, text); }
    bool openMenuPage() { return ui.openPage(QStringLiteral("navMenu")); }
    bool openSession(const QString &id) { return ui.openSession(id); }

    // Returns a whole number, either a COUNT or a single column such as sort_order. Prices are
    // therefore matched in the WHERE clause, as 2.5 does not fit a qint64.
    qint64 count(const QString &sql) { return venue.count(sql.toStdString()); }
    // Needed before checking that nothing was written. Such a count is right from the start, so
    // polling it would pass at once, before a late write could show.
    bool settled() { return settle(venue.state->database()); }
};

}  // namespace

class TstMenuPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setCurrencySymbol(QStringLiteral("₺")); }
    void productsAddedOnTheMenuAndSoldOutLeaveTheOrderSheet_data();
    void productsAddedOnTheMenuAndSoldOutLeaveTheOrderSheet();
    void cardMenuRepricesMovesAndDeletes_data();
    void cardMenuRepricesMovesAndDeletes();
    void searchAndTabStayWhileAnotherPageShows();
    void cardNamesShowWholeWhereTheyFit_data();
    void cardNamesShowWholeWhereTheyFit();
    void escapeInTheSuggestionsClosesOnlyThem_data();
    void escapeInTheSuggestionsClosesOnlyThem();

private:
    static void widths();
};

// Fills the table for both _data slots, so their tests run twice. It stays out of the private
// slots because QtTest would run it there as a test.
void TstMenuPage::widths() {
    QTest::addColumn<int>("width");
    QTest::newRow("desktop, sheets as dialogs") << 1280;
    QTest::newRow("handset, sheets as bottom drawers") << 420;
}

void TstMenuPage::productsAddedOnTheMenuAndSoldOutLeaveTheOrderSheet_data() {
    widths();
}

void TstMenuPage::productsAddedOnTheMenuAndSoldOutLeaveTheOrderSheet() {
    QFETCH(int, width);
    Counter c(width);
    QVERIFY(c.openMenuPage());

    // An empty menu offers the form.
    QVERIFY(c.clickWhenShown("menuEmptyAdd"));
    QVERIFY(c.venue.waitFor("productForm"));
    QCOMPARE(c.text("productPreviewName"), QStringLiteral("Preview"));
    QCOMPARE(c.text("productPreviewGlyph"), QStringLiteral("?"));
    // Nothing is saved without a valid price.
    QVERIFY(c.typeInto("productFormName", "Cola"));
    QVERIFY(c.typeInto("productFormPrice", "inf"));
    QVERIFY(c.clickWhenShown("productFormSave"));
    QTRY_COMPARE(c.text("productFormPriceError"), fieldText::notNumber);
    QVERIFY(c.settled());
    QCOMPARE(c.count("SELECT COUNT(*) FROM products"), 0);

    QVERIFY(c.typeInto("productFormCategory", "Drinks"));
    QVERIFY(c.typeInto("productFormPrice", "2,5"));
    QCOMPARE(c.text("productPreviewName"), QStringLiteral("Cola"));
    QCOMPARE(c.text("productPreviewGlyph"), QStringLiteral("C"));
    QVERIFY(c.clickWhenShown("productFormSave"));
    QTRY_VERIFY(!c.venue.find("productForm"));
    QCOMPARE(c.count("SELECT COUNT(*) FROM products WHERE name = 'Cola' AND price = 2.5 AND "
                     "category = 'Drinks' AND available = 1"),
             1);

    // The second one takes the category from the suggestions.
    QVERIFY(c.clickWhenShown("productAddButton"));
    QVERIFY(c.venue.waitFor("productForm"));
    QVERIFY(c.typeInto("productFormName", "Tea"));
    QVERIFY(c.typeInto("productFormCategory", "dr"));
    QVERIFY(c.clickWhenShown("categorySuggestion_Drinks"));
    QTRY_COMPARE(c.text("productFormCategory"), QStringLiteral("Drinks"));
    QTRY_VERIFY(!c.venue.find("categorySuggestions"));
    QVERIFY(c.typeInto("productFormPrice", "3"));
    QVERIFY(c.clickWhenShown("productFormSave"));
    QTRY_VERIFY(!c.venue.find("productForm"));
    QCOMPARE(c.count("SELECT COUNT(*) FROM products WHERE name = 'Tea' AND price = 3 AND "
                     "category = 'Drinks'"),
             1);

    // Both in the Drinks section, counted there and on the tabs.
    QQuickItem *section = c.venue.waitFor("categorySection_Drinks");
    QVERIFY(section);
    QTRY_COMPARE(Counter::textIn(section, "sectionCount"), QStringLiteral("2"));
    QVERIFY(c.venue.waitFor("productCard_Cola"));
    QVERIFY(c.venue.waitFor("productCard_Tea"));
    QCOMPARE(Counter::textIn(c.venue.find("categoryTab_Drinks"), "categoryTabCount"),
             QStringLiteral("2"));
    QCOMPARE(Counter::textIn(c.venue.find("categoryTab_all"), "categoryTabCount"),
             QStringLiteral("2"));
    QVERIFY(!c.venue.find("categoryTab___none"));
    QVERIFY(!c.venue.find("menuEmptyAdd"));
    QCOMPARE(Counter::textIn(c.venue.find("productCard_Tea"), "productPrice"), money(3.0));

    // Tea sold out through its card menu.
    QVERIFY(!UiVenue::findIn(c.venue.find("productCard_Tea"), "productSoldOut"));
    QVERIFY(c.clickWhenShown("productMenu_Tea"));
    QVERIFY(c.clickWhenShown("productMenuAvailability"));
    QTRY_COMPARE(c.count("SELECT available FROM products WHERE name = 'Tea'"), 0);
    QTRY_VERIFY(UiVenue::findIn(c.venue.find("productCard_Tea"), "productSoldOut"));
    QCOMPARE(c.venue.find("productCard_Tea")->opacity(), 0.6);
    QCOMPARE(c.venue.find("productCard_Cola")->opacity(), 1.0);

    // A session's add-order sheet offers only what is available.
    AppRepository &repo = c.venue.repo();
    const QString station =
        await(repo.createStation(StationKind::playstation, QStringLiteral("PS5 One"), 60.0));
    const QString session =
        await(repo.startSession(station, std::nullopt, std::nullopt, false, 0.0));
    QVERIFY(c.openSession(session));
    QVERIFY(c.clickWhenShown("orderAddButton"));
    QVERIFY(c.venue.waitFor("productRow_Cola"));
    QVERIFY(!c.venue.find("productRow_Tea"));
}

void TstMenuPage::cardMenuRepricesMovesAndDeletes_data() {
    widths();
}

void TstMenuPage::cardMenuRepricesMovesAndDeletes() {
    QFETCH(int, width);
    Counter c(width);
    AppRepository &repo = c.venue.repo();
    await(repo.createProduct("Cola", 2.5, QStringLiteral("Drinks"), std::nullopt));
    await(repo.createProduct("Tea", 12.0, QStringLiteral("Drinks"), std::nullopt));
    await(repo.createProduct("Water", 1.0, std::nullopt, std::nullopt));
    QVERIFY(c.openMenuPage());
    QVERIFY(c.venue.waitFor("productCard_Cola"));

    // A new price by Enter, with a comma.
    QVERIFY(c.clickWhenShown("productMenu_Cola"));
    QVERIFY(c.clickWhenShown("productMenuQuickPrice"));
    QVERIFY(c.venue.waitFor("quickPriceField"));
    QCOMPARE(c.text("quickPriceTitle"), QStringLiteral("Quick price · Cola"));
    QCOMPARE(c.text("quickPriceField"), QStringLiteral("2.5"));
    QVERIFY(c.typeInto("quickPriceField", "3,5"));
    QTest::keyClick(c.venue.window(), Qt::Key_Return);
    QTRY_VERIFY(!c.venue.find("quickPriceField"));
    QTRY_COMPARE(c.count("SELECT COUNT(*) FROM products WHERE name = 'Cola' AND price = 3.5"), 1);
    QTRY_COMPARE(Counter::textIn(c.venue.find("productCard_Cola"), "productPrice"), money(3.5));

    // A price that is no amount keeps the sheet with what is wrong under the field, and
    // dismissing it changes nothing.
    QVERIFY(c.clickWhenShown("productMenu_Tea"));
    QVERIFY(c.clickWhenShown("productMenuQuickPrice"));
    QVERIFY(c.venue.waitFor("quickPriceField"));
    QCOMPARE(c.text("quickPriceField"), QStringLiteral("12.0"));
    QVERIFY(c.typeInto("quickPriceField", "-1"));
    QVERIFY(c.clickWhenShown("quickPriceSave"));
    QTRY_COMPARE(c.text("quickPriceError"), fieldText::notNegative);
    QVERIFY(c.typeInto("quickPriceField", "1e308"));
    QTest::keyClick(c.venue.window(), Qt::Key_Return);
    QTRY_COMPARE(c.text("quickPriceError"), fieldText::tooLargeAmount());
    QVERIFY(c.venue.find("quickPriceField"));
    QTest::keyClick(c.venue.window(), Qt::Key_Escape);
    QTRY_VERIFY(!c.venue.find("quickPriceField"));
    QVERIFY(c.settled());
    QCOMPARE(c.count("SELECT COUNT(*) FROM products WHERE name = 'Tea' AND price = 12"), 1);

    // Cola is first of its section: it only moves down, and swaps with Tea.
    QVERIFY(c.clickWhenShown("productMenu_Cola"));
    QVERIFY(c.venue.waitFor("productMenuMoveDown"));
    QVERIFY(!c.venue.find("productMenuMoveUp"));
    QVERIFY(c.clickWhenShown("productMenuMoveDown"));
    QTRY_COMPARE(c.count("SELECT sort_order FROM products WHERE name = 'Cola'"), 2);
    QCOMPARE(c.count("SELECT sort_order FROM products WHERE name = 'Tea'"), 1);
    QCOMPARE(c.count("SELECT sort_order FROM products WHERE name = 'Water'"), 3);
    QTRY_VERIFY(c.venue.find("productCard_Tea")->mapToScene({}).x() <
                    c.venue.find("productCard_Cola")->mapToScene({}).x() ||
                c.venue.find("productCard_Tea")->mapToScene({}).y() <
                    c.venue.find("productCard_Cola")->mapToScene({}).y());
    // Water is alone in its section: no moves at all.
    QTRY_VERIFY(!c.venue.find("productMenuEdit"));
    QVERIFY(c.clickWhenShown("productMenu_Water"));
    QVERIFY(c.venue.waitFor("productMenuDelete"));
    QVERIFY(!c.venue.find("productMenuMoveUp"));
    QVERIFY(!c.venue.find("productMenuMoveDown"));

    // Delete goes at once and takes the Uncategorized tab and section with it.
    QVERIFY(c.venue.find("categoryTab___none"));
    QVERIFY(c.venue.find("categorySection___none"));
    QVERIFY(c.clickWhenShown("productMenuDelete"));
    QTRY_COMPARE(c.count("SELECT COUNT(*) FROM products"), 2);
    QTRY_VERIFY(!c.venue.find("productCard_Water"));
    QVERIFY(!c.venue.find("categoryTab___none"));
    QVERIFY(!c.venue.find("categorySection___none"));

    // Edit opens the form with the product in it.
    QVERIFY(c.clickWhenShown("productMenu_Tea"));
    QVERIFY(c.clickWhenShown("productMenuEdit"));
    QVERIFY(c.venue.waitFor("productForm"));
    QCOMPARE(c.text("productFormName"), QStringLiteral("Tea"));
    QCOMPARE(c.text("productFormPrice"), QStringLiteral("12.0"));
    QVERIFY(c.clickWhenShown("emojiChip_3"));
    QCOMPARE(c.text("productPreviewGlyph"), QStringLiteral("🍵"));
    QVERIFY(c.clickWhenShown("colorDot_7"));
    QVERIFY(c.clickWhenShown("productFormSave"));
    QTRY_VERIFY(!c.venue.find("productForm"));
    QCOMPARE(c.count("SELECT COUNT(*) FROM products WHERE name = 'Tea' AND emoji = '🍵' AND "
                     "color_value = 4293870660 AND price = 12 AND category = 'Drinks'"),
             1);
}

void TstMenuPage::searchAndTabStayWhileAnotherPageShows() {
    Counter c(1280);
    AppRepository &repo = c.venue.repo();
    await(repo.createProduct("Cola", 2.5, QStringLiteral("Drinks"), std::nullopt));
    await(repo.createProduct("Tea", 1.5, QStringLiteral("Drinks"), std::nullopt));
    await(repo.createProduct("Cake", 4.0, QStringLiteral("Snacks"), std::nullopt));
    QVERIFY(c.openMenuPage());
    QVERIFY(c.venue.waitFor("productCard_Cake"));
    QVERIFY(!c.venue.find("productSearchClear"));

    // "co" matches Cola whatever the case, but neither Tea nor Cake, so Snacks loses its section
    // while its tab stays.
    QVERIFY(c.typeInto("productSearch", "co"));
    QTRY_VERIFY(!c.venue.find("productCard_Tea"));
    QVERIFY(c.venue.find("productCard_Cola"));
    QVERIFY(!c.venue.find("categorySection_Snacks"));
    QCOMPARE(Counter::textIn(c.venue.find("categorySection_Drinks"), "sectionCount"),
             QStringLiteral("1"));
    // The tabs keep counting everything.
    QCOMPARE(Counter::textIn(c.venue.find("categoryTab_Drinks"), "categoryTabCount"),
             QStringLiteral("2"));
    // Tab and search narrow the list together: Snacks holds Cake alone, which does not match "co",
    // so nothing is left.
    QVERIFY(c.clickWhenShown("categoryTab_Snacks"));
    QTRY_VERIFY(c.venue.find("menuNoResults"));
    QCOMPARE(c.text("menuNoResults"), QStringLiteral("No matches."));

    // Another page and back: search and tab are as they were.
    QVERIFY(c.clickWhenShown("nav_navStations"));
    // The page must really have gone; otherwise finding the old text later would not prove that it
    // outlives the page.
    QTRY_VERIFY(!c.venue.find("page_navMenu"));
    QVERIFY(c.clickWhenShown("nav_navMenu"));
    QVERIFY(c.venue.waitFor("page_navMenu"));
    QCOMPARE(c.text("productSearch"), QStringLiteral("co"));
    QVERIFY(c.venue.find("menuNoResults"));

    // Clearing resets the search but not the tab: Cake shows while Cola, in Drinks, stays hidden.
    QVERIFY(c.clickWhenShown("productSearchClear"));
    QTRY_COMPARE(c.text("productSearch"), QString());
    QTRY_VERIFY(c.venue.find("productCard_Cake"));
    QVERIFY(!c.venue.find("productCard_Cola"));
    QVERIFY(!c.venue.find("categorySection_Snacks"));  // one grid without a header
    QVERIFY(c.clickWhenShown("categoryTab_all"));
    QTRY_VERIFY(c.venue.find("categorySection_Snacks"));
    QVERIFY(c.venue.find("productCard_Tea"));
}

void TstMenuPage::cardNamesShowWholeWhereTheyFit_data() {
    QTest::addColumn<int>("width");
    // Whether the row leaves the card room for each name on one line.
    QTest::addColumn<bool>("oneLine");
    QTest::newRow("desktop, five cards a row") << 1366 << false;
    QTest::newRow("tablet, three cards a row") << 900 << false;
    QTest::newRow("handset, one card a row") << 420 << true;
}

// A card cut "Nachos, lar…" while its second line and, on a handset, a third of the row
// stood empty: a name shows whole wherever the card has room for it, and only a name longer
// than the card's two lines is shortened.
void TstMenuPage::cardNamesShowWholeWhereTheyFit() {
    QFETCH(int, width);
    QFETCH(bool, oneLine);
    Counter c(width);
    AppRepository &repo = c.venue.repo();
    const QStringList fitting = {QStringLiteral("Nachos, large"), QStringLiteral("Espresso doppio"),
                                 QStringLiteral("Chicken quesadilla")};
    for (const QString &name : fitting)
        await(repo.createProduct(name, 8.5, QStringLiteral("Food"), std::nullopt));
    const QString tooLong =
        QStringLiteral("Triple chocolate fudge brownie with vanilla ice cream and sprinkles");
    await(repo.createProduct(tooLong, 12.0, QStringLiteral("Food"), std::nullopt));
    QVERIFY(c.openMenuPage());

    const auto nameOf = [&](const QString &product) -> QQuickItem * {
        QQuickItem *card = c.ui.waitStill(QStringLiteral("productCard_") + product);
        return card ? UiVenue::findIn(card, QStringLiteral("productName")) : nullptr;
    };
    for (const QString &product : fitting) {
        QQuickItem *name = nameOf(product);
        QVERIFY(name);
        QQuickItem *card = c.venue.find(QStringLiteral("productCard_") + product);
        QVERIFY2(
            !name->property("truncated").toBool(),
            qPrintable(
                QStringLiteral("\"%1\" cut on a card %2 wide").arg(product).arg(card->width())));
        if (oneLine) QCOMPARE(name->property("lineCount").toInt(), 1);
        const QRectF inCard(name->mapToItem(card, QPointF(0, 0)), name->size());
        QVERIFY(inCard.top() >= 0 && inCard.bottom() <= card->height());
    }
    QQuickItem *longName = nameOf(tooLong);
    QVERIFY(longName);
    QVERIFY(longName->property("truncated").toBool());
    QVERIFY(longName->property("lineCount").toInt() <= 2);
    QCOMPARE(c.venue.find(QStringLiteral("productCard_") + tooLong)->height(), 76.0);
}

void TstMenuPage::escapeInTheSuggestionsClosesOnlyThem_data() {
    widths();
}

// Escape while the category suggestions show puts the suggestions away and keeps the form
// with what was typed; a second Escape then leaves the form, saving nothing.
void TstMenuPage::escapeInTheSuggestionsClosesOnlyThem() {
    QFETCH(int, width);
    Counter c(width);
    await(c.venue.repo().createProduct(QStringLiteral("Cola"), 2.5, QStringLiteral("Drinks"),
                                       std::nullopt));
    QVERIFY(c.openMenuPage());
    QVERIFY(c.clickWhenShown("productAddButton"));
    QVERIFY(c.venue.waitFor("productForm"));
    QVERIFY(c.typeInto("productFormName", "Chips"));
    QVERIFY(c.typeInto("productFormCategory", "dr"));
    QVERIFY(c.ui.waitStill("categorySuggestion_Drinks"));

    QTest::keyClick(c.venue.window(), Qt::Key_Escape);
    QTRY_VERIFY(!c.venue.find("categorySuggestions"));
    QTest::qWait(300);  // a closing sheet would be gone by now
    QVERIFY(c.venue.find("productForm"));
    QCOMPARE(c.text("productFormName"), QStringLiteral("Chips"));
    QCOMPARE(c.text("productFormCategory"), QStringLiteral("dr"));
    QVERIFY(c.venue.find("productFormCategory")->hasActiveFocus());
    // Typing brings them back.
    QTest::keyClick(c.venue.window(), 'i');
    QTRY_VERIFY(c.venue.find("categorySuggestions"));

    QTest::keyClick(c.venue.window(), Qt::Key_Escape);
    QTRY_VERIFY(!c.venue.find("categorySuggestions"));
    QTest::keyClick(c.venue.window(), Qt::Key_Escape);
    QTRY_VERIFY(!c.venue.find("productForm"));
    QVERIFY(c.settled());
    QCOMPARE(c.count("SELECT COUNT(*) FROM products"), 1);
}

QTEST_MAIN(TstMenuPage)
#include "tst_menu_page.moc"
