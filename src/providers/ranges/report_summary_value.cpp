#include "providers/ranges/report_summary_value.h"

ReportSummaryValue::ReportSummaryValue(AppRepository &repository, RangeHolder &range,
                                       QObject *parent)
    : LiveValue(parent), m_repository(repository), m_range(range) {
    connect(&m_range, &RangeHolder::valueChanged, this, &ReportSummaryValue::remake);
    remake();
}

void ReportSummaryValue::remake() {
    const DateRangeSelection &range = m_range.value();
    // A run of the old query still on its way is dropped with it.
    m_query = m_repository.watchReportSummary(range.from().value_or(reportingEpoch()), range.to());
    follow(m_query);
}

void ReportSummaryValue::refresh() {
    // The figures of the old range must not stand beside the new range while it loads.
    const ReportSummary latest = m_query->state() == LiveQueryBase::State::ready
                                     ? m_query->value().value_or(ReportSummary{})
                                     : ReportSummary{};
    if (latest == m_value) return;
    m_value = latest;
    emit valueChanged();
}
