#pragma once

#include "data/records.h"
#include "domain/bill.h"

#include "providers/models/keyed_rows_model.h"

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

class AppLocalizations;

// What one station card shows, worked out in full so the card only lays it out.
struct StationCard {
    QString stationId;
    QString name;
    QString kind;  // the kind's stored name
    QString kindLabel;
    QString icon;
    bool running = false;
    QString sessionId;
    // The header figure: the rate per hour when idle, the running charge when in use.
    QString figure;
    QString hourlyRateText;
    // Running cards only.
    bool limited = false;
    double progress = 0.0;      // elapsed share of the booked length, 0…1
    double barFill = 0.0;       // the drawn share: a sliver even at 0
    bool progressHigh = false;  // past 85 %: the amber gradient
    QString usedText;
    QString remainingText;
    QString startText;
    QString endText;
    QString memberText;
    // A running session whose open stretch is a pause: its time and charge stand still.
    bool paused = false;
    // A booked session that has played all its booked time, until extended or checked out.
    bool timeUp = false;
    // "Paused" or "Time up" beside the figure; empty for a session simply running.
    QString stateText;
    // Billed to a member, whose wallet may pay an extension.
    bool hasMember = false;
    bool operator==(const StationCard &) const = default;
};

namespace StationCards {

// "₺50/hr", "₺12,50/hr": the rate without zero cents.
QString rateFigure(double hourlyRate);

StationCard idle(const Station &station);

// A running card at `now`: `orders` are the session's order lines so far, `memberName` empty
// for a walk-in (or an unknown member).
StationCard running(const Station &station, const Session &session, const QList<OrderItem> &orders,
                    const QDateTime &now, const QString &memberName, const AppLocalizations &l10n);
// The same from the session's timeline, read with its stretches and time changes: paused,
// moved, extended or adjusted.
StationCard running(const Station &station, const SessionTimeline &timeline,
                    const QList<OrderItem> &orders, OvertimeRule overtime, const QDateTime &now,
                    const QString &memberName, const AppLocalizations &l10n);

// A card is the same card while it shows the same station in the same state: a station that
// starts or ends a session gets a card of the other kind.
inline std::pair<QString, bool> identity(const StationCard &card) {
    return {card.stationId, card.running};
}

}  // namespace StationCards

// One section of the floor: its cards in order.
using StationCardsModelRows = KeyedRowsModel<StationCard, &StationCards::identity>;

class StationCardsModel : public StationCardsModelRows {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role {
        StationIdRole = Qt::UserRole + 1,
        NameRole,
        KindRole,
        KindLabelRole,
        IconRole,
        RunningRole,
        SessionIdRole,
        FigureRole,
        HourlyRateTextRole,
        LimitedRole,
        ProgressRole,
        BarFillRole,
        ProgressHighRole,
        UsedTextRole,
        RemainingTextRole,
        StartTextRole,
        EndTextRole,
        MemberTextRole,
        PausedRole,
        TimeUpRole,
        StateTextRole,
        HasMemberRole,
    };
    Q_ENUM(Role)

    explicit StationCardsModel(QObject *parent = nullptr) : StationCardsModelRows(parent) {}

    const QList<StationCard> &cards() const { return rows(); }
    // Shows `cards`: the same stations in the same order only redraw what changed.
    void setCards(QList<StationCard> cards) { setRows(std::move(cards)); }

protected:
    QVariant rowData(const StationCard &card, int role) const override;
    // A running card changes a few figures a second: naming them spares every other binding
    // of the card.
    QList<int> changedRoles(const StationCard &was, const StationCard &is) const override;
};
