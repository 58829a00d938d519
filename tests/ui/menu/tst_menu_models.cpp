#include "field_messages.h"
#include "l10n/language_manager.h"
#include "live_settle.h"
#include "stdout_capture.h"
#include "test_support.h"
#include "ui/base/app_theme.h"
#include "ui/menu/menu_page_model.h"
#include "ui/menu/product_cards.h"
#include "ui/menu/product_form_model.h"
#include "ui/menu/product_look.h"
#include "ui/menu/quick_price_model.h"
#include "util/formatting.h"
#include "view_model_inputs.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <SQLiteCpp/SQLiteCpp.h>

namespace {

// A menu over a real database; the page observes the products from the start.
struct Menu : TestVenue {
    ProductsModel products{repo->watchProducts()};
    ProductCategories categories{products.query()};

    // The page, the quick-price sheet and the product form, handed what the menu page hands
    // them.
    MenuPageModel &open(MenuPageModel &page) {
        return withInputs(
            page,
            {{"products", &products}, {"categories", &categories}, {"repository", repo.get()}});
    }
    QuickPriceModel &open(QuickPriceModel &sheet, const QString &productId) {
        return withInputs(
            sheet, {{"products", &products}, {"repository", repo.get()}, {"productId", productId}});
    }
    ProductFormModel &open(ProductFormModel &form, const QString &productId = QString()) {
        return withInputs(form, {{"products", &products},
                                 {"categories", &categories},
                                 {"repository", repo.get()},
                                 {"productId", productId}});
    }

    // "Name=Category" for a product with a category, a plain "Name" for one without.
    QString add(const QString &spec, double price = 2.5) {
        const qsizetype eq = spec.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? spec : spec.left(eq);
        const std::optional<QString> category =
            eq < 0 ? std::nullopt : std::optional<QString>(spec.mid(eq + 1));
        return await(repo->createProduct(name, price, category, std::nullopt));
    }
    void addAll(const QStringList &specs) {
        for (const QString &spec : specs) add(spec);
    }
    void settle() { QVERIFY(::settle(*db)); }

    // name → sort order, straight from the database.
    QMap<QString, qint64> sortOrders() {
        return onConnection([](Connection &c) {
            QMap<QString, qint64> orders;
            SQLite::Statement query(c.database(), "SELECT name, sort_order FROM products");
            while (query.executeStep())
                orders.insert(QString::fromStdString(query.getColumn(0).getString()),
                              query.getColumn(1).getInt64());
            return orders;
        });
    }
    Product stored(const QString &id) {
        for (const Product &p : products.items()) {
            if (p.id == id) return p;
        }
        return {};
    }
};

// Lists the filter values, such as "__none", not the titles shown to the user.
QStringList tabValues(MenuPageModel &page) {
    QStringList list;
    for (const CategoryTab &tab : page.tabs()->tabs()) list << tab.value;
    return list;
}

QList<int> tabCounts(MenuPageModel &page) {
    QList<int> list;
    for (const CategoryTab &tab : page.tabs()->tabs()) list << tab.count;
    return list;
}

// Counts the cards each section really holds, to be compared with the number its header reports.
QList<int> sectionCounts(MenuPageModel &page) {
    QList<int> list;
    for (int i = 0; i < page.sections()->count(); ++i) list << page.sections()->cards(i)->count();
    return list;
}

// The names of all cards, section after section, "|" between sections.
QString sectionNames(MenuPageModel &page) {
    QStringList sections;
    for (int i = 0; i < page.sections()->count(); ++i) {
        QStringList names;
        for (const ProductCard &card : page.sections()->cards(i)->cards()) names << card.name;
        sections << names.join(QLatin1Char(','));
    }
    return sections.join(QLatin1Char('|'));
}

// Returns null when the filter or the search hides the product. The pointer refers to a card in
// the page's list, so look the card up again after each change, as the tests do.
const ProductCard *cardOf(MenuPageModel &page, const QString &name) {
    for (int i = 0; i < page.sections()->count(); ++i) {
        for (const ProductCard &card : page.sections()->cards(i)->cards()) {
            if (card.name == name) return &card;
        }
    }
    return nullptr;
}

}  // namespace

class TstMenuModels : public QObject {
    Q_OBJECT
private slots:
    // The expected texts, such as "Required" and "Uncategorized", are written in English, so the
    // language is fixed before the first test. The currency symbol likewise has to be set before
    // money() builds expected prices.
    void initTestCase() {
        setCurrencySymbol(QStringLiteral("₺"));
        m_language.setLanguage(QStringLiteral("en"));
    }

    void tabsAndSections_data();
    void tabsAndSections();
    void uncategorizedTabComesAndGoes();
    void searchKeepsFullTabCounts();
    void moveSwapsWithTheNeighbourInItsGrid_data();
    void moveSwapsWithTheNeighbourInItsGrid();
    void availabilityAndDeleteGoToTheDatabase();
    void card_data();
    void card();

