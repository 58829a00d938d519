#pragma once

#include "data/enums.h"
#include "data/field.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One record per table, one field per column in column order. Records are values: compare
// them with ==, change them with copyWith(). Each table also has a partial row ("companion")
// for inserts and updates that touch only some columns.

struct Station {
    QString id;
    QString name;
    // Value-initialised to playstation, the enumerator with value 0, so a Station built in code
    // needs its kind set explicitly.
    StationKind kind{};
    double hourlyRate = 0.0;
    qint64 sortOrder = 0;
    std::optional<qint64> colorValue;
    QDateTime createdAt;
    QDateTime updatedAt;
    // Compares doubles exactly, without a tolerance: a rate computed as 0.1 + 0.2 is not equal to
    // one read as 0.3.
    bool operator==(const Station &) const = default;
};
// A default-constructed companion has nothing set. Setting only hourlyRate to 12.5 and passing it
// to an update leaves the station's name, kind and other columns as they are.
struct StationsCompanion {
    Field<QString> id;
    Field<QString> name;
    Field<StationKind> kind;
    Field<double> hourlyRate;
    Field<qint64> sortOrder;
    Field<std::optional<qint64>> colorValue;
    Field<QDateTime> createdAt;
    Field<QDateTime> updatedAt;
};

struct Member {
    QString id;
    QString name;
    std::optional<QString> phone;
    double walletBalance = 0.0;
    QDateTime createdAt;
    QDateTime updatedAt;
    bool operator==(const Member &) const = default;
};
struct MembersCompanion {
    Field<QString> id;
    Field<QString> name;
    Field<std::optional<QString>> phone;
    Field<double> walletBalance;
    Field<QDateTime> createdAt;
    Field<QDateTime> updatedAt;
};

struct Cashier {
    QString id;
    QString name;
    bool active = true;
    // Holds the text from hashPin() or a legacy plain PIN, so check it with pinMatches() and not
    // with ==. The salt is random, so hashing the same PIN twice gives two different texts.
    std::optional<QString> pin;
    bool isAdmin = false;
    QDateTime createdAt;
    QDateTime updatedAt;
    bool operator==(const Cashier &) const = default;
};
struct CashiersCompanion {
    Field<QString> id;
    Field<QString> name;
    Field<bool> active;
    Field<std::optional<QString>> pin;
    Field<bool> isAdmin;
    Field<QDateTime> createdAt;
    Field<QDateTime> updatedAt;
};

struct Session {
    QString id;
    QString stationId;
    std::optional<QString> memberId;
    QDateTime startedAt;
    std::optional<QDateTime> endedAt;
    double hourlyRateSnapshot = 0.0;
    std::optional<qint64> limitMinutes;
    double prepaidAmount = 0.0;
    std::optional<double> timeCost;
    std::optional<double> ordersCost;
    std::optional<double> totalCost;
    SessionStatus status = SessionStatus::active;
    std::optional<PaymentMethod> paymentMethod;
    std::optional<QString> cashierId;
    QDateTime createdAt;
    QDateTime updatedAt;
    // Given by the checkout from the venue's one counter; none while the session runs.
    std::optional<qint64> receiptNo;
    // No column: the seconds of its play stretches (a running one up to the read), filled by
    // the lists that show how long a session was played; none where a read leaves it out.
    std::optional<qint64> playedSeconds;
    bool operator==(const Session &) const = default;
};
struct SessionsCompanion {
    Field<QString> id;
    Field<QString> stationId;
    Field<std::optional<QString>> memberId;
    Field<QDateTime> startedAt;
    Field<std::optional<QDateTime>> endedAt;
    Field<double> hourlyRateSnapshot;
    Field<std::optional<qint64>> limitMinutes;
    Field<double> prepaidAmount;
    Field<std::optional<double>> timeCost;
    Field<std::optional<double>> ordersCost;
    Field<std::optional<double>> totalCost;
    Field<SessionStatus> status;
    Field<std::optional<PaymentMethod>> paymentMethod;
    Field<std::optional<QString>> cashierId;
    Field<QDateTime> createdAt;
    Field<QDateTime> updatedAt;
    Field<std::optional<qint64>> receiptNo;
};

