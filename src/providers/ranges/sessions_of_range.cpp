#include "providers/ranges/sessions_of_range.h"

SessionsOfRange::SessionsOfRange(RangeHolder &range, AppRepository &repository, qint64 pageSize,
                                 QObject *parent)
    : RangeList(
          range,
          [repo = &repository](const DateRangeSelection &range) {
              return [repo, from = range.from().value_or(reportingEpoch()), to = range.to()](
                         qint64 limit) { return repo->watchClosedSessionsSince(from, to, limit); };
          },
          pageSize, parent) {
    remake();
}
