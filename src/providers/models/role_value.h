#pragma once

#include "data/enums.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

// How a record field appears in a model role: dates as QDateTime, enumerations by their
// stored name, and an absent optional as an invalid QVariant (undefined in QML).
namespace roles {

inline QVariant value(const QString &text) {
    return text;
}
inline QVariant value(double number) {
    return number;
}
inline QVariant value(qint64 number) {
    return QVariant::fromValue(number);
}
inline QVariant value(bool flag) {
    return flag;
}
inline QVariant value(const QDateTime &at) {
    return at;
}
template <StoredEnum E>
QVariant value(E item) {
    return enumNameString(item);
}
template <class T>
QVariant value(const std::optional<T> &maybe) {
    return maybe ? value(*maybe) : QVariant();
}

}  // namespace roles
