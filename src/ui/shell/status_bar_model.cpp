#include "status_bar_model.h"

#include "app_scope.h"
#include "providers/app_state.h"
#include "util/formatting.h"

StatusBarModel::StatusBarModel(QObject *parent)
    : QObject(parent), m_state(*AppScope::current().state()) {
    connect(m_state.venueNameProvider(), &VenueNameSetting::valueChanged, this,
            &StatusBarModel::changed);
    connect(m_state.activeSessionByStationProvider(), &ActiveSessionByStation::changed, this,
            &StatusBarModel::changed);
    connect(m_state.stationsProvider(), &LiveListModelBase::countChanged, this,
            &StatusBarModel::changed);
    connect(m_state.todayRevenueProvider(), &TodayRevenue::valueChanged, this,
            &StatusBarModel::changed);
    connect(&AppScope::current(), &AppScope::currencyChanged, this, &StatusBarModel::changed);
}

QString StatusBarModel::venueText() const {
    const QString name = m_state.venueNameProvider()->value();
    return name.isEmpty() ? AppScope::productLine() : name;
}

QString StatusBarModel::inUseText() const {
    return QStringLiteral("%1/%2")
        .arg(m_state.activeSessionByStationProvider()->count())
        .arg(m_state.stationsProvider()->count());
}

QString StatusBarModel::todayRevenueText() const {
    return money(m_state.todayRevenueProvider()->value());
}
