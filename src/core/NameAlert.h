// The window paths of the themed activities: each running season's theme picks the folder its windows come from.
// Paths are relative to the art root, as the window manager takes them.
#pragma once
#include "core/ModuleTypes.h"

#include <string>

namespace vr {

struct NameAlert {
    static std::string Alert_WeekendGift(ActivityTheme theme);

    static std::string Alert_BattlePass(ActivityTheme theme);
    static std::string Alert_BattlePassGuide(ActivityTheme theme);
    static std::string Alert_BattlePassBuy(ActivityTheme theme);
    static std::string Alert_BattlePassBuyRewards(ActivityTheme theme);
    static std::string Alert_BattlePassBuySuccess(ActivityTheme theme);
    static std::string Alert_BattlePassFinished(ActivityTheme theme);

    static std::string Alert_MergeView(ActivityTheme theme);
    static std::string Alert_MergeWindowView(ActivityTheme theme);
    static std::string Alert_MergeHelpView(ActivityTheme theme);
    static std::string Alert_MergeStart(ActivityTheme theme);
    static std::string Alert_MergeGuide(ActivityTheme theme);
    static std::string Alert_MergeEndlessGift(ActivityTheme theme);
    static std::string Alert_MergeNewItem(ActivityTheme theme);
};

}  // namespace vr
