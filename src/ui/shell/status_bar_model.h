#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class AppState;

// The figures of the shell's status bar.
class StatusBarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The venue's name, or "Parlorbox · v1.0.0" while it has none.
    Q_PROPERTY(QString venueText READ venueText NOTIFY changed)
    // Stations in use and all stations: "3/40" (0 before the first results).
    Q_PROPERTY(QString inUseText READ inUseText NOTIFY changed)
    // Today's revenue as money.
    Q_PROPERTY(QString todayRevenueText READ todayRevenueText NOTIFY changed)
public:
    explicit StatusBarModel(QObject *parent = nullptr);

    QString venueText() const;
    QString inUseText() const;
    QString todayRevenueText() const;

signals:
    void changed();

private:
    AppState &m_state;
};
