#include "providers/values/today_revenue.h"

#include <chrono>
#include <utility>

using namespace std::chrono_literals;

TodayRevenue::TodayRevenue(AppRepository &repository, QObject *parent)
    : LiveValue(parent), m_repository(repository) {
    startFrom(m_repository.now().date());
    m_dayCheck.setObjectName(QStringLiteral("dayCheck"));
    m_dayCheck.setInterval(5s);
    connect(&m_dayCheck, &QTimer::timeout, this, &TodayRevenue::checkDayChange);
    m_dayCheck.start();
}

bool TodayRevenue::checkDayChange() {
    const QDate today = m_repository.now().date();
    if (today == m_since.date()) return false;
    startFrom(today);
    return true;
}

void TodayRevenue::startFrom(const QDate &day) {
    // startOfDay() also finds the first valid instant where midnight falls in a DST gap.
    m_since = day.startOfDay();
    if (m_query) {
        // No more reruns for the old day: one idle object per day of uptime is all it costs.
        disconnect(&m_repository.database(), nullptr, m_query.get(), nullptr);
        m_retired.append(std::exchange(m_query, nullptr));
    }
    m_query = m_repository.watchRevenueSince(m_since);
    // The last figure stays shown until the new day's first result replaces it.
    follow(m_query);
    emit sinceChanged();
}

void TodayRevenue::refresh() {
    double latest = m_value;
    switch (m_query->state()) {
        case LiveQueryBase::State::loading:
            return;
        case LiveQueryBase::State::ready:
            latest = m_query->value().value_or(0.0);
            break;
        case LiveQueryBase::State::failed:
            latest = 0.0;
            break;
    }
    if (latest == m_value) return;
    m_value = latest;
    emit valueChanged();
}