// A stretch of a session on one station: played at the station's rate of that moment, or
// paused. A running session has exactly one open stretch (no end), its latest.
struct SessionSegment {
    QString id;
    QString sessionId;
    // None once the station was deleted; the stretch keeps its rate and its time.
    std::optional<QString> stationId;
    SegmentKind kind{};
    double hourlyRate = 0.0;
    QDateTime startedAt;
    std::optional<QDateTime> endedAt;
    qint64 position = 0;  // its place in the session, from 0
    bool operator==(const SessionSegment &) const = default;
};
struct SessionSegmentsCompanion {
    Field<QString> id;
    Field<QString> sessionId;
    Field<std::optional<QString>> stationId;
    Field<SegmentKind> kind;
    Field<double> hourlyRate;
    Field<QDateTime> startedAt;
    Field<std::optional<QDateTime>> endedAt;
    Field<qint64> position;
};

// Booked minutes added to a session (an extension), or billed minutes corrected (an
// adjustment, below zero when minutes are taken off), priced at the rate of that moment.
struct SessionTimeChange {
    QString id;
    QString sessionId;
    TimeChangeKind kind{};
    qint64 minutes = 0;
    double hourlyRate = 0.0;
    std::optional<QString> reason;  // an adjustment's
    std::optional<QString> cashierId;
    QDateTime createdAt;
    bool operator==(const SessionTimeChange &) const = default;
};
struct SessionTimeChangesCompanion {
    Field<QString> id;
    Field<QString> sessionId;
    Field<TimeChangeKind> kind;
    Field<qint64> minutes;
    Field<double> hourlyRate;
    Field<std::optional<QString>> reason;
    Field<std::optional<QString>> cashierId;
    Field<QDateTime> createdAt;
};

// A session with its stretches, in the order they were played, and its time changes, in the
// order they were made: what the floor and the session page show and the bill is made of.
struct SessionTimeline {
    Session session;
    QList<SessionSegment> segments;
    QList<SessionTimeChange> changes;
    // The open stretch is a pause.
    bool paused() const {
        return !segments.isEmpty() && !segments.back().endedAt &&
               segments.back().kind == SegmentKind::pause;
    }
    bool operator==(const SessionTimeline &) const = default;
};

struct Product {
    QString id;
    QString name;
    double price = 0.0;
    std::optional<QString> category;
    qint64 sortOrder = 0;
    std::optional<QString> emoji;
    std::optional<qint64> colorValue;
    bool available = true;
    QDateTime createdAt;
    QDateTime updatedAt;
    bool operator==(const Product &) const = default;
};
struct ProductsCompanion {
    Field<QString> id;
    Field<QString> name;
    Field<double> price;
    Field<std::optional<QString>> category;
    Field<qint64> sortOrder;
    Field<std::optional<QString>> emoji;
    Field<std::optional<qint64>> colorValue;
    Field<bool> available;
    Field<QDateTime> createdAt;
    Field<QDateTime> updatedAt;
};

// nameSnapshot and unitPrice belong to the line itself, so it can still be named and priced when
// productId is null or the product has changed.
struct OrderItem {
    QString id;
    QString sessionId;
    std::optional<QString> productId;
    QString nameSnapshot;
    double unitPrice = 0.0;
    qint64 quantity = 1;
    QDateTime createdAt;
    bool operator==(const OrderItem &) const = default;
};
struct OrderItemsCompanion {
    Field<QString> id;
    Field<QString> sessionId;
    Field<std::optional<QString>> productId;
    Field<QString> nameSnapshot;
    Field<double> unitPrice;
    // The 1 in OrderItem::quantity does not carry over: an insert that leaves this absent gets the
    // column's SQL default.
    Field<qint64> quantity;
    Field<QDateTime> createdAt;
};

struct ActivityLog {
    QString id;
    QDateTime ts;
    LogType type{};
    QString detail;
    std::optional<double> amount;
    // The cashier signed in when it was written: an empty id for the admin, none when nobody
    // was signed in (the floor's own services, a locked counter) or the release that wrote it
    // did not say.
    std::optional<QString> cashierId;
    // A checkout's receipt.
    std::optional<qint64> receiptNo;
    bool operator==(const ActivityLog &) const = default;
};
struct ActivityLogsCompanion {
    Field<QString> id;
    Field<QDateTime> ts;
    Field<LogType> type;
    Field<QString> detail;
    Field<std::optional<double>> amount;
    Field<std::optional<QString>> cashierId;
    Field<std::optional<qint64>> receiptNo;
};

