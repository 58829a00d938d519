#pragma once

#include "providers/derived/active_session_by_station.h"
#include "providers/models/stations_model.h"
#include "providers/settings.h"
#include "providers/values/today_revenue.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// The figures of the shell's status bar.
class StatusBarModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(VenueNameSetting *venueName MEMBER m_venueName REQUIRED)
    Q_PROPERTY(CurrencySetting *currency MEMBER m_currency REQUIRED)
    Q_PROPERTY(StationsModel *stations MEMBER m_stations REQUIRED)
    Q_PROPERTY(ActiveSessionByStation *inUse MEMBER m_inUse REQUIRED)
    Q_PROPERTY(TodayRevenue *todayRevenue MEMBER m_todayRevenue REQUIRED)

    // The venue's name, or "Parlorbox · v1.0.0" while it has none.
    Q_PROPERTY(QString venueText READ venueText NOTIFY changed)
    // Stations in use and all stations: "3/40" (0 before the first results).
    Q_PROPERTY(QString inUseText READ inUseText NOTIFY changed)
    // Today's revenue as money.
    Q_PROPERTY(QString todayRevenueText READ todayRevenueText NOTIFY changed)
public:
    explicit StatusBarModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override;

    QString venueText() const;
    QString inUseText() const;
    QString todayRevenueText() const;

signals:
    void changed();

private:
    VenueNameSetting *m_venueName = nullptr;
    CurrencySetting *m_currency = nullptr;
    StationsModel *m_stations = nullptr;
    ActiveSessionByStation *m_inUse = nullptr;
    TodayRevenue *m_todayRevenue = nullptr;
};
