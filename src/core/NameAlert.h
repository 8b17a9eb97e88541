// The window paths of the themed activities: each running season's theme picks the folder its windows come from.
// Paths are relative to the art root, as the window manager takes them.
#pragma once
#include "core/Answer.h"
#include "core/ModuleTypes.h"

#include <string>
#include <string_view>

namespace vr {

// Each window has two forms: for the theme of the activity's running season, and for a given theme.
struct NameAlert {
    static std::string Alert_WeekendGift();
    static std::string Alert_BattlePass();
    static std::string Alert_BattlePassGuide();
    static std::string Alert_BattlePassBuy();
    static std::string Alert_BattlePassBuyRewards();
    static std::string Alert_BattlePassBuySuccess();
    static std::string Alert_BattlePassFinished();
    static std::string Alert_MergeView();
    static std::string Alert_MergeWindowView();
    static std::string Alert_MergeHelpView();
    static std::string Alert_MergeStart();
    static std::string Alert_MergeGuide();
    static std::string Alert_MergeEndlessGift();
    static std::string Alert_MergeNewItem();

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

    // The folders a theme's battle-pass and weekend-sale templates come from, for the templates of other windows that
    // a theme dresses too.
    static std::string_view BattlePassFolder(ActivityTheme theme);
    static std::string_view WeekendGiftFolder(ActivityTheme theme);

    // The theme of an activity's running season, as its saved record holds it; each activity answers for itself
    // (the weekend sale, the battle pass and the merge game), and one that does not runs unthemed.
    static inline constinit AnswerBy<ModuleType, ActivityTheme()> runningTheme{};
};

}  // namespace vr
