#include "l10n/log_type_label.h"

#include "l10n/app_localizations.h"

const char *logTypeLabelKey(LogType type) {
    switch (type) {
        case LogType::sessionStart:
            return "logSessionStart";
        case LogType::sessionCheckout:
            return "logSessionCheckout";
        case LogType::orderAdd:
            return "logOrderAdd";
        case LogType::orderRemove:
            return "logOrderRemove";
        case LogType::stationCreate:
            return "logStationCreate";
        case LogType::stationUpdate:
            return "logStationUpdate";
        case LogType::stationDelete:
            return "logStationDelete";
        case LogType::memberCreate:
            return "logMemberCreate";
        case LogType::memberUpdate:
            return "logMemberUpdate";
        case LogType::memberDelete:
            return "logMemberDelete";
        case LogType::walletAdjust:
            return "logWalletAdjust";
        case LogType::productCreate:
            return "logProductCreate";
        case LogType::productUpdate:
            return "logProductUpdate";
        case LogType::productDelete:
            return "logProductDelete";
        case LogType::campaignCreate:
            return "logCampaignCreate";
        case LogType::campaignUpdate:
            return "logCampaignUpdate";
        case LogType::campaignDelete:
            return "logCampaignDelete";
        case LogType::campaignPurchase:
            return "logCampaignPurchase";
        case LogType::cashierCreate:
            return "logCashierCreate";
        case LogType::cashierUpdate:
            return "logCashierUpdate";
        case LogType::cashierDelete:
            return "logCashierDelete";
        case LogType::shiftOpen:
            return "logShiftOpen";
        case LogType::shiftClose:
            return "logShiftClose";
        case LogType::settingChange:
            return "logSettingChange";
        case LogType::adminPinSet:
            return "logAdminPinSet";
        case LogType::adminPinChange:
            return "logAdminPinChange";
        case LogType::adminPinRemove:
            return "logAdminPinRemove";
        case LogType::cashierPinSet:
            return "logCashierPinSet";
        case LogType::cashierPinChange:
            return "logCashierPinChange";
        case LogType::backupRestore:
            return "logBackupRestore";
        case LogType::cashPaidIn:
            return "logCashPaidIn";
        case LogType::cashPaidOut:
            return "logCashPaidOut";
        case LogType::sessionPause:
            return "logSessionPause";
        case LogType::sessionResume:
            return "logSessionResume";
        case LogType::sessionMove:
            return "logSessionMove";
        case LogType::sessionExtend:
            return "logSessionExtend";
        case LogType::sessionAdjust:
            return "logSessionAdjust";
        case LogType::clockJump:
            return "logClockJump";
    }
    return "";
}

QString logTypeLabel(const AppLocalizations &l10n, LogType type) {
    // A key without a translation comes back from text() as the label itself, for example
    // "logShiftOpen".
    return l10n.text(logTypeLabelKey(type));
}
