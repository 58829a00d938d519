// The menu and the order lines of sessions.

#include "data/app_repository.h"
#include "data/errors.h"
#include "data/table_ops.h"
#include "data/validation.h"

namespace {

// " × " between a quantity and an item name in the activity log.
const QString kTimes = QStringLiteral(" \u00D7 ");

// What an order line adds to the bill, for the log.
double lineAmount(qint64 quantity, double unitPrice) {
    return unitPrice * static_cast<double>(quantity);
}

// Orders change only while the session runs. An unknown session is left to the session
// reference, which refuses the line.
void checkSessionRunning(Connection &c, const QString &sessionId) {
    const auto session = sql::maybeById(c, tables::sessions, sessionId);
    if (session && session->status != SessionStatus::active) throw SessionNotActive(sessionId);
}

// A product as the menu takes it: the name and category trimmed, a blank category or icon
// none, and a price that is one.
struct ProductInput {
    QString name;
    double price;
    std::optional<QString> category;
    std::optional<QString> emoji;
};

ProductInput checkedProduct(const QString &name, double price,
                            const std::optional<QString> &category,
                            const std::optional<QString> &emoji) {
    using namespace validation;
    return ProductInput{
        .name = checkedName("products.name", name, kNameLength),
        .price = checkedAmount("products.price", price, AmountRule::notNegative),
        .category = checkedOptionalText("products.category", category, kNameLength),
        .emoji = checkedOptionalText("products.emoji", emoji, kEmojiLength),
    };
}

// The largest sort order on the menu, or nothing when the menu is empty.
std::optional<qint64> largestSortOrder(Connection &c) {
    auto &stmt = c.prepare("SELECT MAX(\"sort_order\") FROM \"products\"");
    stmt.executeStep();
    const auto largest = SqlValue<std::optional<qint64>>::read(stmt.getColumn(0));
    stmt.reset();  // do not keep a read open past the transaction
    return largest;
}

// The line a new order of this item joins: the product's line, or for a hand-typed item
// the hand-typed line with the same name and price. Should several qualify (a deleted
// product's line next to a hand-typed twin), the oldest one takes it. Looked up by session
// alone: a session has a handful of lines, while a product's index holds every line ever
// sold of it, and the planner would pick that one for both conditions.
std::optional<OrderItem> lineToMerge(Connection &c, const QString &sessionId, const QString &name,
                                     double unitPrice, const std::optional<QString> &productId) {
    const QList<OrderItem> lines =
        sql::select(c, tables::orderItems,
                    "WHERE \"session_id\" = ? ORDER BY \"created_at\" ASC, rowid ASC", sessionId);
    for (const OrderItem &line : lines) {
        const bool joins =
            productId ? line.productId == productId
                      : !line.productId && line.nameSnapshot == name && line.unitPrice == unitPrice;
        if (joins) return line;
    }
    return std::nullopt;
}

}  // namespace

// As the session's own entries name the station and the member.
QString AppRepository::_orderDetail(Connection &c, const QString &sessionId, qint64 quantity,
                                    const QString &name) {
    QString detail = QString::number(quantity) + kTimes + name + QStringLiteral(" \u00B7 ");
    const auto session = sql::maybeById(c, tables::sessions, sessionId);
    const auto station =
        session ? sql::maybeById(c, tables::stations, session->stationId) : std::nullopt;
    detail += station ? station->name : QStringLiteral("?");
    if (session && session->memberId) {
        if (const auto member = sql::maybeById(c, tables::members, *session->memberId))
            detail += QStringLiteral(" \u2014 ") + member->name;
    }
    return detail;
}

QFuture<QString> AppRepository::createProduct(const QString &name, double price,
                                              std::optional<QString> category,
                                              std::optional<QString> emoji,
                                              std::optional<qint64> colorValue, bool available,
                                              qint64 sortOrder) {
    const QString id = newId();
    const QDateTime createdAt = now();
    return m_db.transaction([=, this](Connection &c) {
        const ProductInput input = checkedProduct(name, price, category, emoji);
        const qint64 order = sortOrder != 0 ? sortOrder : largestSortOrder(c).value_or(0) + 1;
        ProductsCompanion row;
        row.id = id;
        row.name = input.name;
        row.price = input.price;
        row.category = input.category;
        row.emoji = input.emoji;
        row.colorValue = colorValue;
        row.available = available;
        row.sortOrder = order;
        row.createdAt = createdAt;
        row.updatedAt = createdAt;
        sql::insert(c, tables::products, row);
        _log(c, LogType::productCreate, input.name, input.price);
        return id;
    });
}

