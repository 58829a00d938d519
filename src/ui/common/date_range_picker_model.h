#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDate>
#include <QObject>
#include <QString>

// The days a range picker has chosen so far. The first tap chooses the start, the next one
// on or after it the end; a tap before the start starts again from there, and a tap once
// both are chosen starts a new range. Days are "yyyy-MM-dd" texts, as in the date picker.
class DateRangePickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString start READ start WRITE setStart NOTIFY selectionChanged)
    Q_PROPERTY(QString end READ end WRITE setEnd NOTIFY selectionChanged)
    // Whether there is a range to confirm: a start; the end defaults to it.
    Q_PROPERTY(bool complete READ complete NOTIFY selectionChanged)
    // "01.05.2026 – 03.05.2026", one date for a single day, empty before the first tap.
    Q_PROPERTY(QString title READ title NOTIFY selectionChanged)
public:
    explicit DateRangePickerModel(QObject *parent = nullptr) : QObject(parent) {}

    QString start() const;
    void setStart(const QString &day);
    QString end() const;
    void setEnd(const QString &day);
    bool complete() const { return m_start.isValid(); }
    QString title() const;

    Q_INVOKABLE void pick(const QString &day);
    // Whether the day lies between the start and the end, both included.
    Q_INVOKABLE bool covers(const QString &day) const;
    // The end to confirm: the chosen end, or the start for a single day.
    Q_INVOKABLE QString confirmedEnd() const;

signals:
    void selectionChanged();

private:
    QDate m_start;
    QDate m_end;
};
