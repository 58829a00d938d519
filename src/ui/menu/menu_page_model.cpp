#include "ui/menu/menu_page_model.h"

#include "ui/common/failure_text.h"
#include "ui/menu/product_look.h"

#include <QMap>

namespace {

const QString allTab = QStringLiteral("all");

QString component() {
    return QStringLiteral("menu");
}

}  // namespace

void MenuPageModel::start() {
    if (m_started) return;
    m_started = true;
    connect(m_products, &QAbstractItemModel::modelReset, this, &MenuPageModel::rebuild);
    connect(m_products, &QAbstractItemModel::dataChanged, this, &MenuPageModel::rebuild);
    connect(m_products, &LiveListModelBase::statusChanged, this, &MenuPageModel::rebuild);
    connect(m_categories, &ProductCategories::valueChanged, this, &MenuPageModel::rebuild);
    rebuild();
}

const QList<Product> &MenuPageModel::allProducts() const {
    return m_products->items();
}

QList<Product> MenuPageModel::visible(const QList<Product> &products, const QString &query,
                                      const QString &categoryFilter) {
    const QString needle = query.trimmed().toLower();
    QList<Product> list;
    for (const Product &product : products) {
        if (!needle.isEmpty() && !product.name.toLower().contains(needle)) continue;
        // Compares the same key that tabsOf() counts by, so a tab's count and its products agree
        // while the search is empty.
        if (categoryFilter != allTab && ProductLook::categoryKey(product) != categoryFilter)
            continue;
        list.append(product);
    }
    return list;
}

QList<CategoryTab> MenuPageModel::tabsOf(const QList<Product> &products,
                                         const QStringList &categories) {
    QHash<QString, int> counts;
    for (const Product &product : products) ++counts[ProductLook::categoryKey(product)];
    QList<CategoryTab> tabs{{allTab, qtTrId("filterAll"), int(products.size())}};
    // A listed category without products still gets a tab, with count 0. A product whose category
    // is not listed gets no tab of its own but counts under "all".
    for (const QString &category : categories)
        tabs.append({category, category, counts.value(category)});
    const int blank = counts.value(ProductLook::noCategory());
    if (blank > 0) tabs.append({ProductLook::noCategory(), qtTrId("filterUncategorized"), blank});
    return tabs;
}

QList<QList<Product>> MenuPageModel::groupsOf(const QList<Product> &visibleProducts,
                                              const QString &categoryFilter) {
    if (visibleProducts.isEmpty()) return {};
    // Under a single tab everything already belongs together, so the list stays whole and in
    // order.
    if (categoryFilter != allTab) return {visibleProducts};
    // QString's own order compares UTF-16 code units, not the locale.
    QMap<QString, QList<Product>> named;
    QList<Product> blank;
    for (const Product &product : visibleProducts) {
        // Blank categories are held apart so they can go last instead of sorting among the names.
        // The dereference below relies on this test having caught products without a category.
        if (ProductLook::isBlank(product.category))
            blank.append(product);
        else
            named[product.category->trimmed()].append(product);
    }
    // QMap iterates in key order, so the groups come out sorted while products keep their order
    // inside each. "Tea" and " Tea " share one group through the trimmed key.
    QList<QList<Product>> groups(named.cbegin(), named.cend());
    if (!blank.isEmpty()) groups.append(blank);
    return groups;
}

bool MenuPageModel::loading() const {
    return m_started && m_products->status() == LiveStatus::Loading;
}

QString MenuPageModel::errorText() const {
    return m_started ? m_products->errorMessage() : QString();
}

bool MenuPageModel::noProducts() const {
    return m_started && !loading() && errorText().isEmpty() && allProducts().isEmpty();
}

void MenuPageModel::setQuery(const QString &value) {
    if (value == m_query) return;
    m_query = value;
    // Handlers of this signal still see the old sections; the new ones are announced by
    // listChanged from rebuild().
    emit filtersChanged();
    rebuild();
}

void MenuPageModel::setCategoryFilter(const QString &value) {
    if (value == m_categoryFilter) return;
    m_categoryFilter = value;
    emit filtersChanged();
    rebuild();
}

void MenuPageModel::rebuild() {
    if (!m_started) return;
    const QList<Product> &all = allProducts();
    m_tabs.setTabs(tabsOf(all, m_categories->value()));
    m_groups = groupsOf(visible(all, m_query, m_categoryFilter), m_categoryFilter);
    const bool grouped = m_categoryFilter == allTab;
    QList<MenuSection> sections;
    for (const QList<Product> &group : std::as_const(m_groups)) {
        MenuSection section;
        if (grouped) {
            section.key = ProductLook::categoryKey(group.first());
            section.title = section.key == ProductLook::noCategory() ? qtTrId("filterUncategorized")
                                                                     : section.key;
            section.headed = true;
        }
        for (qsizetype i = 0; i < group.size(); ++i)
            section.cards.append(ProductCard::of(group.at(i), i, group.size()));
        sections.append(std::move(section));
    }
    m_sections.setSections(sections);
    emit listChanged();
}

std::optional<Product> MenuPageModel::product(const QString &id) const {
    if (!m_started) return std::nullopt;
    for (const Product &product : allProducts()) {
        if (product.id == id) return product;
    }
    return std::nullopt;
}

template <class T>
void MenuPageModel::tellFailure(QFuture<T> future) {
    ::tellFailure(component(), std::move(future), this,
                  [this](const QString &message) { emit writeFailed(message); });
}

void MenuPageModel::toggleAvailable(const QString &productId) {
    const std::optional<Product> found = product(productId);
    if (!found) return;
    tellFailure(m_repository->setProductAvailable(found->id, !found->available));
}

void MenuPageModel::moveUp(const QString &productId) {
    swapWithNeighbour(productId, -1);
}

void MenuPageModel::moveDown(const QString &productId) {
    swapWithNeighbour(productId, 1);
}

void MenuPageModel::swapWithNeighbour(const QString &productId, int step) {
    for (const QList<Product> &group : std::as_const(m_groups)) {
        for (qsizetype i = 0; i < group.size(); ++i) {
            if (group.at(i).id != productId) continue;
            const qsizetype neighbour = i + step;
            if (neighbour < 0 || neighbour >= group.size()) return;
            tellFailure(m_repository->swapProductOrder(group.at(i), group.at(neighbour)));
            return;
        }
    }
}

void MenuPageModel::deleteProduct(const QString &productId) {
    tellFailure(m_repository->deleteProduct(productId));
}
