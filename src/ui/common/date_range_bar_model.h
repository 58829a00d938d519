#pragma once

#include "providers/ranges/range_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>

// What the range bar shows of one page's range and what choosing an entry does to it.
// Days cross to QML as "yyyy-MM-dd" texts, as in the date picker.
class DateRangeBarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RangeHolder *range READ range WRITE setRange NOTIFY rangeChanged)
    // The entry the bar shows: the range's key.
    Q_PROPERTY(QString key READ key NOTIFY rangeChanged)
    // "01.05.2026 – 03.05.2026" for a custom range; empty otherwise (the entry says "Custom").
    Q_PROPERTY(QString customDates READ customDates NOTIFY rangeChanged)
    // The days the picker offers: from 1 January three years back to today.
    Q_PROPERTY(QString firstDay READ firstDay NOTIFY rangeChanged)
    Q_PROPERTY(QString lastDay READ lastDay NOTIFY rangeChanged)
    // The range the picker starts with; empty when the range has no start or is not a whole
    // day yet (today so far).
    Q_PROPERTY(QString initialStart READ initialStart NOTIFY rangeChanged)
    Q_PROPERTY(QString initialEnd READ initialEnd NOTIFY rangeChanged)
public:
    explicit DateRangeBarModel(QObject *parent = nullptr) : QObject(parent) {}

    RangeHolder *range() const { return m_range; }
    void setRange(RangeHolder *range);

    QString key() const;
    QString customDates() const;
    QString firstDay() const;
    QString lastDay() const;
    QString initialStart() const;
    QString initialEnd() const;

    // A preset entry ("all", "today", "7d", "30d"): its range counted from now.
    Q_INVOKABLE void choosePreset(const QString &key);
    // The picker's days, both included.
    Q_INVOKABLE void chooseCustom(const QString &start, const QString &end);

signals:
    void rangeChanged();

private:
    // The days the picker starts with, when there is a range to show.
    std::optional<std::pair<QDate, QDate>> initialDays() const;

    QPointer<RangeHolder> m_range;
};