    void quickPrice_data();
    void quickPrice();

    void formValidation_data();
    void formValidation();
    void previewTakesNoMoreThanAName();
    void formSavesTrimmedChoicesAndEditsInPlace();
    void formStaysWhenSavingFails();
    void preview_data();
    void preview();
    void automaticColourFollowsTheNameOnceTheCategoryIsCleared();
    void suggestions_data();
    void suggestions();
    void suggestionsFollowTheCategoryField();

private:
    LanguageManager m_language;
};

// The columns products, query and filter are the input, the others the expected page. The tab
// columns ignore query and filter, while the section columns obey both; "cards" uses the format of
// sectionNames().
void TstMenuModels::tabsAndSections_data() {
    QTest::addColumn<QStringList>("products");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QList<int>>("tabCounts");
    QTest::addColumn<QStringList>("sectionKeys");
    QTest::addColumn<QString>("cards");
    QTest::addColumn<bool>("noResults");

    // Cola, Tea and Ayran count as Drinks although Tea's category is stored with spaces, hence 4
    // in all, 3 and 1.
    const QStringList spaced{"Cola=Drinks", "Tea= Drinks  ", "Fries=Food", "Ayran=Drinks"};
    QTest::newRow("spaced category joins the trimmed one")
        << spaced << ""
        << "all" << QStringList{"all", "Drinks", "Food"} << QList<int>{4, 3, 1}
        << QStringList{"Drinks", "Food"} << "Cola,Tea,Ayran|Fries" << false;
    // A single tab shows its products as one section without a header.
    QTest::newRow("spaced category under its trimmed tab")
        << spaced << ""
        << "Drinks" << QStringList{"all", "Drinks", "Food"} << QList<int>{4, 3, 1}
        << QStringList{""} << "Cola,Tea,Ayran" << false;

    // The lower-case category is stored first, yet "Drinks" leads: the order compares character
    // codes, where "D" comes before "d".
    const QStringList cased{"Cola=drinks", "Tea=Drinks", "Water=drinks"};
    QTest::newRow("letter case makes two categories, upper case first")
        << cased << ""
        << "all" << QStringList{"all", "Drinks", "drinks"} << QList<int>{3, 1, 2}
        << QStringList{"Drinks", "drinks"} << "Tea|Cola,Water" << false;
    QTest::newRow("the lower-case tab keeps to its own case")
        << cased << ""
        << "drinks" << QStringList{"all", "Drinks", "drinks"} << QList<int>{3, 1, 2}
        << QStringList{""} << "Cola,Water" << false;

    // Water has no category and Pie a blank one; both count under "__none", which stays behind
    // Bakery and Drinks. Inside the section they keep their stored order.
    const QStringList blank{"Water", "Pie=   ", "Cola=Drinks", "Bagel=Bakery"};
    QTest::newRow("blank categories come last as Uncategorized")
        << blank << ""
        << "all" << QStringList{"all", "Bakery", "Drinks", "__none"} << QList<int>{4, 1, 1, 2}
        << QStringList{"Bakery", "Drinks", "__none"} << "Bagel|Cola|Water,Pie" << false;
    QTest::newRow("the Uncategorized tab")
        << blank << ""
        << "__none" << QStringList{"all", "Bakery", "Drinks", "__none"} << QList<int>{4, 1, 1, 2}
        << QStringList{""} << "Water,Pie" << false;

    const QStringList menu{"Cola=Drinks", "Cocoa=Drinks", "Tea=Drinks", "Cookie=Snacks",
                           "Nuts=Snacks"};
    // The query is trimmed and ignores case, so " CO " finds Cola, Cocoa and Cookie. Tea and Nuts
    // drop out of the sections but still count in the tabs: 5, 3, 2.
    QTest::newRow("search in All keeps sections with matches")
        << menu << " CO "
        << "all" << QStringList{"all", "Drinks", "Snacks"} << QList<int>{5, 3, 2}
        << QStringList{"Drinks", "Snacks"} << "Cola,Cocoa|Cookie" << false;
    QTest::newRow("search drops sections without matches")
        << menu << "nu"
        << "all" << QStringList{"all", "Drinks", "Snacks"} << QList<int>{5, 3, 2}
        << QStringList{"Snacks"} << "Nuts" << false;
    QTest::newRow("search and tab together")
        << menu << "co"
        << "Snacks" << QStringList{"all", "Drinks", "Snacks"} << QList<int>{5, 3, 2}
        << QStringList{""} << "Cookie" << false;
    QTest::newRow("search without a match") << menu << "zz"
                                            << "all" << QStringList{"all", "Drinks", "Snacks"}
                                            << QList<int>{5, 3, 2} << QStringList{} << "" << true;
    // A filter that matches no tab is not replaced by "all"; the page is simply without results,
    // even with nothing searched.
    QTest::newRow("a tab no product has") << menu << ""
                                          << "Gone" << QStringList{"all", "Drinks", "Snacks"}
                                          << QList<int>{5, 3, 2} << QStringList{} << "" << true;
}