QFuture<void> AppRepository::updateProduct(const QString &id, const QString &name, double price,
                                           std::optional<QString> category,
                                           std::optional<QString> emoji,
                                           std::optional<qint64> colorValue, bool available) {
    return m_db.transaction([=, this](Connection &c) {
        const ProductInput input = checkedProduct(name, price, category, emoji);
        const Product stored = sql::byId(c, tables::products, id);
        const Product updated{
            .id = stored.id,
            .name = input.name,
            .price = input.price,
            .category = input.category,
            .sortOrder = stored.sortOrder,
            .emoji = input.emoji,
            .colorValue = colorValue,
            .available = available,
            .createdAt = stored.createdAt,
            .updatedAt = now(),
        };
        sql::replace(c, tables::products, updated);
        _log(c, LogType::productUpdate, input.name, input.price);
    });
}

QFuture<void> AppRepository::deleteProduct(const QString &id) {
    return m_db.transaction([=, this](Connection &c) {
        const auto existing = sql::maybeById(c, tables::products, id);
        // Order lines keep their snapshots; the schema detaches them from the product.
        sql::deleteById(c, tables::products, id);
        if (existing) _log(c, LogType::productDelete, existing->name);
    });
}

QFuture<void> AppRepository::setProductAvailable(const QString &id, bool available) {
    return m_db.run([=, this](Connection &c) {
        ProductsCompanion row;
        row.available = available;
        row.updatedAt = now();
        sql::updateById(c, tables::products, id, row);
    });
}

QFuture<void> AppRepository::swapProductOrder(const Product &a, const Product &b) {
    return m_db.transaction([a, b](Connection &c) {
        ProductsCompanion first;
        first.sortOrder = b.sortOrder;
        sql::updateById(c, tables::products, a.id, first);
        ProductsCompanion second;
        second.sortOrder = a.sortOrder;
        sql::updateById(c, tables::products, b.id, second);
    });
}

Live<QList<Product>> AppRepository::watchProducts() {
    return watch<QList<Product>>(Table::products, [](Connection &c) {
        return sql::select(c, tables::products, "ORDER BY \"sort_order\" ASC, \"name\" ASC");
    });
}

QFuture<void> AppRepository::addOrderItem(const QString &sessionId, const QString &name,
                                          qint64 quantity, double unitPrice,
                                          std::optional<QString> productId) {
    return m_db.transaction([=, this](Connection &c) {
        using namespace validation;
        // A count below 1 would take back what the line holds; the bill then shrinks by
        // whatever the caller asked, priced at this line's price.
        checkedCount("order_items.quantity", quantity, kLargestQuantity);
        const QString item = checkedName("order_items.name_snapshot", name, kNameLength);
        checkedAmount("order_items.unit_price", unitPrice, AmountRule::notNegative);
        checkSessionRunning(c, sessionId);
        const auto existing = lineToMerge(c, sessionId, item, unitPrice, productId);
        if (existing) {
            // The line keeps the name and price it was first ordered at.
            OrderItemsCompanion row;
            row.quantity = checkedCount("order_items.quantity", existing->quantity + quantity,
                                        kLargestQuantity);
            sql::updateById(c, tables::orderItems, existing->id, row);
        } else {
            OrderItemsCompanion row;
            row.id = newId();
            row.sessionId = sessionId;
            row.productId = productId;
            row.nameSnapshot = item;
            row.unitPrice = unitPrice;
            row.quantity = quantity;
            row.createdAt = now();
            sql::insert(c, tables::orderItems, row);
        }
        _log(c, LogType::orderAdd, _orderDetail(c, sessionId, quantity, item),
             lineAmount(quantity, unitPrice));
    });
}

QFuture<void> AppRepository::removeOrderItem(const QString &id) {
    return m_db.transaction([=, this](Connection &c) {
        const auto line = sql::maybeById(c, tables::orderItems, id);
        if (line) checkSessionRunning(c, line->sessionId);
        sql::deleteById(c, tables::orderItems, id);
        if (line) {
            _log(c, LogType::orderRemove,
                 _orderDetail(c, line->sessionId, line->quantity, line->nameSnapshot),
                 lineAmount(line->quantity, line->unitPrice));
        }
    });
}

Live<QList<OrderItem>> AppRepository::watchOrderItems(const QString &sessionId) {
    return watch<QList<OrderItem>>(Table::orderItems, [sessionId](Connection &c) {
        return sql::select(c, tables::orderItems,
                           "WHERE \"session_id\" = ? ORDER BY \"created_at\" ASC", sessionId);
    });
}
