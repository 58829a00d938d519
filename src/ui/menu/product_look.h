#pragma once

#include "data/records.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// How a product shows on the menu: its category as the page groups it, its glyph and its
// colour.
namespace ProductLook {

// The tab value and section key of the products without a category.
QString noCategory();

// A category is blank when absent or white space only; elsewhere it counts trimmed.
bool isBlank(const std::optional<QString> &category);
// The trimmed category, or noCategory() when blank.
QString categoryKey(const Product &product);

// The first character (grapheme) of `text` in upper case; "?" for an empty text.
QString initial(const QString &text);
// The icon when the product has one, else the initial of its name.
QString glyph(const Product &product);
// The product's own colour, else the avatar colour of its stored category when it has one,
// else of its name.
QColor color(const Product &product);
// A stored ARGB value as a colour.
QColor fromArgb(qint64 value);

// The icons the form offers, in their order (the "no icon" choice not included).
const QStringList &icons();
// The colours the form offers as ARGB, in their order (the automatic choice not included).
const QList<qint64> &colors();

}  // namespace ProductLook