void TstMenuModels::tabsAndSections() {
    QFETCH(QStringList, products);
    QFETCH(QString, query);
    QFETCH(QString, filter);
    QFETCH(QStringList, tabs);
    QFETCH(QList<int>, tabCounts);
    QFETCH(QStringList, sectionKeys);
    QFETCH(QString, cards);
    QFETCH(bool, noResults);
    Menu menu;
    MenuPageModel page;
    menu.open(page);
    QAbstractItemModelTester tabsTester(page.tabs());
    QAbstractItemModelTester sectionsTester(page.sections());
    menu.addAll(products);
    menu.settle();
    page.setQuery(query);
    page.setCategoryFilter(filter);

    QCOMPARE(tabValues(page), tabs);
    QCOMPARE(::tabCounts(page), tabCounts);
    QCOMPARE(page.sections()->keys(), sectionKeys);
    QCOMPARE(sectionNames(page), cards);
    QCOMPARE(page.noResults(), noResults);
    QVERIFY(!page.noProducts());
    QVERIFY(!page.loading());
    // Only the "All" tab has headers, each with its number of matches.
    for (int i = 0; i < page.sections()->count(); ++i) {
        const QModelIndex at = page.sections()->index(i);
        QCOMPARE(at.data(MenuSectionsModel::HeadedRole).toBool(), filter == "all");
        QCOMPARE(at.data(MenuSectionsModel::CountRole).toInt(), sectionCounts(page).at(i));
    }
    if (sectionKeys.contains("__none")) {
        QCOMPARE(page.sections()
                     ->index(int(sectionKeys.indexOf("__none")))
                     .data(MenuSectionsModel::TitleRole)
                     .toString(),
                 QStringLiteral("Uncategorized"));
    }
}

void TstMenuModels::uncategorizedTabComesAndGoes() {
    Menu menu;
    MenuPageModel page;
    menu.open(page);
    menu.settle();
    QVERIFY(page.noProducts());
    QVERIFY(!page.noResults());
    QCOMPARE(tabValues(page), QStringList{"all"});

    const QString water = menu.add("Water");
    menu.add("Cola=Drinks");
    menu.settle();
    QVERIFY(!page.noProducts());
    QCOMPARE(tabValues(page), (QStringList{"all", "Drinks", "__none"}));
    page.setCategoryFilter("__none");
    QCOMPARE(sectionNames(page), QStringLiteral("Water"));

    // The last product without a category gets one: the tab goes, the choice stays.
    await(menu.repo->updateProduct(water, "Water", 2.5, QStringLiteral("Drinks"), std::nullopt,
                                   std::nullopt, true));
    menu.settle();
    QCOMPARE(tabValues(page), (QStringList{"all", "Drinks"}));
    QCOMPARE(::tabCounts(page), (QList<int>{2, 2}));
    QCOMPARE(page.categoryFilter(), QStringLiteral("__none"));
    QVERIFY(page.noResults());

    // And it comes back with the next one.
    menu.add("Pie=  ");
    menu.settle();
    QCOMPARE(tabValues(page), (QStringList{"all", "Drinks", "__none"}));
    QCOMPARE(sectionNames(page), QStringLiteral("Pie"));
    QVERIFY(!page.noResults());
}

void TstMenuModels::searchKeepsFullTabCounts() {
    Menu menu;
    MenuPageModel page;
    menu.open(page);
    menu.addAll({"Cola=Drinks", "Tea=Drinks", "Cake=Snacks"});
    menu.settle();
    QSignalSpy filters(&page, &MenuPageModel::filtersChanged);
    page.setQuery("cola");
    QCOMPARE(filters.count(), 1);
    QCOMPARE(page.sections()->keys(), QStringList{"Drinks"});
    QCOMPARE(page.sections()->index(0).data(MenuSectionsModel::CountRole).toInt(), 1);
    QCOMPARE(::tabCounts(page), (QList<int>{3, 2, 1}));
    // A new product that matches joins its section at once; the counts follow.
    menu.add("Cola Zero=Drinks");
    menu.settle();
    QCOMPARE(sectionNames(page), QStringLiteral("Cola,Cola Zero"));
    QCOMPARE(::tabCounts(page), (QList<int>{4, 3, 1}));
    page.setQuery("");
    QCOMPARE(sectionNames(page), QStringLiteral("Cola,Tea,Cola Zero|Cake"));
}

