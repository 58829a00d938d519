#include "ui/logs/log_presentation.h"

namespace {

using enum LogType;
using T = LogTone;

// In LogType's order, so a type is its own index.
constexpr std::array<LogTypeLook, enumCount<LogType>()> kLooks{{
    {sessionStart, u'\ue1c4', T::success},      // play_circle
    {sessionCheckout, u'\uf17e', T::accent},    // point_of_sale
    {orderAdd, u'\ue854', T::accent},           // add_shopping_cart
    {orderRemove, u'\ue928', T::danger},        // remove_shopping_cart
    {stationCreate, u'\ue05c', T::accent},      // add_to_queue
    {stationUpdate, u'\ue429', T::muted},       // tune
    {stationDelete, u'\ue067', T::danger},      // remove_from_queue
    {memberCreate, u'\ue7fe', T::accent},       // person_add
    {memberUpdate, u'\uf02e', T::muted},        // manage_accounts
    {memberDelete, u'\uef66', T::danger},       // person_remove
    {walletAdjust, u'\ue850', T::warning},      // account_balance_wallet
    {productCreate, u'\uea20', T::accent},      // post_add
    {productUpdate, u'\ue745', T::muted},       // edit_note
    {productDelete, u'\ue872', T::danger},      // delete
    {campaignCreate, u'\ue8f6', T::accent},     // card_giftcard
    {campaignUpdate, u'\ue8f6', T::muted},      // card_giftcard
    {campaignDelete, u'\ue8f6', T::danger},     // card_giftcard
    {campaignPurchase, u'\ue8b1', T::success},  // redeem
    {cashierCreate, u'\ue7fe', T::accent},      // person_add
    {cashierUpdate, u'\uf02e', T::muted},       // manage_accounts
    {cashierDelete, u'\uef66', T::danger},      // person_remove
    {shiftOpen, u'\ue037', T::success},         // play_arrow
    {shiftClose, u'\ue047', T::warning},        // stop
    {settingChange, u'\ue8b8', T::muted},       // settings
    {adminPinSet, u'\ue897', T::accent},        // lock
    {adminPinChange, u'\ueade', T::muted},      // lock_reset
    {adminPinRemove, u'\ue898', T::danger},     // lock_open
    {cashierPinSet, u'\uf042', T::accent},      // password
    {cashierPinChange, u'\uf042', T::muted},    // password
    {backupRestore, u'\ue8ba', T::warning},     // settings_backup_restore
    {cashPaidIn, u'\ue890', T::success},        // input
    {cashPaidOut, u'\uebbe', T::warning},       // output
    {sessionPause, u'\ue034', T::warning},      // pause
    {sessionResume, u'\ue037', T::success},     // play_arrow
    {sessionMove, u'\ue8d4', T::accent},        // swap_horiz
    {sessionExtend, u'\uea5d', T::accent},      // more_time
    {sessionAdjust, u'\ue889', T::warning},     // history
    {clockJump, u'\ue923', T::danger},          // update
}};

// Compares each row's type with its position, so a swapped, doubled or missing row stops the
// build. With one row left out, the last element is value-initialised: its type is 0 while its
// index is 22.
constexpr bool inTypeOrder() {
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
        if (static_cast<std::size_t>(kLooks[i].type) != i) return false;
    }
    // Rows in order are not enough: a type named at the end of LogType without a row here shows up
    // only as a difference between the two sizes.
    return kLooks.size() == EnumNames<LogType>::names.size();
}
static_assert(inTypeOrder(), "one look per entry type, in LogType's order");

constexpr std::array<LogGroupEntry, 7> kGroups{{
    {LogGroup::all, "all", "filterAll"},
    {LogGroup::sessions, "sessions", "logGroupSessions"},
    {LogGroup::orders, "orders", "logGroupOrders"},
    {LogGroup::members, "members", "logGroupMembers"},
    {LogGroup::campaigns, "campaigns", "logGroupCampaigns"},
    {LogGroup::stations, "stations", "logGroupStations"},
    {LogGroup::products, "products", "logGroupProducts"},
}};

}  // namespace

// The type's number is the row, so orderRemove reads row 3. A number past the table makes at()
// throw std::out_of_range.
const LogTypeLook &logTypeLook(LogType type) {
    return kLooks.at(static_cast<std::size_t>(type));
}

QString logToneName(LogTone tone) {
    switch (tone) {
        case LogTone::accent:
            return QStringLiteral("accent");
        case LogTone::success:
            return QStringLiteral("success");
        case LogTone::warning:
            return QStringLiteral("warning");
        case LogTone::danger:
            return QStringLiteral("danger");
        // Muted leaves the switch and shares the last return with values outside the enumerators,
        // so the result is a usable name in both cases.
        case LogTone::muted:
            break;
    }
    return QStringLiteral("muted");
}

const std::array<LogGroupEntry, 7> &logGroups() {
    return kGroups;
}

// The comparison is exact and case-sensitive: "orders" gives LogGroup::orders, "Orders" gives
// nullopt. The caller has to decide what an unknown name means.
std::optional<LogGroup> logGroupNamed(const QString &value) {
    for (const LogGroupEntry &entry : kGroups) {
        if (value == QLatin1String(entry.value)) return entry.group;
    }
    return std::nullopt;
}

bool logGroupHolds(LogGroup group, LogType type) {
    switch (group) {
        case LogGroup::all:
            return true;
        case LogGroup::sessions:
            return type == sessionStart || type == sessionCheckout || type == sessionPause ||
                   type == sessionResume || type == sessionMove || type == sessionExtend ||
                   type == sessionAdjust;
        case LogGroup::orders:
            return type == orderAdd || type == orderRemove;
        case LogGroup::members:
            return type == memberCreate || type == memberUpdate || type == memberDelete ||
                   type == walletAdjust;
        case LogGroup::campaigns:
            return type == campaignCreate || type == campaignUpdate || type == campaignDelete ||
                   type == campaignPurchase;
        case LogGroup::stations:
            return type == stationCreate || type == stationUpdate || type == stationDelete;
        case LogGroup::products:
            return type == productCreate || type == productUpdate || type == productDelete;
    }
    return false;
}
