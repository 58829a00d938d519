#pragma once

#include "data/app_repository.h"
#include "data/records.h"
#include "providers/derived/product_categories.h"
#include "providers/models/products_model.h"
#include "ui/menu/category_tabs.h"
#include "ui/menu/menu_sections.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// The menu page: the filter tabs with their counts, the products that pass the search and
// the tab, grouped by category on the "All" tab, and the card menu's commands.
class MenuPageModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(ProductsModel *products MEMBER m_products REQUIRED)
    Q_PROPERTY(ProductCategories *categories MEMBER m_categories REQUIRED)
    // Takes the card menu's commands.
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)

    // The product list is still loading, or failed (with its message).
    Q_PROPERTY(bool loading READ loading NOTIFY listChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY listChanged)
    // The menu has no product at all.
    Q_PROPERTY(bool noProducts READ noProducts NOTIFY listChanged)
    // There are products, but none passes the search and the tab.
    Q_PROPERTY(bool noResults READ noResults NOTIFY listChanged)

    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY filtersChanged)
    // "all", a category, or "__none"; may name a category no product has any more.
    Q_PROPERTY(
        QString categoryFilter READ categoryFilter WRITE setCategoryFilter NOTIFY filtersChanged)

    Q_PROPERTY(CategoryTabsModel *tabs READ tabs CONSTANT)
    Q_PROPERTY(MenuSectionsModel *sections READ sections CONSTANT)
public:
    explicit MenuPageModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override { start(); }
    // Follows the inputs, once they are set (by QML, or by a test).
    void start();

    // The products whose name holds the trimmed query (any case) and that belong to the tab,
    // in their stored order.
    static QList<Product> visible(const QList<Product> &products, const QString &query,
                                  const QString &categoryFilter);
    // The tabs over `products`: All, each of `categories`, and Uncategorized while some
    // product has a blank category.
    static QList<CategoryTab> tabsOf(const QList<Product> &products, const QStringList &categories);
    // The grids of the visible products: one per trimmed category on the "all" tab (by code
    // unit, Uncategorized last), otherwise one without a header.
    static QList<QList<Product>> groupsOf(const QList<Product> &visibleProducts,
                                          const QString &categoryFilter);

    bool loading() const;
    QString errorText() const;
    bool noProducts() const;
    bool noResults() const { return !noProducts() && m_groups.isEmpty(); }
    const QString &query() const { return m_query; }
    void setQuery(const QString &value);
    const QString &categoryFilter() const { return m_categoryFilter; }
    void setCategoryFilter(const QString &value);
    CategoryTabsModel *tabs() { return &m_tabs; }
    MenuSectionsModel *sections() { return &m_sections; }

    // The product with this id as the page last saw it.
    std::optional<Product> product(const QString &id) const;

    Q_INVOKABLE void toggleAvailable(const QString &productId);
    // Swap the product with its neighbour in its grid; nothing at the grid's edge.
    Q_INVOKABLE void moveUp(const QString &productId);
    Q_INVOKABLE void moveDown(const QString &productId);
    Q_INVOKABLE void deleteProduct(const QString &productId);

signals:
    void listChanged();
    void filtersChanged();
    // A change from a product card (availability, order, delete) failed; `message` says why.
    void writeFailed(const QString &message);

private:
    void rebuild();
    void swapWithNeighbour(const QString &productId, int step);
    template <class T>
    void tellFailure(QFuture<T> future);
    const QList<Product> &allProducts() const;

    ProductsModel *m_products = nullptr;
    ProductCategories *m_categories = nullptr;
    AppRepository *m_repository = nullptr;
    QString m_query;
    QString m_categoryFilter = QStringLiteral("all");
    CategoryTabsModel m_tabs;
    MenuSectionsModel m_sections;
    // The grids as shown: the neighbours of each card.
    QList<QList<Product>> m_groups;
    bool m_started = false;
};
