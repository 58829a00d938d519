// Exports hold whatever staff typed. Reading the CSV text back with a reader written apart
// from the writer must give every field as it was, an apostrophe before a typed text that
// begins like a formula and the replacement character for a NUL aside.

#include "fuzz_check.h"

#include "util/csv_export.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

// RFC 4180 records: fields split at commas, records ending in CR LF, a quoted field running
// to its closing quote with "" for a quote inside. Returns none when the text breaks a rule.
std::optional<QList<QStringList>> readCsv(QStringView text) {
    QList<QStringList> records;
    QStringList record;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        QString field;
        if (text[i] == u'"') {
            ++i;
            for (;;) {
                if (i >= n) return std::nullopt;  // no closing quote
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
        } else {
            while (i < n && text[i] != u',' && text[i] != u'\r' && text[i] != u'\n') {
                if (text[i] == u'"') return std::nullopt;  // a quote in an unquoted field
                field += text[i++];
            }
        }
        record.append(field);
        if (i < n && text[i] == u',') {
            ++i;
            if (i == n) return std::nullopt;  // a comma with no record end after it
            continue;
        }
        if (i + 1 < n && text[i] == u'\r' && text[i + 1] == u'\n') {
            i += 2;
            records.append(record);
            record.clear();
            continue;
        }
        return std::nullopt;  // a bare CR or LF, or text after a closing quote
    }
    if (!record.isEmpty()) return std::nullopt;  // the last record lacks its CR LF
    return records;
}

// What a reader finds for `field`: a NUL comes back as U+FFFD, and a typed text that a
// spreadsheet would take for a formula (a sign after any white space, control or format
// characters, or a tab or carriage return among those) gains a leading apostrophe.
QString expectedField(const QString &field, bool plain) {
    QString written = field;
    written.replace(QChar(0), QChar(0xFFFD));
    if (plain) return written;
    static const QString signs = QStringLiteral("=+-@\uFF1D\uFF0B\uFF0D\uFF20");
    for (const QChar c : written) {
        if (c == u'\t' || c == u'\r') return u'\'' + written;
        const auto category = c.category();
        if (c.isSpace() || category == QChar::Other_Control || category == QChar::Other_Format)
            continue;
        return signs.contains(c) ? u'\'' + written : written;
    }
    return written;
}

// A field from the input: mostly short texts of characters that matter to CSV, sometimes
// arbitrary UTF-16.
QString consumeField(FuzzedDataProvider &in) {
    if (in.ConsumeBool()) {
        const std::string bytes = in.ConsumeRandomLengthString(24);
        QString units(qsizetype(bytes.size() / 2), Qt::Uninitialized);
        std::memcpy(units.data(), bytes.data(), size_t(units.size()) * sizeof(QChar));
        return units;
    }
    const std::string bytes = in.ConsumeRandomLengthString(24);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider in(data, size);
    const int columns = in.ConsumeIntegralInRange<int>(1, 6);
    const int rowCount = in.ConsumeIntegralInRange<int>(0, 8);
    QSet<int> plain;
    for (int c = 0; c < columns; ++c) {
        if (in.ConsumeBool()) plain.insert(c);
    }
    QStringList header;
    for (int c = 0; c < columns; ++c) header.append(consumeField(in));
    QList<QStringList> rows;
    for (int r = 0; r < rowCount; ++r) {
        QStringList row;
        for (int c = 0; c < columns; ++c) row.append(consumeField(in));
        rows.append(row);
    }

    const QString csv = buildCsv(header, rows, plain);
    const QString preamble = QStringLiteral("\uFEFFsep=,\r\n");
    require(csv.startsWith(preamble), "the text starts with the byte order mark and sep=,", csv);
    const auto records = readCsv(QStringView(csv).sliced(preamble.size()));
    require(records.has_value(), "the text is well-formed CSV", csv);
    require(records->size() == rowCount + 1, "one record per row and the header", csv);
    for (int c = 0; c < columns; ++c) {
        require(records->at(0).size() == columns, "the header has every column", csv);
        require(records->at(0).at(c) == expectedField(header.at(c), false),
                "a header field reads back", header.at(c));
    }
    for (int r = 0; r < rowCount; ++r) {
        require(records->at(r + 1).size() == columns, "a record has every column", csv);
        for (int c = 0; c < columns; ++c) {
            require(records->at(r + 1).at(c) == expectedField(rows.at(r).at(c), plain.contains(c)),
                    "a field reads back", rows.at(r).at(c));
        }
    }
    return 0;
}
