#pragma once

#include "data/records.h"
#include "data/validation.h"

#include <QFlags>

#include <string_view>
#include <tuple>

// The fourteen tables, each as a bit so that a write can say which tables it touched and a
// live query which tables it reads. app_security, read once at start and never watched, and
// counters, read only by the writes that draw from them, have none.
enum class Table : quint32 {
    stations = 1u << 0,
    members = 1u << 1,
    cashiers = 1u << 2,
    sessions = 1u << 3,
    products = 1u << 4,
    orderItems = 1u << 5,
    activityLogs = 1u << 6,
    campaigns = 1u << 7,
    campaignPurchases = 1u << 8,
    shifts = 1u << 9,
    walletTransactions = 1u << 10,
    payments = 1u << 11,
    sessionSegments = 1u << 12,
    sessionTimeChanges = 1u << 13,
};
Q_DECLARE_FLAGS(Tables, Table)
Q_DECLARE_OPERATORS_FOR_FLAGS(Tables)

// The bit of an SQL table name, or no bit for a name that is not one of ours.
Tables tableBit(std::string_view sqlName);

// Matters to validate() on inserts only: an unset required column throws InvalidValue there, while
// an unset optional one is left out of the INSERT. An update may omit either kind.
enum class ColumnRule { optional, required };

template <class Record, class Companion, class T>
struct ColumnDef {
    using Type = T;
    std::string_view name;
    T Record::*field;
    Field<T> Companion::*part;
    ColumnRule rule = ColumnRule::optional;  // required: not null and no SQL default
    int maxLength = 0;                       // names: checked again before every insert and update
};

template <class Record, class Companion, class T>
constexpr ColumnDef<Record, Companion, T> column(std::string_view name, T Record::*field,
                                                 Field<T> Companion::*part,
                                                 ColumnRule rule = ColumnRule::optional,
                                                 int maxLength = 0) {
    return {name, field, part, rule, maxLength};
}

template <class RecordT, class CompanionT, class... Columns>
struct TableDef {
    using Record = RecordT;
    using Companion = CompanionT;
    std::string_view name;
    Table bit;
    // The order here sets the SELECT list, and readRecord() decodes by position, so hand-written
    // SQL that feeds it must keep the same order, as columnList() does. insert() and updateById()
    // walk the tuple twice, for names and then for values, and must skip the same columns both
    // times.
    std::tuple<Columns...> columns;
};

// Record and Companion are given by the caller and the column types deduced. Nothing here checks
// that the columns belong to that record; a stray one fails to compile only once an sql function
// uses it.
template <class Record, class Companion, class... Columns>
constexpr auto makeTable(std::string_view name, Table bit, Columns... columns) {
    return TableDef<Record, Companion, Columns...>{name, bit, std::make_tuple(columns...)};
}