// canUp and canDown are read from the card before the move; step is -1 for up and 1 for down. The
// neighbour is the next card as displayed, which need not be next in the store.
void TstMenuModels::moveSwapsWithTheNeighbourInItsGrid_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("canUp");
    QTest::addColumn<bool>("canDown");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("neighbour");  // empty: nothing moves

    // Stored order: A1 B1 A2 A3 B2 (sort orders 1 to 5).
    QTest::newRow("up within the section") << "all"
                                           << ""
                                           << "A2" << true << true << -1 << "A1";
    QTest::newRow("down within the section") << "all"
                                             << ""
                                             << "A2" << true << true << 1 << "A3";
    QTest::newRow("first of its section") << "all"
                                          << ""
                                          << "A1" << false << true << -1 << "";
    // B2 follows A3 in the store but belongs to Beta, so A3 is the last card of its grid and
    // stays.
    QTest::newRow("last of its section, though more follow in store")
        << "all"
        << ""
        << "A3" << true << false << 1 << "";
    QTest::newRow("first of a later section") << "all"
                                              << ""
                                              << "B1" << false << true << -1 << "";
    // B1 has sort order 2 and B2 has 5. They trade these numbers, and A2 and A3 between them keep
    // 3 and 4.
    QTest::newRow("neighbour across a product of another category")
        << "all"
        << ""
        << "B1" << false << true << 1 << "B2";
    QTest::newRow("filtered list is the neighbour list") << "Alpha"
                                                         << ""
                                                         << "A1" << false << true << 1 << "A2";
    // With a single card on display there is no neighbour on either side, although A1 and A2 are
    // stored before A3.
    QTest::newRow("search leaves one card") << "all"
                                            << "a3"
                                            << "A3" << false << false << -1 << "";
    // The query matches A1, A2 and A3, while the Alpha tab hides B1 and B2. A3 with order 4 trades
    // with A2, which has 3.
    QTest::newRow("search skips over hidden cards") << "Alpha"
                                                    << "A"
                                                    << "A3" << true << false << -1 << "A2";
}

void TstMenuModels::moveSwapsWithTheNeighbourInItsGrid() {
    QFETCH(QString, filter);
    QFETCH(QString, query);
    QFETCH(QString, product);
    QFETCH(bool, canUp);
    QFETCH(bool, canDown);
    QFETCH(int, step);
    QFETCH(QString, neighbour);
    Menu menu;
    MenuPageModel page;
    menu.open(page);
    QHash<QString, QString> ids;
    for (const QString &spec : {"A1=Alpha", "B1=Beta", "A2=Alpha", "A3=Alpha", "B2=Beta"})
        ids.insert(spec.left(2), menu.add(spec));
    menu.settle();
    page.setCategoryFilter(filter);
    page.setQuery(query);
    const QMap<QString, qint64> before = menu.sortOrders();
    QCOMPARE(before.value("B2"), 5);

    const ProductCard *card = cardOf(page, product);
    QVERIFY(card);
    QCOMPARE(card->canMoveUp, canUp);
    QCOMPARE(card->canMoveDown, canDown);

    if (step < 0)
        page.moveUp(ids.value(product));
    else
        page.moveDown(ids.value(product));
    menu.settle();
    QMap<QString, qint64> expected = before;
    if (!neighbour.isEmpty()) {
        expected[product] = before.value(neighbour);
        expected[neighbour] = before.value(product);
    }
    QCOMPARE(menu.sortOrders(), expected);
}

void TstMenuModels::availabilityAndDeleteGoToTheDatabase() {
    Menu menu;
    MenuPageModel page;
    menu.open(page);
    const QString cola = menu.add("Cola=Drinks");
    menu.add("Tea=Drinks");
    menu.settle();
    QVERIFY(cardOf(page, "Cola")->available);

    page.toggleAvailable(cola);
    menu.settle();
    QCOMPARE(menu.count("SELECT available FROM products WHERE name = 'Cola'"), 0);
    QVERIFY(!cardOf(page, "Cola")->available);
    page.toggleAvailable(cola);
    menu.settle();
    QCOMPARE(menu.count("SELECT available FROM products WHERE name = 'Cola'"), 1);
    QVERIFY(cardOf(page, "Cola")->available);

    page.deleteProduct(cola);
    menu.settle();
    QCOMPARE(menu.count("SELECT COUNT(*) FROM products"), 1);
    QCOMPARE(sectionNames(page), QStringLiteral("Tea"));
    QCOMPARE(::tabCounts(page), (QList<int>{1, 1}));
}

