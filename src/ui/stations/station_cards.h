#pragma once

#include "data/records.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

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

}  // namespace StationCards

// One section of the floor: its cards in order.
class StationCardsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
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
    };
    Q_ENUM(Role)

    // The roles whose values differ between two states of one card.
    static QList<int> changedRoles(const StationCard &was, const StationCard &is);

    explicit StationCardsModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    int count() const { return int(m_cards.size()); }
    const QList<StationCard> &cards() const { return m_cards; }
    // Shows `cards`: the same stations in the same order only redraw what changed.
    void setCards(QList<StationCard> cards);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<StationCard> m_cards;
};
