/*
 * Runs the product list through creation, a return to the menu and a deletion, against a real
 * repository. Repository changes reach ProductsModel through watchProducts, and
 * AvailableProductsModel takes its rows from there, leaving out the unavailable ones. Both steps
 * happen through the event loop, so the checks after a write retry until the rows arrive.
 */
#include "test_support.h"
#include "ui/session/available_products_model.h"
#include "util/formatting.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

// Reads the names in row order, so one comparison covers which products are shown and how they are
// sorted.
QStringList names(const AvailableProductsModel &model) {
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.index(row).data(AvailableProductsModel::NameRole).toString();
    return shown;
}

}  // namespace

// The add-order sheet's list: the menu's available products, in the menu's order, following
// the menu live.
class TstAvailableProducts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setCurrencySymbol(QStringLiteral("₺")); }
    void showsOnlyAvailableProductsInMenuOrder();
};

void TstAvailableProducts::showsOnlyAvailableProductsInMenuOrder() {
    // Declared from source to consumer: destruction runs backwards, so the list goes before the
    // products it points at.
    TestVenue venue;
    ProductsModel products(venue.repo->watchProducts());
    AvailableProductsModel available;
    QAbstractItemModelTester tester(&available);
    // Connected while the menu is still empty, so the rows below must come in as live changes.
    available.setProducts(&products);
    QCOMPARE(available.count(), 0);

    // The last two arguments are availability and place in the menu. Cola is created first but has
    // place 2, Pie has place 1 and is off the menu, so creation order alone would not pass.
    await(venue.repo->createProduct(QStringLiteral("Cola"), 2.5, QStringLiteral("Drinks"),
                                    std::nullopt, std::nullopt, true, 2));
    const QString pie = await(venue.repo->createProduct(QStringLiteral("Pie"), 4.0, std::nullopt,
                                                        std::nullopt, std::nullopt, false, 1));
    await(venue.repo->createProduct(QStringLiteral("Tea"), 1.0, std::nullopt, std::nullopt,
                                    std::nullopt, true, 3));
    // Waits for all three in the source first; a missing Pie then means it was filtered out, not
    // that it is late.
    QTRY_COMPARE(products.count(), 3);
    QTRY_COMPARE(names(available), (QStringList{"Cola", "Tea"}));
    // A plain index is good just until rows move, so it is not used once Pie comes back.
    const QModelIndex cola = available.index(0);
    QCOMPARE(cola.data(AvailableProductsModel::CategoryRole).toString(), QStringLiteral("Drinks"));
    QCOMPARE(cola.data(AvailableProductsModel::PriceTextRole).toString(), money(2.5));
    QCOMPARE(available.index(1).data(AvailableProductsModel::CategoryRole).toString(), QString());
    QVERIFY(!cola.data(AvailableProductsModel::ProductIdRole).toString().isEmpty());

    // Back on the menu, it takes its place in the menu's order.
    await(venue.repo->setProductAvailable(pie, true));
    QTRY_COMPARE(names(available), (QStringList{"Pie", "Cola", "Tea"}));
    await(venue.repo->deleteProduct(pie));
    QTRY_COMPARE(names(available), (QStringList{"Cola", "Tea"}));
}

QTEST_GUILESS_MAIN(TstAvailableProducts)
#include "tst_available_products.moc"