// Null in category, emoji or colorValue leaves that optional of the product unset; any other value
// is stored as it stands, spaces included.
void TstMenuModels::card_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("category");  // null: none
    QTest::addColumn<QVariant>("emoji");
    QTest::addColumn<QVariant>("colorValue");
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("categoryText");

    const QVariant none;
    QTest::newRow("icon") << "Tea" << QVariant("Hot") << QVariant("🍵") << none << "🍵"
                          << AppTheme::avatarColor("Hot") << "Hot";
    // The text is trimmed for display, but the colour comes from the category exactly as stored,
    // with its spaces.
    QTest::newRow("first letter upper-cased, colour of the stored category")
        << "cola" << QVariant(" Drinks ") << none << none << "C"
        << AppTheme::avatarColor(" Drinks ") << "Drinks";
    // A blank category counts as none: the colour falls back to the name and the text to a dash.
    QTest::newRow("blank category: colour of the name")
        << "water" << QVariant("   ") << none << none << "W" << AppTheme::avatarColor("water")
        << "—";
    QTest::newRow("no category") << "ayran" << none << QVariant("") << none << "A"
                                 << AppTheme::avatarColor("ayran") << "—";
    // The stored number has FF for opacity in its top byte, which makes it too large for a signed
    // 32-bit int, hence qint64. QColor(0xEF4444) is the same opaque colour without that byte.
    QTest::newRow("own colour") << "Pie" << QVariant("Bakery") << none
                                << QVariant(qint64(0xFFEF4444)) << "P" << QColor(0xEF4444)
                                << "Bakery";
    QTest::newRow("empty name") << "" << none << none << none << "?" << AppTheme::avatarColor("")
                                << "—";
    // The letter and its accent are two code units here. Taking only the first would show a bare
    // "E".
    QTest::newRow("a letter with its accent is one character")
        << QString::fromUtf8("e\u0301clair") << none << none << none << QString::fromUtf8("E\u0301")
        << AppTheme::avatarColor(QString::fromUtf8("e\u0301clair")) << "—";
}

void TstMenuModels::card() {
    QFETCH(QString, name);
    QFETCH(QVariant, category);
    QFETCH(QVariant, emoji);
    QFETCH(QVariant, colorValue);
    QFETCH(QString, glyph);
    QFETCH(QColor, color);
    QFETCH(QString, categoryText);
    Product product;
    product.id = "p";
    product.name = name;
    product.price = 12.5;
    if (!category.isNull()) product.category = category.toString();
    if (!emoji.isNull()) product.emoji = emoji.toString();
    if (!colorValue.isNull()) product.colorValue = colorValue.toLongLong();
    // With 0 and 1 as arguments the card must be unable to move either way, which the last two
    // checks confirm.
    const ProductCard card = ProductCard::of(product, 0, 1);
    QCOMPARE(card.glyph, glyph);
    QCOMPARE(card.glyphColor, color);
    QCOMPARE(card.categoryText, categoryText);
    QCOMPARE(card.priceText, money(12.5));
    QVERIFY(!card.canMoveUp);
    QVERIFY(!card.canMoveDown);
}

void TstMenuModels::quickPrice_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("error");
    const QString ok;
    QTest::newRow("comma as decimal point") << "3,5" << 3.5 << ok;
    QTest::newRow("point") << "4.25" << 4.25 << ok;
    QTest::newRow("zero") << "0" << 0.0 << ok;
    QTest::newRow("negative") << "-1" << 12.0 << fieldText::notNegative;
    QTest::newRow("letters") << "abc" << 12.0 << fieldText::notNumber;
    QTest::newRow("empty") << "" << 12.0 << fieldText::required;
    QTest::newRow("infinity") << "inf" << 12.0 << fieldText::notNumber;
    QTest::newRow("not a number") << "nan" << 12.0 << fieldText::notNumber;
    QTest::newRow("too large for a number") << "1e999" << 12.0 << fieldText::tooLargeAmount();
    QTest::newRow("1e308") << "1e308" << 12.0 << fieldText::tooLargeAmount();
}

void TstMenuModels::quickPrice() {
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, error);
    const bool written = error.isEmpty();
    Menu menu;
    const QString id = await(menu.repo->createProduct("Cola", 12.0, QStringLiteral(" Drinks "),
                                                      QStringLiteral("🥤"), 0xFF3B82F6, false));
    menu.settle();
    const Product before = menu.stored(id);
    QuickPriceModel sheet;
    menu.open(sheet, id);
    QCOMPARE(sheet.title(), QStringLiteral("Quick price · Cola"));
    QCOMPARE(sheet.priceText(), QStringLiteral("12.0"));

    sheet.setPriceText(typed);
    QCOMPARE(sheet.save(), written);
    QCOMPARE(sheet.priceError(), error);
    menu.settle();
    Product expected = before;
    expected.price = stored;
    Product after = menu.stored(id);
    QCOMPARE(after.price, stored);
    // Nothing else changes.
    after.updatedAt = before.updatedAt;
    QCOMPARE(after, expected);
    QCOMPARE(menu.count("SELECT COUNT(*) FROM activity_logs WHERE type = 'productUpdate'"),
             written ? 1 : 0);
}

