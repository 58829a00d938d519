#pragma once

#include "providers/live_value.h"
#include "providers/ranges/range_holder.h"

#include "data/app_repository.h"
#include "data/report_summary.h"

// The reports' figures for the report range, summed by the database. The query is made anew
// whenever the range changes; a range without a start counts from reportingEpoch(). The
// summary is empty while the new range loads and after an error.
class ReportSummaryValue : public LiveValue {
    Q_OBJECT
public:
    ReportSummaryValue(AppRepository &repository, RangeHolder &range, QObject *parent = nullptr);

    const ReportSummary &value() const { return m_value; }
    const RangeHolder &range() const { return m_range; }

protected:
    void refresh() override;

private:
    void remake();

    AppRepository &m_repository;
    RangeHolder &m_range;
    Live<ReportSummary> m_query;
    ReportSummary m_value;
};
