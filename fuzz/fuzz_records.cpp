// A database file may hold anything in any column: a value of another type, an enumeration
// name from a newer release, a date out of range. Decoding a row must then either give a
// record or throw UnknownEnumName, never crash; and a value of the column's own type must
// come back exactly.

#include "fuzz_check.h"

#include "data/errors.h"
#include "data/table_ops.h"
#include "data/tables.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};

template <class T>
struct Unwrapped {
    using type = T;
};
template <class U>
struct Unwrapped<std::optional<U>> {
    using type = U;
};

// Binds an arbitrary SQLite value to `index`, chosen by the input; returns its storage class.
enum class Kind { null, integer, real, text, blob, name };

template <class T>
Kind bindArbitrary(FuzzedDataProvider &in, SQLite::Statement &stmt, int index, qint64 &integer,
                   double &real, std::string &text) {
    const auto kind = static_cast<Kind>(in.ConsumeIntegralInRange<int>(0, 5));
    switch (kind) {
        case Kind::null:
            stmt.bind(index);
            break;
        case Kind::integer:
            integer = in.ConsumeIntegral<int64_t>();
            stmt.bind(index, static_cast<int64_t>(integer));
            break;
        case Kind::real:
            real = in.ConsumeFloatingPoint<double>();
            stmt.bind(index, real);
            break;
        case Kind::text:
            text = in.ConsumeRandomLengthString(64);
            stmt.bind(index, text);
            break;
        case Kind::blob:
            text = in.ConsumeRandomLengthString(64);
            stmt.bind(index, text.data(), int(text.size()));
            break;
        case Kind::name: {
            // A stored name of the enumeration behind the column, if it has one.
            using Plain = typename Unwrapped<T>::type;
            if constexpr (StoredEnum<Plain>) {
                const auto &names = EnumNames<Plain>::names;
                text = std::string(names[in.ConsumeIntegralInRange<size_t>(0, names.size() - 1)]);
            } else {
                text = in.ConsumeRandomLengthString(16);
            }
            stmt.bind(index, text);
            break;
        }
    }
    return kind;
}

// The property of one decoded column, given what was stored in it.
template <class T>
void expect(const T &decoded, Kind kind, qint64 integer, double real, const std::string &text,
            const QString &column) {
    using U = typename Unwrapped<T>::type;
    if constexpr (IsOptional<T>::value) {
        if (kind == Kind::null) {
            require(!decoded.has_value(), "NULL decodes as none", column);
            return;
        }
        // NaN is stored as NULL by SQLite.
        if (kind == Kind::real && std::isnan(real)) {
            require(!decoded.has_value(), "NaN decodes as none", column);
            return;
        }
        require(decoded.has_value(), "a value decodes as a value", column);
        expect<U>(*decoded, kind, integer, real, text, column);
    } else if constexpr (std::is_same_v<U, QString>) {
        if (kind == Kind::text || kind == Kind::name) {
            const QString expected = QString::fromUtf8(text.data(), qsizetype(text.size()));
            require(decoded == expected, "a text decodes exactly", column);
        }
    } else if constexpr (std::is_same_v<U, qint64>) {
        if (kind == Kind::integer)
            require(decoded == integer, "a whole number decodes exactly", column);
    } else if constexpr (std::is_same_v<U, bool>) {
        if (kind == Kind::integer) require(decoded == (integer != 0), "a flag decodes", column);
    } else if constexpr (std::is_same_v<U, double>) {
        if (kind == Kind::real && !std::isnan(real))
            require(decoded == real, "a number decodes exactly", column);
        if (kind == Kind::integer)
            require(decoded == double(integer), "a whole number reads as a number", column);
    } else if constexpr (std::is_same_v<U, QDateTime>) {
        if (kind == Kind::integer && decoded.isValid()) {
            require(SqlValue<QDateTime>::encode(decoded) == integer, "a date decodes to its second",
                    column);
        }
    } else if constexpr (StoredEnum<U>) {
        if (kind == Kind::name) {
            require(enumName(decoded) == text, "a stored name decodes to its value", column);
        }
    }
}

template <class T>
constexpr bool isEnumColumn = StoredEnum<typename Unwrapped<T>::type>;

