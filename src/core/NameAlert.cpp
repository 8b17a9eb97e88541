#include "core/NameAlert.h"

namespace vr {
namespace {

std::string BattlePassFolder(ActivityTheme theme) {
    switch (theme) {
        case ActivityTheme::Halloween:
            return "Prefabs_remote/UI/BattlePass_Halloween/";
        case ActivityTheme::ThanksgivingDay:
            return "Prefabs_remote/UI/BattlePass_Thanksgiving/";
        case ActivityTheme::Christmas:
            return "Prefabs_remote/UI/BattlePass_Christmas/";
        default:
            return "Prefabs_remote/UI/BattlePass/";
    }
}

// The merge game has no Christmas or Black Friday dress.
std::string MergeFolder(ActivityTheme theme) {
    switch (theme) {
        case ActivityTheme::Halloween:
            return "Prefabs_remote/UI/Merge_Halloween/";
        case ActivityTheme::ThanksgivingDay:
            return "Prefabs_remote/UI/Merge_Thanksgiving/";
        default:
            return "Prefabs_remote/UI/Merge/";
    }
}

}  // namespace

std::string NameAlert::Alert_WeekendGift(ActivityTheme theme) {
    return theme == ActivityTheme::BlackFriday ? "Prefabs_remote/UI/WeekendGift_BlackFriday/WeekendGiftAlert"
                                               : "Prefabs_remote/UI/WeekendGift/WeekendGiftAlert";
}

std::string NameAlert::Alert_BattlePass(ActivityTheme theme) { return BattlePassFolder(theme) + "BattlePassAlert"; }
std::string NameAlert::Alert_BattlePassGuide(ActivityTheme theme) {
    return BattlePassFolder(theme) + "BattlePassGuideAlert";
}
std::string NameAlert::Alert_BattlePassBuy(ActivityTheme theme) {
    return BattlePassFolder(theme) + "BattlePassBuyAlert";
}
std::string NameAlert::Alert_BattlePassBuyRewards(ActivityTheme theme) {
    return BattlePassFolder(theme) + "BattlePassBuyRewardsAlert";
}
std::string NameAlert::Alert_BattlePassBuySuccess(ActivityTheme theme) {
    return BattlePassFolder(theme) + "BattlePassBuySuccessAlert";
}
std::string NameAlert::Alert_BattlePassFinished(ActivityTheme theme) {
    return BattlePassFolder(theme) + "BattlePassFinishedAlert";
}

std::string NameAlert::Alert_MergeView(ActivityTheme theme) { return MergeFolder(theme) + "MergeView"; }
std::string NameAlert::Alert_MergeWindowView(ActivityTheme theme) { return MergeFolder(theme) + "MergeWindowView"; }
std::string NameAlert::Alert_MergeHelpView(ActivityTheme theme) { return MergeFolder(theme) + "MergeHelpAlert"; }
std::string NameAlert::Alert_MergeStart(ActivityTheme theme) { return MergeFolder(theme) + "MergeStartAlert"; }
std::string NameAlert::Alert_MergeGuide(ActivityTheme theme) { return MergeFolder(theme) + "MergeGuideAlert"; }
std::string NameAlert::Alert_MergeEndlessGift(ActivityTheme theme) {
    return MergeFolder(theme) + "MergeEndlessGiftAlert";
}
std::string NameAlert::Alert_MergeNewItem(ActivityTheme theme) { return MergeFolder(theme) + "MergeNewItem"; }

}  // namespace vr
