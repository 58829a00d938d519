#include "providers/ranges/logs_of_range.h"

LogsOfRange::LogsOfRange(RangeHolder &range, AppRepository &repository, QObject *parent)
    : RangeList(
          range,
          [repo = &repository](const DateRangeSelection &range) {
              return [repo, range](qint64) { return repo->watchLogs(range.from(), range.to()); };
          },
          0, parent) {
    remake();
}