// Whether `text` is a stored name of the enumeration behind column type T.
template <class T>
bool isStoredName(const std::string &text) {
    if constexpr (isEnumColumn<T>) {
        for (const auto &name : EnumNames<typename Unwrapped<T>::type>::names) {
            if (name == text) return true;
        }
    }
    return false;
}

template <class Def>
void fuzzTable(const Def &table, SQLite::Database &db, FuzzedDataProvider &in) {
    const std::string name = sql::quoted(table.name);
    db.exec("DELETE FROM " + name);

    // One row of arbitrary values; what each must decode as is checked after the read.
    constexpr size_t count = std::tuple_size_v<decltype(table.columns)>;
    std::string placeholders;
    for (size_t i = 0; i < count; ++i) placeholders += i ? ", ?" : "?";
    SQLite::Statement insert(db, "INSERT INTO " + name + " VALUES (" + placeholders + ")");
    std::vector<Kind> kinds;
    std::vector<qint64> integers(count);
    std::vector<double> reals(count);
    std::vector<std::string> texts(count);
    bool unknownName = false;
    int index = 0;
    sql::forEachColumn(table, [&](const auto &column) {
        using T = typename std::remove_cvref_t<decltype(column)>::Type;
        const size_t i = size_t(index);
        const Kind kind = bindArbitrary<T>(in, insert, ++index, integers[i], reals[i], texts[i]);
        kinds.push_back(kind);
        if constexpr (isEnumColumn<T>) {
            // NULL is none for an optional column (SQLite stores NaN as NULL); any other text
            // could still spell a name by chance.
            const bool none = IsOptional<T>::value &&
                              (kind == Kind::null || (kind == Kind::real && std::isnan(reals[i])));
            const bool named = kind == Kind::name || ((kind == Kind::text || kind == Kind::blob) &&
                                                      isStoredName<T>(texts[i]));
            unknownName |= !none && !named;
        }
    });
    insert.exec();

    SQLite::Statement select(db, sql::selectFrom(table));
    require(select.executeStep(), "the row is there");
    try {
        const typename Def::Record record = sql::readRecord(table, select);
        require(!unknownName, "a row with an unknown name is refused");
        int i = 0;
        sql::forEachColumn(table, [&](const auto &column) {
            const size_t k = size_t(i++);
            const QString columnName = sql::columnName(table.name, column.name);
            expect(record.*(column.field), kinds[k], integers[k], reals[k], texts[k], columnName);
        });
    } catch (const UnknownEnumName &) {
        require(unknownName, "only a row with an unknown name is refused");
    }
}

SQLite::Database &database() {
    static SQLite::Database db = [] {
        SQLite::Database made(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Columns without a declared type keep every value as it was given.
        const auto create = [&](const auto &table) {
            made.exec("CREATE TABLE " + sql::quoted(table.name) + " (" + sql::columnList(table) +
                      ")");
        };
        create(tables::stations);
        create(tables::members);
        create(tables::cashiers);
        create(tables::sessions);
        create(tables::products);
        create(tables::orderItems);
        create(tables::activityLogs);
        create(tables::campaigns);
        create(tables::campaignPurchases);
        create(tables::shifts);
        create(tables::walletTransactions);
        return made;
    }();
    return db;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider in(data, size);
    SQLite::Database &db = database();
    switch (in.ConsumeIntegralInRange<int>(0, 10)) {
        case 0:
            fuzzTable(tables::stations, db, in);
            break;
        case 1:
            fuzzTable(tables::members, db, in);
            break;
        case 2:
            fuzzTable(tables::cashiers, db, in);
            break;
        case 3:
            fuzzTable(tables::sessions, db, in);
            break;
        case 4:
            fuzzTable(tables::products, db, in);
            break;
        case 5:
            fuzzTable(tables::orderItems, db, in);
            break;
        case 6:
            fuzzTable(tables::activityLogs, db, in);
            break;
        case 7:
            fuzzTable(tables::campaigns, db, in);
            break;
        case 8:
            fuzzTable(tables::campaignPurchases, db, in);
            break;
        case 9:
            fuzzTable(tables::shifts, db, in);
            break;
        default:
            fuzzTable(tables::walletTransactions, db, in);
            break;
    }
    return 0;
}
