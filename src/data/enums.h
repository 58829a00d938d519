#pragma once

#include <QString>

#include <array>
#include <string_view>

// Enumerations stored in the database by name. The names are part of the file format:
// never rename a value, only append.

enum class StationKind { playstation, xbox, nintendo, billiards, other };
enum class SessionStatus { active, closed };
enum class PaymentMethod { cash, card, wallet };
enum class WalletTxnKind { topup, deduct, campaign, sessionCharge, prepaid };
enum class LogType {
    sessionStart,
    sessionCheckout,
    orderAdd,
    orderRemove,
    stationCreate,
    stationUpdate,
    stationDelete,
    memberCreate,
    memberUpdate,
    memberDelete,
    walletAdjust,
    productCreate,
    productUpdate,
    productDelete,
    campaignCreate,
    campaignUpdate,
    campaignDelete,
    campaignPurchase,
    cashierCreate,
    cashierUpdate,
    cashierDelete,
    shiftOpen,
    shiftClose,
    settingChange,
    adminPinSet,
    adminPinChange,
    adminPinRemove,
    cashierPinSet,
    cashierPinChange,
    backupRestore,
    cashPaidIn,
    cashPaidOut,
    sessionPause,
    sessionResume,
    sessionMove,
    sessionExtend,
    sessionAdjust,
    clockJump,
};
// What a movement of money in the payments table was for, and how it came or went.
enum class PaymentPurpose { checkout, prepayment, topUp, package, refund, paidIn, paidOut };
// Only rows rebuilt from older records are of unknown tender.
enum class Tender { cash, card, unknown };
// A stretch of a session: played (billed at its rate) or paused (not billed).
enum class SegmentKind { play, pause };
// A change to a session's time that is no stretch: booked minutes added, or billed minutes
// corrected.
enum class TimeChangeKind { extension, adjustment };

// Has no general definition, so a type without a specialisation fails the StoredEnum check at
// compile time.
template <class E>
struct EnumNames;

template <>
struct EnumNames<StationKind> {
    static constexpr std::string_view type = "StationKind";
    static constexpr std::array<std::string_view, 5> names{"playstation", "xbox", "nintendo",
                                                           "billiards", "other"};
};
template <>
struct EnumNames<SessionStatus> {
    static constexpr std::string_view type = "SessionStatus";
    static constexpr std::array<std::string_view, 2> names{"active", "closed"};
};
template <>
struct EnumNames<PaymentMethod> {
    static constexpr std::string_view type = "PaymentMethod";
    static constexpr std::array<std::string_view, 3> names{"cash", "card", "wallet"};
};
template <>
struct EnumNames<WalletTxnKind> {
    static constexpr std::string_view type = "WalletTxnKind";
    static constexpr std::array<std::string_view, 5> names{"topup", "deduct", "campaign",
                                                           "sessionCharge", "prepaid"};
};
template <>
struct EnumNames<LogType> {
    static constexpr std::string_view type = "LogType";
    static constexpr std::array<std::string_view, 38> names{
        "sessionStart",     "sessionCheckout",  "orderAdd",       "orderRemove",
        "stationCreate",    "stationUpdate",    "stationDelete",  "memberCreate",
        "memberUpdate",     "memberDelete",     "walletAdjust",   "productCreate",
        "productUpdate",    "productDelete",    "campaignCreate", "campaignUpdate",
        "campaignDelete",   "campaignPurchase", "cashierCreate",  "cashierUpdate",
        "cashierDelete",    "shiftOpen",        "shiftClose",     "settingChange",
        "adminPinSet",      "adminPinChange",   "adminPinRemove", "cashierPinSet",
        "cashierPinChange", "backupRestore",    "cashPaidIn",     "cashPaidOut",
        "sessionPause",     "sessionResume",    "sessionMove",    "sessionExtend",
        "sessionAdjust",    "clockJump"};
};
template <>
struct EnumNames<PaymentPurpose> {
    static constexpr std::string_view type = "PaymentPurpose";
    static constexpr std::array<std::string_view, 7> names{
        "checkout", "prepayment", "top-up", "package", "refund", "paid-in", "paid-out"};
};
template <>
struct EnumNames<Tender> {
    static constexpr std::string_view type = "Tender";
    static constexpr std::array<std::string_view, 3> names{"cash", "card", "unknown"};
};

template <>
struct EnumNames<SegmentKind> {
    static constexpr std::string_view type = "SegmentKind";
    static constexpr std::array<std::string_view, 2> names{"play", "pause"};
};
template <>
struct EnumNames<TimeChangeKind> {
    static constexpr std::string_view type = "TimeChangeKind";
    static constexpr std::array<std::string_view, 2> names{"extension", "adjustment"};
};

template <class E>
concept StoredEnum = requires {
    EnumNames<E>::names;
};

template <StoredEnum E>
constexpr std::string_view enumName(E value) {
    // at() throws std::out_of_range for a value beyond the table, such as the integer 5 cast to
    // StationKind.
    return EnumNames<E>::names.at(static_cast<std::size_t>(value));
}

template <StoredEnum E>
QString enumNameString(E value) {
    const auto name = enumName(value);
    // Passes the length because a string_view need not end in a null character; Latin-1 fits since
    // the names are ASCII.
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// Throws UnknownEnumName when `name` is not one of E's stored names.
template <StoredEnum E>
E enumFromName(std::string_view name);

template <StoredEnum E>
constexpr std::size_t enumCount() {
    return EnumNames<E>::names.size();
}
