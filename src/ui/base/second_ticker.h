#pragma once

#include "data/app_repository.h"

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

class QJSEngine;
class QQmlEngine;

// The one clock every running time on screen binds to, so they all advance together once a
// second, on the second.
class SecondTicker : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Ticker)
    QML_SINGLETON
    Q_PROPERTY(QDateTime now READ now NOTIFY ticked)
    // The time of day in the clock format (14:05:09).
    Q_PROPERTY(QString clockText READ clockText NOTIFY ticked)
public:
    explicit SecondTicker(Clock clock, QObject *parent = nullptr);
    static SecondTicker *create(QQmlEngine *, QJSEngine *);

    const QDateTime &now() const { return m_now; }
    QString clockText() const;

    // Reads the clock again at once (the timer calls it every second).
    Q_INVOKABLE void tick();

signals:
    void ticked();

private:
    void scheduleNext();

    Clock m_clock;
    QDateTime m_now;
    QTimer m_timer;
};
