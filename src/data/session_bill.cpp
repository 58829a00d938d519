#include "data/session_bill.h"

namespace {

QList<OrderedItem> orderedItemsOf(const QList<OrderItem> &items) {
    QList<OrderedItem> ordered;
    ordered.reserve(items.size());
    for (const OrderItem &item : items) {
        ordered.append(OrderedItem{
            .name = item.nameSnapshot, .quantity = item.quantity, .unitPrice = item.unitPrice});
    }
    return ordered;
}

}  // namespace

BillInput billInputOf(const Session &session, const QList<OrderItem> &items) {
    return BillInput{.stretches = {Stretch{.kind = StretchKind::play,
                                           .stationId = session.stationId,
                                           .hourlyRate = session.hourlyRateSnapshot,
                                           .from = session.startedAt,
                                           .to = std::nullopt}},
                     .limitMinutes = session.limitMinutes,
                     .orders = orderedItemsOf(items),
                     .prepaid = session.prepaidAmount,
                     .payments = {}};
}

QList<Stretch> stretchesOf(const QList<SessionSegment> &segments) {
    QList<Stretch> stretches;
    stretches.reserve(segments.size());
    for (const SessionSegment &segment : segments) {
        stretches.append(Stretch{
            .kind = segment.kind == SegmentKind::pause ? StretchKind::pause : StretchKind::play,
            .stationId = segment.stationId.value_or(QString()),
            .hourlyRate = segment.hourlyRate,
            .from = segment.startedAt,
            .to = segment.endedAt});
    }
    return stretches;
}

QList<TimeChange> timeChangesOf(const QList<SessionTimeChange> &changes) {
    QList<TimeChange> converted;
    converted.reserve(changes.size());
    for (const SessionTimeChange &change : changes) {
        converted.append(TimeChange{.kind = change.kind == TimeChangeKind::extension
                                                ? ChangeKind::extension
                                                : ChangeKind::adjustment,
                                    .minutes = change.minutes,
                                    .hourlyRate = change.hourlyRate,
                                    .at = change.createdAt,
                                    .reason = change.reason.value_or(QString())});
    }
    return converted;
}

BillInput billInputOf(const SessionTimeline &timeline, const QList<OrderItem> &items,
                      OvertimeRule overtime) {
    BillInput input = billInputOf(timeline.session, items);
    // A session of a file written by hand with no stretch still has its one.
    if (!timeline.segments.isEmpty()) input.stretches = stretchesOf(timeline.segments);
    input.changes = timeChangesOf(timeline.changes);
    input.overtime = overtime;
    return input;
}

SessionBill billOf(const SessionTimeline &timeline, const QList<OrderItem> &items,
                   const QDateTime &at, OvertimeRule overtime) {
    return billOf(billInputOf(timeline, items, overtime), at);
}

SessionBill billOf(const Session &session, const QList<OrderItem> &items, const QDateTime &at) {
    return billOf(billInputOf(session, items), at);
}

double ordersCostOf(const QList<OrderItem> &items) {
    return ordersCost(orderedItemsOf(items));
}

double itemAmountOf(const OrderItem &item) {
    return itemAmount(item.quantity, item.unitPrice);
}

Elapsed playedLength(const Session &session) {
    if (session.playedSeconds) return std::chrono::seconds(*session.playedSeconds);
    return session.endedAt ? elapsedBetween(session.startedAt, *session.endedAt) : Elapsed{};
}