struct Campaign {
    QString id;
    QString name;
    double payAmount = 0.0;
    double bonusAmount = 0.0;
    std::optional<QDateTime> validUntil;
    bool active = true;
    QDateTime createdAt;
    QDateTime updatedAt;
    bool operator==(const Campaign &) const = default;
};
struct CampaignsCompanion {
    Field<QString> id;
    Field<QString> name;
    Field<double> payAmount;
    Field<double> bonusAmount;
    Field<std::optional<QDateTime>> validUntil;
    Field<bool> active;
    Field<QDateTime> createdAt;
    Field<QDateTime> updatedAt;
};

// The three ids may be null, yet the name, pay and bonus amounts are held here, so the purchase
// stays readable without its campaign row and keeps its figures when the campaign is edited.
struct CampaignPurchase {
    QString id;
    std::optional<QString> campaignId;
    std::optional<QString> memberId;
    std::optional<QString> cashierId;
    QString nameSnapshot;
    double payAmount = 0.0;
    double bonusAmount = 0.0;
    PaymentMethod paymentMethod{};
    QDateTime createdAt;
    bool operator==(const CampaignPurchase &) const = default;
};
struct CampaignPurchasesCompanion {
    Field<QString> id;
    Field<std::optional<QString>> campaignId;
    Field<std::optional<QString>> memberId;
    Field<std::optional<QString>> cashierId;
    Field<QString> nameSnapshot;
    Field<double> payAmount;
    Field<double> bonusAmount;
    Field<PaymentMethod> paymentMethod;
    Field<QDateTime> createdAt;
};

// cashierName is stored beside the nullable cashierId, so a shift can still show a name without a
// cashier row.
struct Shift {
    QString id;
    std::optional<QString> cashierId;
    QString cashierName;
    QDateTime openedAt;
    std::optional<QDateTime> closedAt;
    double openingFloat = 0.0;  // cash in the drawer when the shift opened
    // Stored when the shift is closed with a count; none for shifts closed without one.
    std::optional<double> expectedCash;
    std::optional<double> countedCash;
    bool operator==(const Shift &) const = default;
};
struct ShiftsCompanion {
    Field<QString> id;
    Field<std::optional<QString>> cashierId;
    Field<QString> cashierName;
    Field<QDateTime> openedAt;
    Field<std::optional<QDateTime>> closedAt;
    Field<double> openingFloat;
    Field<std::optional<double>> expectedCash;
    Field<std::optional<double>> countedCash;
};

struct WalletTransaction {
    QString id;
    QString memberId;
    WalletTxnKind kind{};
    double amount = 0.0;
    // Null means no balance was stored, which differs from a balance of 0.0; test it before
    // reading.
    std::optional<double> balanceAfter;
    QString description;
    std::optional<QString> cashierId;
    QDateTime createdAt;
    bool operator==(const WalletTransaction &) const = default;
};
struct WalletTransactionsCompanion {
    Field<QString> id;
    Field<QString> memberId;
    Field<WalletTxnKind> kind;
    Field<double> amount;
    Field<std::optional<double>> balanceAfter;
    Field<QString> description;
    Field<std::optional<QString>> cashierId;
    Field<QDateTime> createdAt;
};

// One movement of money into or out of the drawer or the card terminal, written in the
// transaction of the operation that moved it. Wallet money moves none: it was paid before.
struct Payment {
    QString id;
    QDateTime ts;
    PaymentPurpose purpose{};
    Tender method{};
    double amount = 0.0;  // into the drawer or the terminal above zero, out of it below
    std::optional<QString> sessionId;
    std::optional<QString> memberId;
    std::optional<QString> campaignId;
    std::optional<QString> cashierId;
    std::optional<QString> shiftId;
    std::optional<QString> reason;  // cash paid in or out
    bool operator==(const Payment &) const = default;
};
struct PaymentsCompanion {
    Field<QString> id;
    Field<QDateTime> ts;
    Field<PaymentPurpose> purpose;
    Field<Tender> method;
    Field<double> amount;
    Field<std::optional<QString>> sessionId;
    Field<std::optional<QString>> memberId;
    Field<std::optional<QString>> campaignId;
    Field<std::optional<QString>> cashierId;
    Field<std::optional<QString>> shiftId;
    Field<std::optional<QString>> reason;
};