// Each field says what is wrong with what was typed; "Required" only for an empty one.
void TstMenuModels::formValidation_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QStringList>("errors");  // name, category, price
    const QString ok;
    QTest::newRow("empty name") << ""
                                << ""
                                << "5" << QStringList{fieldText::required, ok, ok};
    QTest::newRow("blank name") << "   "
                                << ""
                                << "5" << QStringList{fieldText::required, ok, ok};
    QTest::newRow("name too long") << QString(121, u't') << ""
                                   << "5" << QStringList{fieldText::tooLong(120), ok, ok};
    QTest::newRow("name with a NUL") << QStringLiteral("Tea") + QChar(0) << ""
                                     << "5" << QStringList{fieldText::badCharacters, ok, ok};
    QTest::newRow("category too long")
        << "Tea" << QString(121, u'c') << "5" << QStringList{ok, fieldText::tooLong(120), ok};
    QTest::newRow("category with a tab") << "Tea"
                                         << "Hot\tdrinks"
                                         << "5" << QStringList{ok, fieldText::badCharacters, ok};
    QTest::newRow("empty price") << "Tea"
                                 << ""
                                 << "" << QStringList{ok, ok, fieldText::required};
    QTest::newRow("negative price") << "Tea"
                                    << ""
                                    << "-1" << QStringList{ok, ok, fieldText::notNegative};
    QTest::newRow("not a number") << "Tea"
                                  << ""
                                  << "nan" << QStringList{ok, ok, fieldText::notNumber};
    QTest::newRow("infinity") << "Tea"
                              << ""
                              << "inf" << QStringList{ok, ok, fieldText::notNumber};
    QTest::newRow("too large") << "Tea"
                               << ""
                               << "1e999" << QStringList{ok, ok, fieldText::tooLargeAmount()};
    QTest::newRow("1e308") << "Tea"
                           << ""
                           << "1e308" << QStringList{ok, ok, fieldText::tooLargeAmount()};
    QTest::newRow("letters") << "Tea"
                             << ""
                             << "abc" << QStringList{ok, ok, fieldText::notNumber};
    QTest::newRow("both missing") << ""
                                  << ""
                                  << ""
                                  << QStringList{fieldText::required, ok, fieldText::required};
    QTest::newRow("valid with a comma") << " Tea "
                                        << ""
                                        << "2,5" << QStringList{ok, ok, ok};
    QTest::newRow("free of charge") << "Tea"
                                    << " Hot "
                                    << "0" << QStringList{ok, ok, ok};
}

void TstMenuModels::formValidation() {
    QFETCH(QString, name);
    QFETCH(QString, category);
    QFETCH(QString, price);
    QFETCH(QStringList, errors);
    const bool valid = errors == QStringList{QString(), QString(), QString()};
    Menu menu;
    ProductFormModel form;
    menu.open(form);
    QSignalSpy saved(&form, &ProductFormModel::saved);
    QVERIFY(!form.editing());
    QVERIFY(form.available());
    QCOMPARE(form.nameError(), QString());
    form.setName(name);
    form.setCategory(category);
    form.setPriceText(price);
    QCOMPARE(form.save(), valid);
    QCOMPARE((QStringList{form.nameError(), form.categoryError(), form.priceError()}), errors);
    if (valid) {
        QVERIFY(saved.wait());
        QCOMPARE(menu.count("SELECT COUNT(*) FROM products WHERE name = 'Tea'"), 1);
    } else {
        menu.settle();
        QCOMPARE(saved.count(), 0);
        QCOMPARE(menu.count("SELECT COUNT(*) FROM products"), 0);
    }
}

// The preview lays its line out at every keystroke: it is given no more than a name holds,
// however much the form was handed.
void TstMenuModels::previewTakesNoMoreThanAName() {
    Menu menu;
    ProductFormModel form;
    menu.open(form);
    form.setName(QString(10000, u'n'));
    form.setCategory(QString(10000, u'c'));
    QCOMPARE(form.previewName(), QString(120, u'n'));
    QCOMPARE(form.previewCategory(), QString(120, u'c'));
    QVERIFY(!form.save());
    QCOMPARE(form.nameError(), fieldText::tooLong(120));
}

