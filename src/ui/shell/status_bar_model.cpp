/*
 * Formats the status bar's texts from the live sources QML hands in. Nothing is cached: every
 * source's signal is passed on as the one changed(), and QML then reads the texts again.
 */
#include "ui/shell/status_bar_model.h"

#include "cloud/app_version.h"
#include "util/formatting.h"

void StatusBarModel::componentComplete() {
    connect(m_venueName, &VenueNameSetting::valueChanged, this, &StatusBarModel::changed);
    // A new symbol redraws the amount.
    connect(m_currency, &CurrencySetting::valueChanged, this, &StatusBarModel::changed);
    connect(m_inUse, &ActiveSessionByStation::changed, this, &StatusBarModel::changed);
    connect(m_stations, &LiveListModelBase::countChanged, this, &StatusBarModel::changed);
    connect(m_todayRevenue, &TodayRevenue::valueChanged, this, &StatusBarModel::changed);
    // Makes bindings that read a text before the sources were connected read it once more.
    emit changed();
}

QString StatusBarModel::venueText() const {
    const QString name = m_venueName ? m_venueName->value() : QString();
    return name.isEmpty() ? appProductLine() : name;
}

QString StatusBarModel::inUseText() const {
    // Bindings may ask before the properties are set; the text needs both counts, so it stays
    // empty until both sources are there.
    if (!m_inUse || !m_stations) return {};
    return QStringLiteral("%1/%2").arg(m_inUse->count()).arg(m_stations->count());
}

QString StatusBarModel::todayRevenueText() const {
    return m_todayRevenue ? money(m_todayRevenue->value()) : QString();
}
