#pragma once

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

// One column of a partial row: either absent (the write leaves the column alone, or to its
// SQL default on insert) or set to a value. For a nullable column T is std::optional<U>, so
// `field = std::nullopt` sets the column to NULL rather than making it absent.
template <class T>
class Field {
public:
    Field() = default;
    template <class U>
    requires std::constructible_from<T, U &&> &&
        (!std::same_as<std::remove_cvref_t<U>, Field>)Field(U &&value)
        : m_value(std::in_place, std::forward<U>(value)) {}

    bool isSet() const { return m_value.has_value(); }
    const T &value() const { return *m_value; }

    bool operator==(const Field &) const = default;

private:
    std::optional<T> m_value;
};

// Copy of a record with one field replaced: copyWith(session, &Session::memberId, std::nullopt).
template <class Record, class T>
[[nodiscard]] Record copyWith(Record record, T Record::*field, std::type_identity_t<T> value) {
    record.*field = std::move(value);
    return record;
}