namespace tables {
constexpr auto req = ColumnRule::required;
constexpr auto opt = ColumnRule::optional;

constexpr auto stations = makeTable<Station, StationsCompanion>(
    "stations", Table::stations,  //
    column("id", &Station::id, &StationsCompanion::id, req),
    column("name", &Station::name, &StationsCompanion::name, req, validation::kStationNameLength),
    column("kind", &Station::kind, &StationsCompanion::kind, req),
    column("hourly_rate", &Station::hourlyRate, &StationsCompanion::hourlyRate),
    column("sort_order", &Station::sortOrder, &StationsCompanion::sortOrder),
    column("color_value", &Station::colorValue, &StationsCompanion::colorValue),
    column("created_at", &Station::createdAt, &StationsCompanion::createdAt, req),
    column("updated_at", &Station::updatedAt, &StationsCompanion::updatedAt, req));

constexpr auto members = makeTable<Member, MembersCompanion>(
    "members", Table::members,  //
    column("id", &Member::id, &MembersCompanion::id, req),
    column("name", &Member::name, &MembersCompanion::name, req, validation::kNameLength),
    column("phone", &Member::phone, &MembersCompanion::phone),
    column("wallet_balance", &Member::walletBalance, &MembersCompanion::walletBalance),
    column("created_at", &Member::createdAt, &MembersCompanion::createdAt, req),
    column("updated_at", &Member::updatedAt, &MembersCompanion::updatedAt, req));

constexpr auto cashiers = makeTable<Cashier, CashiersCompanion>(
    "cashiers", Table::cashiers,  //
    column("id", &Cashier::id, &CashiersCompanion::id, req),
    column("name", &Cashier::name, &CashiersCompanion::name, req, validation::kNameLength),
    column("active", &Cashier::active, &CashiersCompanion::active),
    column("pin", &Cashier::pin, &CashiersCompanion::pin),
    column("is_admin", &Cashier::isAdmin, &CashiersCompanion::isAdmin),
    column("created_at", &Cashier::createdAt, &CashiersCompanion::createdAt, req),
    column("updated_at", &Cashier::updatedAt, &CashiersCompanion::updatedAt, req));

constexpr auto sessions = makeTable<Session, SessionsCompanion>(
    "sessions", Table::sessions,  //
    column("id", &Session::id, &SessionsCompanion::id, req),
    column("station_id", &Session::stationId, &SessionsCompanion::stationId, req),
    column("member_id", &Session::memberId, &SessionsCompanion::memberId),
    column("started_at", &Session::startedAt, &SessionsCompanion::startedAt, req),
    column("ended_at", &Session::endedAt, &SessionsCompanion::endedAt),
    column("hourly_rate_snapshot", &Session::hourlyRateSnapshot,
           &SessionsCompanion::hourlyRateSnapshot, req),
    column("limit_minutes", &Session::limitMinutes, &SessionsCompanion::limitMinutes),
    column("prepaid_amount", &Session::prepaidAmount, &SessionsCompanion::prepaidAmount),
    column("time_cost", &Session::timeCost, &SessionsCompanion::timeCost),
    column("orders_cost", &Session::ordersCost, &SessionsCompanion::ordersCost),
    column("total_cost", &Session::totalCost, &SessionsCompanion::totalCost),
    column("status", &Session::status, &SessionsCompanion::status),
    column("payment_method", &Session::paymentMethod, &SessionsCompanion::paymentMethod),
    column("cashier_id", &Session::cashierId, &SessionsCompanion::cashierId),
    column("created_at", &Session::createdAt, &SessionsCompanion::createdAt, req),
    column("updated_at", &Session::updatedAt, &SessionsCompanion::updatedAt, req),
    column("receipt_no", &Session::receiptNo, &SessionsCompanion::receiptNo));

constexpr auto products = makeTable<Product, ProductsCompanion>(
    "products", Table::products,  //
    column("id", &Product::id, &ProductsCompanion::id, req),
    column("name", &Product::name, &ProductsCompanion::name, req, validation::kNameLength),
    column("price", &Product::price, &ProductsCompanion::price),
    column("category", &Product::category, &ProductsCompanion::category),
    column("sort_order", &Product::sortOrder, &ProductsCompanion::sortOrder),
    column("emoji", &Product::emoji, &ProductsCompanion::emoji),
    column("color_value", &Product::colorValue, &ProductsCompanion::colorValue),
    column("available", &Product::available, &ProductsCompanion::available),
    column("created_at", &Product::createdAt, &ProductsCompanion::createdAt, req),
    column("updated_at", &Product::updatedAt, &ProductsCompanion::updatedAt, req));

// A line carries its own name and price, both required, while product_id may be absent, so it can
// be read and priced without its product.
constexpr auto orderItems = makeTable<OrderItem, OrderItemsCompanion>(
    "order_items", Table::orderItems,  //
    column("id", &OrderItem::id, &OrderItemsCompanion::id, req),
    column("session_id", &OrderItem::sessionId, &OrderItemsCompanion::sessionId, req),
    column("product_id", &OrderItem::productId, &OrderItemsCompanion::productId),
    column("name_snapshot", &OrderItem::nameSnapshot, &OrderItemsCompanion::nameSnapshot, req),
    column("unit_price", &OrderItem::unitPrice, &OrderItemsCompanion::unitPrice, req),
    column("quantity", &OrderItem::quantity, &OrderItemsCompanion::quantity),
    column("created_at", &OrderItem::createdAt, &OrderItemsCompanion::createdAt, req));

constexpr auto activityLogs = makeTable<ActivityLog, ActivityLogsCompanion>(
    "activity_logs", Table::activityLogs,  //
    column("id", &ActivityLog::id, &ActivityLogsCompanion::id, req),
    column("ts", &ActivityLog::ts, &ActivityLogsCompanion::ts, req),
    column("type", &ActivityLog::type, &ActivityLogsCompanion::type, req),
    column("detail", &ActivityLog::detail, &ActivityLogsCompanion::detail, req),
    column("amount", &ActivityLog::amount, &ActivityLogsCompanion::amount),
    column("cashier_id", &ActivityLog::cashierId, &ActivityLogsCompanion::cashierId),
    column("receipt_no", &ActivityLog::receiptNo, &ActivityLogsCompanion::receiptNo));

constexpr auto campaigns = makeTable<Campaign, CampaignsCompanion>(
    "campaigns", Table::campaigns,  //
    column("id", &Campaign::id, &CampaignsCompanion::id, req),
    column("name", &Campaign::name, &CampaignsCompanion::name, req, validation::kNameLength),
    column("pay_amount", &Campaign::payAmount, &CampaignsCompanion::payAmount, req),
    column("bonus_amount", &Campaign::bonusAmount, &CampaignsCompanion::bonusAmount),
    column("valid_until", &Campaign::validUntil, &CampaignsCompanion::validUntil),
    column("active", &Campaign::active, &CampaignsCompanion::active),
    column("created_at", &Campaign::createdAt, &CampaignsCompanion::createdAt, req),
    column("updated_at", &Campaign::updatedAt, &CampaignsCompanion::updatedAt, req));

// Unlike in campaigns, bonus_amount is required here, so a purchase without a bonus must store an
// explicit 0 instead of leaving it unset.
constexpr auto campaignPurchases = makeTable<CampaignPurchase, CampaignPurchasesCompanion>(
    "campaign_purchases", Table::campaignPurchases,  //
    column("id", &CampaignPurchase::id, &CampaignPurchasesCompanion::id, req),
    column("campaign_id", &CampaignPurchase::campaignId, &CampaignPurchasesCompanion::campaignId),
    column("member_id", &CampaignPurchase::memberId, &CampaignPurchasesCompanion::memberId),
    column("cashier_id", &CampaignPurchase::cashierId, &CampaignPurchasesCompanion::cashierId),
    column("name_snapshot", &CampaignPurchase::nameSnapshot,
           &CampaignPurchasesCompanion::nameSnapshot, req),
    column("pay_amount", &CampaignPurchase::payAmount, &CampaignPurchasesCompanion::payAmount, req),
    column("bonus_amount", &CampaignPurchase::bonusAmount, &CampaignPurchasesCompanion::bonusAmount,
           req),
    column("payment_method", &CampaignPurchase::paymentMethod,
           &CampaignPurchasesCompanion::paymentMethod, req),
    column("created_at", &CampaignPurchase::createdAt, &CampaignPurchasesCompanion::createdAt,
           req));

// closed_at, expected_cash and counted_cash are not needed to insert a shift, so a later
// updateById() can fill them in. cashier_name is required yet has no maxLength, so its length is
// not checked.
constexpr auto shifts = makeTable<Shift, ShiftsCompanion>(
    "shifts", Table::shifts,  //
    column("id", &Shift::id, &ShiftsCompanion::id, req),
    column("cashier_id", &Shift::cashierId, &ShiftsCompanion::cashierId),
    column("cashier_name", &Shift::cashierName, &ShiftsCompanion::cashierName, req),
    column("opened_at", &Shift::openedAt, &ShiftsCompanion::openedAt, req),
    column("closed_at", &Shift::closedAt, &ShiftsCompanion::closedAt),
    column("opening_float", &Shift::openingFloat, &ShiftsCompanion::openingFloat, req),
    column("expected_cash", &Shift::expectedCash, &ShiftsCompanion::expectedCash),
    column("counted_cash", &Shift::countedCash, &ShiftsCompanion::countedCash));

constexpr auto walletTransactions = makeTable<WalletTransaction, WalletTransactionsCompanion>(
    "wallet_transactions", Table::walletTransactions,  //
    column("id", &WalletTransaction::id, &WalletTransactionsCompanion::id, req),
    column("member_id", &WalletTransaction::memberId, &WalletTransactionsCompanion::memberId, req),
    column("kind", &WalletTransaction::kind, &WalletTransactionsCompanion::kind, req),
    column("amount", &WalletTransaction::amount, &WalletTransactionsCompanion::amount, req),
    column("balance_after", &WalletTransaction::balanceAfter,
           &WalletTransactionsCompanion::balanceAfter),
    column("description", &WalletTransaction::description,
           &WalletTransactionsCompanion::description),
    column("cashier_id", &WalletTransaction::cashierId, &WalletTransactionsCompanion::cashierId),
    column("created_at", &WalletTransaction::createdAt, &WalletTransactionsCompanion::createdAt,
           req));

constexpr auto payments = makeTable<Payment, PaymentsCompanion>(
    "payments", Table::payments,  //
    column("id", &Payment::id, &PaymentsCompanion::id, req),
    column("ts", &Payment::ts, &PaymentsCompanion::ts, req),
    column("purpose", &Payment::purpose, &PaymentsCompanion::purpose, req),
    column("method", &Payment::method, &PaymentsCompanion::method, req),
    column("amount", &Payment::amount, &PaymentsCompanion::amount, req),
    column("session_id", &Payment::sessionId, &PaymentsCompanion::sessionId),
    column("member_id", &Payment::memberId, &PaymentsCompanion::memberId),
    column("campaign_id", &Payment::campaignId, &PaymentsCompanion::campaignId),
    column("cashier_id", &Payment::cashierId, &PaymentsCompanion::cashierId),
    column("shift_id", &Payment::shiftId, &PaymentsCompanion::shiftId),
    column("reason", &Payment::reason, &PaymentsCompanion::reason));

constexpr auto sessionSegments = makeTable<SessionSegment, SessionSegmentsCompanion>(
    "session_segments", Table::sessionSegments,  //
    column("id", &SessionSegment::id, &SessionSegmentsCompanion::id, req),
    column("session_id", &SessionSegment::sessionId, &SessionSegmentsCompanion::sessionId, req),
    column("station_id", &SessionSegment::stationId, &SessionSegmentsCompanion::stationId),
    column("kind", &SessionSegment::kind, &SessionSegmentsCompanion::kind, req),
    column("hourly_rate", &SessionSegment::hourlyRate, &SessionSegmentsCompanion::hourlyRate, req),
    column("started_at", &SessionSegment::startedAt, &SessionSegmentsCompanion::startedAt, req),
    column("ended_at", &SessionSegment::endedAt, &SessionSegmentsCompanion::endedAt),
    column("position", &SessionSegment::position, &SessionSegmentsCompanion::position));

constexpr auto sessionTimeChanges = makeTable<SessionTimeChange, SessionTimeChangesCompanion>(
    "session_time_changes", Table::sessionTimeChanges,  //
    column("id", &SessionTimeChange::id, &SessionTimeChangesCompanion::id, req),
    column("session_id", &SessionTimeChange::sessionId, &SessionTimeChangesCompanion::sessionId,
           req),
    column("kind", &SessionTimeChange::kind, &SessionTimeChangesCompanion::kind, req),
    column("minutes", &SessionTimeChange::minutes, &SessionTimeChangesCompanion::minutes, req),
    column("hourly_rate", &SessionTimeChange::hourlyRate, &SessionTimeChangesCompanion::hourlyRate,
           req),
    column("reason", &SessionTimeChange::reason, &SessionTimeChangesCompanion::reason),
    column("cashier_id", &SessionTimeChange::cashierId, &SessionTimeChangesCompanion::cashierId),
    column("created_at", &SessionTimeChange::createdAt, &SessionTimeChangesCompanion::createdAt,
           req));
}  // namespace tables
