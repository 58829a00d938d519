#pragma once

#include "providers/live_value.h"

#include "data/app_repository.h"

#include <QDateTime>
#include <QTimer>

// Session revenue since the start of the current local day. When the day changes while the
// application runs, the start moves to the new midnight, so a venue open past midnight sees
// only the new day's revenue. The day is checked every few seconds on the user-interface
// thread; checkDayChange() runs the same check at once.
class TodayRevenue : public LiveValue {
    Q_OBJECT
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
    Q_PROPERTY(QDateTime since READ since NOTIFY sinceChanged)
public:
    // Reads the date from the repository's clock.
    explicit TodayRevenue(AppRepository &repository, QObject *parent = nullptr);

    // The latest sum; 0 before the first result and after an error.
    double value() const { return m_value; }
    // Midnight at the start of the day being counted.
    const QDateTime &since() const { return m_since; }

    // Starts counting from the new midnight when the clock's local date is no longer the
    // counted day. True when it did.
    Q_INVOKABLE bool checkDayChange();

signals:
    void sinceChanged();

protected:
    void refresh() override;

private:
    void startFrom(const QDate &day);

    AppRepository &m_repository;
    Live<double> m_query;
    // The queries of earlier days, no longer observed. They are kept rather than destroyed
    // because a run of theirs may still be on its way back from the database thread.
    QList<Live<double>> m_retired;
    QDateTime m_since;
    double m_value = 0.0;
    QTimer m_dayCheck{this};  // a child, so tests can find it by name
};
