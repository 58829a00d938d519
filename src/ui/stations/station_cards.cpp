#include "ui/stations/station_cards.h"

#include "data/session_bill.h"
#include "l10n/elapsed_text.h"
#include "l10n/sentence.h"
#include "ui/common/station_kind_ui.h"
#include "util/formatting.h"

#include <algorithm>
#include <chrono>

namespace {

const QString noTime = QStringLiteral("--:--:--");

}  // namespace

namespace StationCards {

QString rateFigure(double hourlyRate) {
    return sentence(qtTrId("ratePerHour"), {money(hourlyRate).remove(QStringLiteral(",00"))});
}

StationCard idle(const Station &station) {
    StationCard card;
    card.stationId = station.id;
    card.name = station.name;
    card.kind = enumNameString(station.kind);
    card.kindLabel = stationKindLabel(station.kind);
    card.icon = stationKindIcon(station.kind);
    card.figure = rateFigure(station.hourlyRate);
    card.hourlyRateText = money(station.hourlyRate);
    return card;
}

namespace {

StationCard runningOf(const Station &station, const Session &session, const BillInput &input,
                      const QDateTime &now, const QString &memberName,
                      const AppLocalizations &l10n) {
    using std::chrono::microseconds;
    using std::chrono::minutes;
    StationCard card = idle(station);
    card.running = true;
    card.sessionId = session.id;
    const SessionBill bill = billOf(input, now);
    const std::optional<qint64> booked = bookedMinutes(input);
    const microseconds elapsed = clampToLimit(bill.played, booked);
    card.figure = money(bill.charge.total);
    card.usedText = elapsedText(l10n, elapsed);
    card.startText = formatClock(session.startedAt);
    card.memberText = memberName.isEmpty() ? qtTrId("walkIn") : memberName;
    card.hasMember = session.memberId.has_value();
    card.limited = booked.has_value();
    card.paused = isPaused(input);
    card.timeUp = timeUpAt(input, now);
    card.stateText = card.paused   ? qtTrId("statusPaused")
                     : card.timeUp ? qtTrId("statusTimeUp")
                                   : QString();
    if (card.limited) {
        const microseconds limit = minutes(*booked);
        card.progress = limit.count() > 0
                            ? std::clamp(double(elapsed.count()) / double(limit.count()), 0.0, 1.0)
                            : 1.0;
        card.barFill = card.progress > 0.0 ? card.progress : 0.02;
        card.progressHigh = card.progress > 0.85;
        card.remainingText = elapsedText(l10n, std::max(limit - elapsed, microseconds(0)));
        card.endText = formatClock(bookedEnd(input, now).value_or(session.startedAt));
    } else {
        card.remainingText = noTime;
        card.endText = noTime;
    }
    return card;
}

}  // namespace

StationCard running(const Station &station, const Session &session, const QList<OrderItem> &orders,
                    const QDateTime &now, const QString &memberName, const AppLocalizations &l10n) {
    return runningOf(station, session, billInputOf(session, orders), now, memberName, l10n);
}

StationCard running(const Station &station, const SessionTimeline &timeline,
                    const QList<OrderItem> &orders, OvertimeRule overtime, const QDateTime &now,
                    const QString &memberName, const AppLocalizations &l10n) {
    return runningOf(station, timeline.session, billInputOf(timeline, orders, overtime), now,
                     memberName, l10n);
}

}  // namespace StationCards

QList<int> StationCardsModel::changedRoles(const StationCard &was, const StationCard &is) const {
    QList<int> roles;
    auto check = [&](auto field, Role role) {
        if (!(was.*field == is.*field)) roles.append(role);
    };
    check(&StationCard::stationId, StationIdRole);
    check(&StationCard::name, NameRole);
    check(&StationCard::kind, KindRole);
    check(&StationCard::kindLabel, KindLabelRole);
    check(&StationCard::icon, IconRole);
    check(&StationCard::running, RunningRole);
    check(&StationCard::sessionId, SessionIdRole);
    check(&StationCard::figure, FigureRole);
    check(&StationCard::hourlyRateText, HourlyRateTextRole);
    check(&StationCard::limited, LimitedRole);
    check(&StationCard::progress, ProgressRole);
    check(&StationCard::barFill, BarFillRole);
    check(&StationCard::progressHigh, ProgressHighRole);
    check(&StationCard::usedText, UsedTextRole);
    check(&StationCard::remainingText, RemainingTextRole);
    check(&StationCard::startText, StartTextRole);
    check(&StationCard::endText, EndTextRole);
    check(&StationCard::memberText, MemberTextRole);
    check(&StationCard::paused, PausedRole);
    check(&StationCard::timeUp, TimeUpRole);
    check(&StationCard::stateText, StateTextRole);
    check(&StationCard::hasMember, HasMemberRole);
    return roles;
}

QVariant StationCardsModel::rowData(const StationCard &card, int role) const {
    switch (Role(role)) {
        case StationIdRole:
            return card.stationId;
        case NameRole:
            return card.name;
        case KindRole:
            return card.kind;
        case KindLabelRole:
            return card.kindLabel;
        case IconRole:
            return card.icon;
        case RunningRole:
            return card.running;
        case SessionIdRole:
            return card.sessionId;
        case FigureRole:
            return card.figure;
        case HourlyRateTextRole:
            return card.hourlyRateText;
        case LimitedRole:
            return card.limited;
        case ProgressRole:
            return card.progress;
        case BarFillRole:
            return card.barFill;
        case ProgressHighRole:
            return card.progressHigh;
        case UsedTextRole:
            return card.usedText;
        case RemainingTextRole:
            return card.remainingText;
        case StartTextRole:
            return card.startText;
        case EndTextRole:
            return card.endText;
        case MemberTextRole:
            return card.memberText;
        case PausedRole:
            return card.paused;
        case TimeUpRole:
            return card.timeUp;
        case StateTextRole:
            return card.stateText;
        case HasMemberRole:
            return card.hasMember;
    }
    return {};
}
