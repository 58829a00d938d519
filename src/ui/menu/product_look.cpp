/*
 * Works out how a product is grouped and drawn, with a fallback where the record leaves something
 * out. A blank category becomes a fixed key, a missing icon the initial of the name, and a missing
 * colour one derived from category or name. The icon and colour lists are built once on first use
 * and shared by reference.
 */
#include "ui/menu/product_look.h"

#include "ui/base/app_theme.h"

#include <QTextBoundaryFinder>

namespace ProductLook {

QString noCategory() {
    return QStringLiteral("__none");
}

bool isBlank(const std::optional<QString> &category) {
    return !category || category->trimmed().isEmpty();
}

QString categoryKey(const Product &product) {
    return isBlank(product.category) ? noCategory() : product.category->trimmed();
}

QString initial(const QString &text) {
    if (text.isEmpty()) return QStringLiteral("?");
    // A letter with its combining marks, or an emoji made of several code points, is one.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = graphemes.toNextBoundary();
    // "e" followed by a combining accent is two code units with the boundary at 2, so both are
    // kept. If no boundary is found, the first code unit is taken.
    return text.left(end > 0 ? end : 1).toUpper();
}

QString glyph(const Product &product) {
    if (product.emoji && !product.emoji->isEmpty()) return *product.emoji;
    return initial(product.name);
}

QColor fromArgb(qint64 value) {
    // Keeps the low 32 bits, alpha included: 0xFF22C55E becomes alpha 255, red 34, green 197, blue
    // 94.
    return QColor::fromRgba(QRgb(quint32(value)));
}

QColor color(const Product &product) {
    if (product.colorValue) return fromArgb(*product.colorValue);
    return AppTheme::avatarColor(isBlank(product.category) ? product.name : *product.category);
}

const QStringList &icons() {
    // The product form counts its choices by position in this list, so the order here is the order
    // on offer.
    static const QStringList list{
        QStringLiteral("☕"),    QStringLiteral("🥤"), QStringLiteral("🍵"),
        QStringLiteral("💧"),    QStringLiteral("🍔"),    QStringLiteral("🍟"),
        QStringLiteral("🍕"),    QStringLiteral("🌭"), QStringLiteral("🥪"),
        QStringLiteral("🍰"),    QStringLiteral("🍪"),    QStringLiteral("🧃"),
        QStringLiteral("🧋"), QStringLiteral("🍺"),    QStringLiteral("🫖"),
        QStringLiteral("🍫"),
    };
    return list;
}

const QList<qint64> &colors() {
    // The avatar palette, so a chosen colour can match an automatic one.
    static const QList<qint64> list{0xFF22C55E, 0xFF3B82F6, 0xFFA855F7, 0xFFEC4899, 0xFFF59E0B,
                                    0xFF14B8A6, 0xFFEF4444, 0xFF6366F1, 0xFF0EA5E9, 0xFF84CC16};
    return list;
}

}  // namespace ProductLook
