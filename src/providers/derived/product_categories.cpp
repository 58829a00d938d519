/*
 * Derives the sorted, distinct category names from a live product query. Each update of the query
 * recomputes the whole list, and valueChanged is emitted only when the result differs.
 */
#include "providers/derived/product_categories.h"

#include <QSet>

#include <algorithm>

ProductCategories::ProductCategories(Live<QList<Product>> products, QObject *parent)
    : QObject(parent), m_query(std::move(products)) {
    connect(m_query.get(), &LiveQueryBase::updated, this, &ProductCategories::refresh);
    // The query may already hold a result, and the connection above only tells of later updates.
    refresh();
}

QStringList ProductCategories::categoriesOf(const QList<Product> &products) {
    QSet<QString> seen;
    for (const Product &product : products) {
        if (!product.category) continue;
        const QString trimmed = product.category->trimmed();
        if (!trimmed.isEmpty()) seen.insert(trimmed);
    }
    // A QSet has no defined order, so without the sort below refresh() could see the same
    // categories as a change.
    QStringList categories(seen.cbegin(), seen.cend());
    // By code point, independent of the locale (UTF-16 order would put characters outside
    // the basic plane before U+E000..U+FFFF).
    std::sort(categories.begin(), categories.end(),
              [](const QString &a, const QString &b) { return a.toUcs4() < b.toUcs4(); });
    return categories;
}

void ProductCategories::refresh() {
    // The value is tested as well as the state because it is dereferenced on the next line.
    const bool ready = m_query->state() == LiveQueryBase::State::ready && m_query->value();
    QStringList latest = ready ? categoriesOf(*m_query->value()) : QStringList();
    if (latest == m_value) return;
    m_value = std::move(latest);
    emit valueChanged();
}