void TstMenuModels::formSavesTrimmedChoicesAndEditsInPlace() {
    Menu menu;
    menu.add("Cola=Drinks");
    ProductFormModel form;
    menu.open(form);
    QSignalSpy saved(&form, &ProductFormModel::saved);
    form.setName("  Tea  ");
    form.setCategory("  Hot  ");
    form.setPriceText("3,25");
    form.setIconIndex(1);
    form.setColorIndex(2);
    form.setAvailable(false);
    QCOMPARE(form.iconIndex(), 1);
    QCOMPARE(form.colorIndex(), 2);
    QVERIFY(form.save());
    QVERIFY(saved.wait());
    menu.settle();
    QString id;
    for (const Product &p : menu.products.items()) {
        if (p.name == "Tea") id = p.id;
    }
    QVERIFY(!id.isEmpty());
    Product tea = menu.stored(id);
    QCOMPARE(tea.price, 3.25);
    QCOMPARE(tea.category, std::optional<QString>("Hot"));
    QCOMPARE(tea.emoji, std::optional<QString>("☕"));
    QCOMPARE(tea.colorValue, std::optional<qint64>(0xFF3B82F6));
    QVERIFY(!tea.available);
    QCOMPARE(tea.sortOrder, 2);

    // Editing starts from the stored product and clears what is emptied.
    ProductFormModel edit;
    menu.open(edit, id);
    QSignalSpy editSaved(&edit, &ProductFormModel::saved);
    QVERIFY(edit.editing());
    QCOMPARE(edit.name(), QStringLiteral("Tea"));
    QCOMPARE(edit.category(), QStringLiteral("Hot"));
    QCOMPARE(edit.priceText(), QStringLiteral("3.25"));
    QCOMPARE(edit.iconIndex(), 1);
    QCOMPARE(edit.colorIndex(), 2);
    QVERIFY(!edit.available());
    edit.setName("Green tea");
    edit.setCategory("   ");
    edit.setPriceText("4");
    edit.setIconIndex(0);
    edit.setColorIndex(0);
    edit.setAvailable(true);
    QVERIFY(edit.save());
    QVERIFY(editSaved.wait());
    menu.settle();
    tea = menu.stored(id);
    QCOMPARE(tea.name, QStringLiteral("Green tea"));
    QCOMPARE(tea.price, 4.0);
    QCOMPARE(tea.category, std::nullopt);
    QCOMPARE(tea.emoji, std::nullopt);
    QCOMPARE(tea.colorValue, std::nullopt);
    QVERIFY(tea.available);
    QCOMPARE(tea.sortOrder, 2);
    QCOMPARE(menu.count("SELECT COUNT(*) FROM products"), 2);
}

void TstMenuModels::formStaysWhenSavingFails() {
    Menu menu;
    ProductFormModel form;
    menu.open(form);
    QSignalSpy saved(&form, &ProductFormModel::saved);
    // The database refuses the write, as a full disk or a fault would.
    refuseInserts(*menu.db, "products");
    form.setName("Tea");
    form.setPriceText("2");
    StdoutCapture capture;
    QVERIFY(form.save());
    menu.settle();
    QTRY_VERIFY(capture.finish().startsWith(QStringLiteral("menu: ")));
    QCOMPARE(saved.count(), 0);
    QCOMPARE(menu.count("SELECT COUNT(*) FROM products"), 0);
    // The fields are as they were, and once the database takes the write they save.
    QCOMPARE(form.name(), QStringLiteral("Tea"));
    QCOMPARE(form.priceText(), QStringLiteral("2"));
    allowInserts(*menu.db, "products");
    QVERIFY(form.save());
    QVERIFY(saved.wait());
    QCOMPARE(menu.count("SELECT COUNT(*) FROM products WHERE name = 'Tea' AND price = 2"), 1);
}

// "icon" and "colour" are choice indexes, with 0 for automatic; the last five columns are what the
// preview should show.
void TstMenuModels::preview_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("shownCategory");
    QTest::addColumn<QString>("shownPrice");

    QTest::newRow("chosen icon") << "tea"
                                 << "" << 1 << 0 << "2,5"
                                 << "☕" << AppTheme::avatarColor("tea") << "tea"
                                 << "Uncategorized" << money(2.5);
    QTest::newRow("last icon") << "tea"
                               << "" << 16 << 0 << ""
                               << "🍫" << AppTheme::avatarColor("tea") << "tea"
                               << "Uncategorized" << money(0);
    // A price that cannot be read previews as zero. The name is trimmed before its first letter is
    // taken, so the glyph is "A" and not a space.
    QTest::newRow("first letter of the trimmed name")
        << "  ada "
        << "" << 0 << 0 << "abc"
        << "A" << AppTheme::avatarColor("ada") << "ada"
        << "Uncategorized" << money(0);
    // With neither name nor category the preview has a fixed colour, that of the text "x", unlike
    // a card, which uses the colour of its empty name.
    QTest::newRow("nothing typed") << ""
                                   << "" << 0 << 0 << ""
                                   << "?" << AppTheme::avatarColor("x") << "Preview"
                                   << "Uncategorized" << money(0);
    // The preview shows a negative price as typed, although save() refuses it.
    QTest::newRow("chosen colour") << "tea"
                                   << "Hot" << 0 << 3 << "-1"
                                   << "T" << QColor(0xA855F7) << "tea"
                                   << "Hot" << money(-1);
    QTest::newRow("last colour") << "tea"
                                 << "Hot" << 0 << 10 << ""
                                 << "T" << QColor(0x84CC16) << "tea"
                                 << "Hot" << money(0);
    // Here the category is trimmed before its colour is picked, unlike on a card. The form also
    // stores it trimmed, so the saved product gets the colour previewed.
    QTest::newRow("automatic colour follows the trimmed category")
        << "tea"
        << "  Hot " << 0 << 0 << "inf"
        << "T" << AppTheme::avatarColor("Hot") << "tea"
        << "Hot" << money(0);
}

