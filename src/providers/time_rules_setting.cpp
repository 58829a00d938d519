#include "providers/time_rules_setting.h"

#include "providers/settings.h"

TimeRules timeRulesOf(const TextSetting &overtime, const BoolSetting &cashiersAdjust) {
    return TimeRules{.overtime = overtime.value() == kBillExtra ? OvertimeRule::billExtra
                                                                : OvertimeRule::bookedOnly,
                     .cashiersMayAdjust = cashiersAdjust.value()};
}

void followTimeRules(AppRepository &repository, TextSetting &overtime,
                     BoolSetting &cashiersAdjust) {
    const auto apply = [&repository, &overtime, &cashiersAdjust] {
        repository.setTimeRules(timeRulesOf(overtime, cashiersAdjust));
    };
    apply();
    QObject::connect(&overtime, &TextSetting::valueChanged, &repository, apply);
    QObject::connect(&cashiersAdjust, &BoolSetting::valueChanged, &repository, apply);
}
