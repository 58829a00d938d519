#pragma once

#include "data/app_repository.h"

#include <QStringView>

class BoolSetting;
class TextSetting;

// The stored name of each "After a booked session's time" choice.
inline constexpr QStringView kBookedOnly = u"booked_only";
inline constexpr QStringView kBillExtra = u"bill_extra";

// The venue's time rules as its settings hold them now. An unknown stored choice reads as the
// default, the booked time only.
TimeRules timeRulesOf(const TextSetting &overtime, const BoolSetting &cashiersAdjust);

// Gives `repository` the rules of the settings now and again after every change of either.
void followTimeRules(AppRepository &repository, TextSetting &overtime, BoolSetting &cashiersAdjust);