void TstMenuModels::preview() {
    QFETCH(QString, name);
    QFETCH(QString, category);
    QFETCH(int, icon);
    QFETCH(int, colour);
    QFETCH(QString, price);
    QFETCH(QString, glyph);
    QFETCH(QColor, color);
    QFETCH(QString, shownName);
    QFETCH(QString, shownCategory);
    QFETCH(QString, shownPrice);
    Menu menu;
    ProductFormModel form;
    menu.open(form);
    form.setName(name);
    form.setCategory(category);
    form.setIconIndex(icon);
    form.setColorIndex(colour);
    form.setPriceText(price);
    QCOMPARE(form.previewGlyph(), glyph);
    QCOMPARE(form.previewColor(), color);
    QCOMPARE(form.previewName(), shownName);
    QCOMPARE(form.previewCategory(), shownCategory);
    QCOMPARE(form.previewPrice(), shownPrice);
}

void TstMenuModels::automaticColourFollowsTheNameOnceTheCategoryIsCleared() {
    Menu menu;
    ProductFormModel form;
    menu.open(form);
    QSignalSpy changed(&form, &ProductFormModel::fieldsChanged);
    form.setCategory("Drinks");
    form.setName("c");
    QCOMPARE(form.previewColor(), AppTheme::avatarColor("Drinks"));
    form.setColorIndex(4);
    QCOMPARE(form.previewColor(), QColor(0xEC4899));
    form.setColorIndex(0);
    form.setCategory("");
    changed.clear();
    // Each keystroke of the name now picks the colour.
    for (const QString &typed : {"c", "co", "col", "cola"}) {
        form.setName(typed);
        QCOMPARE(form.previewColor(), AppTheme::avatarColor(typed));
        QCOMPARE(form.previewGlyph(), QStringLiteral("C"));
    }
    QVERIFY(AppTheme::avatarColor("c") != AppTheme::avatarColor("co"));
    // "c" was typed already; the three others told the view.
    QCOMPARE(changed.count(), 3);
}

void TstMenuModels::suggestions_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // The expected lists keep the order of the categories passed in; a match is not moved up for
    // being closer.
    const QStringList all{"Drinks", "Hot drinks", "Snacks", "drinks"};
    QTest::newRow("empty field: all") << "" << all;
    QTest::newRow("blank field: all") << "   " << all;
    // "DR" finds "Hot drinks" as well: the text may stand anywhere in the name, not just at its
    // start.
    QTest::newRow("any case, trimmed") << "  DR " << QStringList{"Drinks", "Hot drinks", "drinks"};
    QTest::newRow("inside the name") << "ot" << QStringList{"Hot drinks"};
    QTest::newRow("no match") << "zz" << QStringList{};
}

void TstMenuModels::suggestions() {
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(ProductFormModel::suggestionsFor({"Drinks", "Hot drinks", "Snacks", "drinks"}, text),
             expected);
}

void TstMenuModels::suggestionsFollowTheCategoryField() {
    Menu menu;
    menu.addAll({"Cola=Drinks", "Chips= Snacks", "Water"});
    menu.settle();
    ProductFormModel form;
    menu.open(form);
    QSignalSpy suggestionsChanged(&form, &ProductFormModel::suggestionsChanged);
    QAbstractItemModelTester tester(form.suggestions());
    QCOMPARE(form.suggestions()->stringList(), (QStringList{"Drinks", "Snacks"}));
    QCOMPARE(form.suggestionCount(), 2);
    form.setCategory("sn");
    QCOMPARE(form.suggestions()->stringList(), QStringList{"Snacks"});
    QCOMPARE(form.suggestionCount(), 1);
    QCOMPARE(suggestionsChanged.count(), 1);
    // A category that comes with a new product is offered too.
    form.setCategory("");
    menu.add("Tea=Hot");
    menu.settle();
    QCOMPARE(form.suggestions()->stringList(), (QStringList{"Drinks", "Hot", "Snacks"}));
}

// The Q_OBJECT class is defined in this .cpp, so the generated .moc has to be included here, after
// the class.
QTEST_MAIN(TstMenuModels)
#include "tst_menu_models.moc"
