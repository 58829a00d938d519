#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDate>
#include <QObject>
#include <QString>

// The date picker's state: the days it allows, the chosen day and the month on show.
// Days cross to QML as "yyyy-MM-dd" texts and months count from 0 as MonthGrid does, so no
// JavaScript Date (and no time zone) is involved.
class DatePickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The first and last day that may be picked; empty for no bound.
    Q_PROPERTY(QString firstDay READ firstDay WRITE setFirstDay NOTIFY boundsChanged)
    Q_PROPERTY(QString lastDay READ lastDay WRITE setLastDay NOTIFY boundsChanged)
    // The chosen day; setting it also shows its month.
    Q_PROPERTY(QString selectedDay READ selectedDay WRITE setSelectedDay NOTIFY selectionChanged)
    // The language the month is named in ("de", "ar"…).
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY monthChanged)
    Q_PROPERTY(int year READ year NOTIFY monthChanged)
    Q_PROPERTY(int month READ month NOTIFY monthChanged)
    // "März 2026".
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY monthChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY monthChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY monthChanged)
public:
    explicit DatePickerModel(QObject *parent = nullptr) : QObject(parent) {}

    static QString dayText(const QDate &day);
    static QDate dayFrom(const QString &text);

    QString firstDay() const { return dayText(m_first); }
    void setFirstDay(const QString &day);
    QString lastDay() const { return dayText(m_last); }
    void setLastDay(const QString &day);
    QString selectedDay() const { return dayText(m_selected); }
    void setSelectedDay(const QString &day);
    const QString &language() const { return m_language; }
    void setLanguage(const QString &value);
    int year() const { return m_shown.isValid() ? m_shown.year() : 0; }
    int month() const { return m_shown.isValid() ? m_shown.month() - 1 : 0; }
    QString monthTitle() const;
    bool canGoBack() const;
    bool canGoForward() const;

    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();
    // One day of the grid (`month` from 0) as "yyyy-MM-dd".
    Q_INVOKABLE QString dayKey(int year, int month, int day) const;
    // Whether the day lies within the bounds.
    Q_INVOKABLE bool selectable(int year, int month, int day) const;
    // Chooses the day when it may be picked.
    Q_INVOKABLE void select(int year, int month, int day);

signals:
    void boundsChanged();
    void selectionChanged();
    void monthChanged();

private:
    bool allowed(const QDate &day) const;
    void show(const QDate &anyDayOfMonth);

    QDate m_first;
    QDate m_last;
    QDate m_selected;
    // The first day of the month on show: the chosen day's, else the first day's.
    QDate m_shown;
    QString m_language = QStringLiteral("en");
};
