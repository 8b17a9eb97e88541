/*
 * Builds the template paths of the themed windows in two steps: the theme picks a folder, then a
 * fixed asset name is appended. The forms without an argument first ask runningTheme for the
 * matching activity's season and pass the answer to the form that takes a theme, so both share one
 * folder choice. No path or theme is kept between calls, so a changed season shows in the next
 * path built.
 */
#include "core/NameAlert.h"

#include <string_view>

namespace vr {

// The view points at a string literal, so it stays valid for the whole run. Each folder ends in
// "/", which Join relies on. The folder text is not the enumerator's name: ThanksgivingDay maps to
// "BattlePass_Thanksgiving/".
std::string_view NameAlert::BattlePassFolder(ActivityTheme theme) {
    switch (theme) {
        case ActivityTheme::Halloween:
            return "Prefabs_remote/UI/BattlePass_Halloween/";
        case ActivityTheme::ThanksgivingDay:
            return "Prefabs_remote/UI/BattlePass_Thanksgiving/";
        case ActivityTheme::Christmas:
            return "Prefabs_remote/UI/BattlePass_Christmas/";
        // None, BlackFriday and Max have no battle-pass folder and fall back to the plain one, so
        // the result is never empty.
        default:
            return "Prefabs_remote/UI/BattlePass/";
    }
}

// Black Friday alone has its own folder here; Halloween, for one, gets the plain "WeekendGift/",
// though it does dress the battle pass.
std::string_view NameAlert::WeekendGiftFolder(ActivityTheme theme) {
    return theme == ActivityTheme::BlackFriday ? "Prefabs_remote/UI/WeekendGift_BlackFriday/"
                                               : "Prefabs_remote/UI/WeekendGift/";
}

namespace {

// The merge game has no Christmas or Black Friday dress.
std::string_view MergeFolder(ActivityTheme theme) {
    switch (theme) {
        case ActivityTheme::Halloween:
            return "Prefabs_remote/UI/Merge_Halloween/";
        case ActivityTheme::ThanksgivingDay:
            return "Prefabs_remote/UI/Merge_Thanksgiving/";
        // Christmas lands here with None, so the battle pass can be in Christmas dress while the
        // merge game shows its plain windows.
        default:
            return "Prefabs_remote/UI/Merge/";
    }
}

// Puts no separator between the parts, so the folder must bring its own trailing "/".
std::string Join(std::string_view folder, std::string_view name) {
    std::string path;
    // One allocation at most: the 34 characters of "Prefabs_remote/UI/Merge_Halloween/" and the 9
    // of "MergeView" reserve 43, and both appends fit.
    path.reserve(folder.size() + name.size());
    path.append(folder).append(name);
    return path;
}

// None is the fallback for an activity that gives no answer, and the folder functions turn it into
// the plain folder.
ActivityTheme Running(ModuleType activity) { return NameAlert::runningTheme.Ask(activity, ActivityTheme::None); }
// The key is WeekendSale although the folder and window are called WeekendGift.
ActivityTheme WeekendSaleTheme() { return Running(ModuleType::WeekendSale); }
ActivityTheme BattlePassTheme() { return Running(ModuleType::BattlePass); }
ActivityTheme MergeTheme() { return Running(ModuleType::Merge); }

}  // namespace

// The theme is asked anew on each call, so two calls on either side of a season change can give
// paths from different folders.
std::string NameAlert::Alert_WeekendGift() { return Alert_WeekendGift(WeekendSaleTheme()); }
std::string NameAlert::Alert_BattlePass() { return Alert_BattlePass(BattlePassTheme()); }
std::string NameAlert::Alert_BattlePassGuide() { return Alert_BattlePassGuide(BattlePassTheme()); }
std::string NameAlert::Alert_BattlePassBuy() { return Alert_BattlePassBuy(BattlePassTheme()); }
std::string NameAlert::Alert_BattlePassBuyRewards() { return Alert_BattlePassBuyRewards(BattlePassTheme()); }
std::string NameAlert::Alert_BattlePassBuySuccess() { return Alert_BattlePassBuySuccess(BattlePassTheme()); }
std::string NameAlert::Alert_BattlePassFinished() { return Alert_BattlePassFinished(BattlePassTheme()); }
std::string NameAlert::Alert_MergeView() { return Alert_MergeView(MergeTheme()); }
std::string NameAlert::Alert_MergeWindowView() { return Alert_MergeWindowView(MergeTheme()); }
std::string NameAlert::Alert_MergeHelpView() { return Alert_MergeHelpView(MergeTheme()); }
std::string NameAlert::Alert_MergeStart() { return Alert_MergeStart(MergeTheme()); }
std::string NameAlert::Alert_MergeGuide() { return Alert_MergeGuide(MergeTheme()); }
std::string NameAlert::Alert_MergeEndlessGift() { return Alert_MergeEndlessGift(MergeTheme()); }
std::string NameAlert::Alert_MergeNewItem() { return Alert_MergeNewItem(MergeTheme()); }

std::string NameAlert::Alert_WeekendGift(ActivityTheme theme) {
    return Join(WeekendGiftFolder(theme), "WeekendGiftAlert");
}

std::string NameAlert::Alert_BattlePass(ActivityTheme theme) {
    return Join(BattlePassFolder(theme), "BattlePassAlert");
}
std::string NameAlert::Alert_BattlePassGuide(ActivityTheme theme) {
    return Join(BattlePassFolder(theme), "BattlePassGuideAlert");
}
std::string NameAlert::Alert_BattlePassBuy(ActivityTheme theme) {
    return Join(BattlePassFolder(theme), "BattlePassBuyAlert");
}
std::string NameAlert::Alert_BattlePassBuyRewards(ActivityTheme theme) {
    return Join(BattlePassFolder(theme), "BattlePassBuyRewardsAlert");
}
std::string NameAlert::Alert_BattlePassBuySuccess(ActivityTheme theme) {
    return Join(BattlePassFolder(theme), "BattlePassBuySuccessAlert");
}
std::string NameAlert::Alert_BattlePassFinished(ActivityTheme theme) {
    return Join(BattlePassFolder(theme), "BattlePassFinishedAlert");
}

std::string NameAlert::Alert_MergeView(ActivityTheme theme) { return Join(MergeFolder(theme), "MergeView"); }
std::string NameAlert::Alert_MergeWindowView(ActivityTheme theme) {
    return Join(MergeFolder(theme), "MergeWindowView");
}
// Asset names do not follow from method names: this one ends in "Alert", while Alert_MergeView and
// Alert_MergeNewItem load names without it. Each literal has to match its asset.
std::string NameAlert::Alert_MergeHelpView(ActivityTheme theme) { return Join(MergeFolder(theme), "MergeHelpAlert"); }
std::string NameAlert::Alert_MergeStart(ActivityTheme theme) { return Join(MergeFolder(theme), "MergeStartAlert"); }
std::string NameAlert::Alert_MergeGuide(ActivityTheme theme) { return Join(MergeFolder(theme), "MergeGuideAlert"); }
std::string NameAlert::Alert_MergeEndlessGift(ActivityTheme theme) {
    return Join(MergeFolder(theme), "MergeEndlessGiftAlert");
}
std::string NameAlert::Alert_MergeNewItem(ActivityTheme theme) { return Join(MergeFolder(theme), "MergeNewItem"); }

}  // namespace vr
