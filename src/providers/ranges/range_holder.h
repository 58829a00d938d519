#pragma once

#include "providers/ranges/date_range.h"

#include "data/app_repository.h"

#include <QObject>

// One page's date range for the life of the run (never stored). The value is replaced as a
// whole; it is first computed when first read, so a preset's start is fixed at that moment.
class RangeHolder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString key READ key NOTIFY valueChanged)
    // The bounds; an invalid date-time is no bound.
    Q_PROPERTY(QDateTime from READ from NOTIFY valueChanged)
    Q_PROPERTY(QDateTime to READ to NOTIFY valueChanged)
public:
    RangeHolder(Clock clock, QString initialPreset, QObject *parent = nullptr);

    const DateRangeSelection &value() const;
    void set(const DateRangeSelection &range);

    QString key() const { return value().key(); }
    QDateTime from() const { return value().from().value_or(QDateTime()); }
    QDateTime to() const { return value().to().value_or(QDateTime()); }
    QDateTime now() const { return m_clock(); }

    // A preset counted from now, also when it is the one already chosen.
    Q_INVOKABLE void choosePreset(const QString &key);
    // Both days included.
    Q_INVOKABLE void chooseCustom(const QDate &start, const QDate &end);

signals:
    void valueChanged();

private:
    Clock m_clock;
    QString m_initialPreset;
    mutable std::optional<DateRangeSelection> m_value;
};

// The reports' range, first the last 7 days.
class ReportRange : public RangeHolder {
    Q_OBJECT
public:
    explicit ReportRange(Clock clock, QObject *parent = nullptr)
        : RangeHolder(std::move(clock), u"7d"_qs, parent) {}
};

// The transactions' range, first today.
class TxnRange : public RangeHolder {
    Q_OBJECT
public:
    explicit TxnRange(Clock clock, QObject *parent = nullptr)
        : RangeHolder(std::move(clock), u"today"_qs, parent) {}
};

// The activity log's range: everything until the log page sets today at each new shell.
class LogRange : public RangeHolder {
    Q_OBJECT
public:
    explicit LogRange(Clock clock, QObject *parent = nullptr)
        : RangeHolder(std::move(clock), u"all"_qs, parent) {}
};
