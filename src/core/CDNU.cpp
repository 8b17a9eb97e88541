/*
 * Builds the remote addresses that download tasks fetch and chooses which server those addresses
 * point at. A module type is turned into a flat list of asset paths, some written out here and
 * some asked from moduleAssets or chapterCoreAssets, while the seasonal variants of a feature
 * share one list builder and differ only in folder. Server choice rests on one flag in the current
 * CoreState: flipping it makes TransformURL rewrite locations from the first base address to the
 * second. OnInstance has to hand that function to the catalogue before a flip can affect the
 * locations the catalogue resolves.
 */
#include "core/CDNU.h"

#include "core/BoardKinds.h"
#include "core/CDNMgr.h"
#include "core/CoreState.h"
#include "core/QMC.h"
#include "engine/assets/RemoteCatalog.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace vr {
namespace {

// False means the first address of the pair is in use, true the second. Which pair that is, dev or
// release, is settled by the build and not kept here.
struct RemotePathState {
    bool togglePath = false;
};

// Returns a reference into the current CoreState, so a write through it is what the next
// togglePath or TransformURL call reads.
RemotePathState& PathState() { return CoreState::Current().Store<RemotePathState>(); }

using List = std::vector<std::string>;

// The folder followed by each name.
List InFolder(std::string_view folder, std::initializer_list<std::string_view> names) {
    // The name is put straight after the folder with no separator added, so a folder has to end in
    // "/".
    List list;
    list.reserve(names.size());
    for (std::string_view name : names) list.push_back(std::string(folder).append(name));
    return list;
}

// Takes the second list by value and moves its strings out, so a list just returned by another
// builder is joined without copying its paths.
void Append(List& to, List from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// Each theme's folder has to hold the same 11 names. A name added here is therefore requested for
// the default theme and for all three holiday themes, 44 paths in total.
List BattlePassList(std::string_view folder) {
    return InFolder(
        folder, {"BattlePassAlert", "BattlePassBgFrame", "BattlePassBoundsAlert", "BattlePassBuyAlert",
                 "BattlePassBuyRewardsAlert", "BattlePassBuySuccessAlert", "BattlePassFinishedAlert",
                 "BattlePassGuideAlert", "CoinStoreCardBattlePass_Offer", "OutOfStep_BattlePass", "BattlePassRole"});
}

// The windows, the item pictures 2 to 11 with the theme's marker picture, and the window pictures of one theme.
List MergeList(std::string_view windows, std::string_view items, std::string_view ui, bool holiday) {
    // The plain theme comes to 8 windows, 10 item pictures, 1 marker and 3 window pictures, 22
    // paths; a holiday theme has "diwen" as well, so 23.
    List list = InFolder(windows, {"MergeCountDownAlert", "MergeEndlessGiftAlert", "MergeView", "MergeNewItem",
                                   "MergeWindowView", "MergeHelpAlert", "MergeStartAlert", "MergeGuideAlert"});
    // The items argument is a bare prefix, so the number completes the file name: a prefix ending
    // in "Merge_remote/" gives "Merge_remote/2" up to "Merge_remote/11".
    for (int i = 2; i <= 11; ++i) list.push_back(std::string(items).append(std::to_string(i)));
    list.push_back(std::string(items).append(holiday ? "oldImg" : "newImg"));
    Append(list, holiday ? InFolder(ui, {"AlertBg", "diwen", "showImg", "tile"})
                         : InFolder(ui, {"AlertBg", "showImg", "tile"}));
    return list;
}

}  // namespace

// Joins a host from the settings with the fixed path for that server. An empty result means the
// server is not configured, and callers must test for it before using the address.
std::string RemotePathU::BaseAddress(CDNBase base) {
    auto join = [](std::string_view setting, std::string_view path) {
        // Trailing slashes are dropped before the path is added, so "host//" and "host" give the
        // same address. A setting of nothing but slashes ends up empty and counts as not set; the
        // path is never returned without a host.
        std::string host = CoreState::Current().Setting(setting);
        while (!host.empty() && host.back() == '/') host.pop_back();
        return host.empty() ? std::string() : host.append(path);
    };
    // One setting decides for both dev addresses: with "cdnDev" set they share its host and differ
    // only in path, and without it each falls back to the release address of the same rank, which
    // keeps first and second paired.
    bool ownDevServer = !CoreState::Current().Setting("cdnDev").empty();
    switch (base) {
        case CDNBase::ReleaseFirst:
            return join("cdnRelease", QMNet::kQMDownloadServerCDN_Release_First);
        case CDNBase::ReleaseSecond:
            return join("cdnReleaseBackup", QMNet::kQMDownloadServerCDN_Release_Second);
        case CDNBase::DevFirst:
            return ownDevServer ? join("cdnDev", QMNet::kQMDownloadServerCDN_Dev_First)
                                : BaseAddress(CDNBase::ReleaseFirst);
        case CDNBase::DevSecond:
            return ownDevServer ? join("cdnDev", QMNet::kQMDownloadServerCDN_Dev_Second)
                                : BaseAddress(CDNBase::ReleaseSecond);
    }
    // Reached only for a value outside the four enumerators; it reads as not configured.
    return {};
}

void RemotePathU::OnInstance() {
    // Without a server or an engine there is no catalogue and nothing is registered. The function
    // itself is handed over, and it reads the flag on every call, so a later TogglePath needs no
    // new registration.
    if (RemoteCatalog* catalog = Catalog()) catalog->AddLocationTransform(&RemotePathU::TransformURL);
}

bool RemotePathU::togglePath() { return PathState().togglePath; }

// Flips between the two servers, so a second call returns to the first. The log shows the value
// after the flip.
void RemotePathU::TogglePath() {
    bool& toggle = PathState().togglePath;
    toggle = !toggle;
    Log::Error("切换CDN地址 备用:{0}", toggle ? "True" : "False");
}

// Returns the location unchanged unless the flag is set, both addresses are configured and the
// location begins with the first one. Addresses on other hosts and local paths therefore pass
// through as they are.
std::string RemotePathU::TransformURL(std::string_view location) {
    if (!togglePath()) return std::string(location);
    constexpr bool dev = VELVETROW_DEV != 0;
    std::string first = BaseAddress(dev ? CDNBase::DevFirst : CDNBase::ReleaseFirst);
    std::string second = BaseAddress(dev ? CDNBase::DevSecond : CDNBase::ReleaseSecond);
    // The empty test must come before the replacement: an empty first address is a prefix of every
    // string and is found at every position, so the loop below would never end.
    if (first.empty() || second.empty() || !location.starts_with(first)) return std::string(location);
    std::string id(location);
    // Replaces every occurrence, not just the leading one. The search resumes after the inserted
    // text, so a second address that contains the first is not replaced again: with a second
    // address of 24 characters, a hit at 0 continues from 24.
    for (size_t at = id.find(first); at != std::string::npos; at = id.find(first, at + second.size()))
        id.replace(at, first.size(), second);
    return id;
}

// Both tests come before Instance, which creates the manager on first use; asking for the
// catalogue with no server or engine thus creates nothing.
RemoteCatalog* RemotePathU::Catalog() {
    if (!CDNMgr::IsRemote() || !CoreState::Current().GetEngine()) return nullptr;
    return CDNMgr::Instance().Catalog();
}

// The order of the list is the order in which a task fetches it, so the default theme comes before
// the holiday ones. A type with variants returns all of them together, whatever the season, and
// its module is one download.
List CDNU::GetModuleAssetPathList(HDModuleType moduleType) {
    List list;
    switch (moduleType) {
        case HDModuleType::NewbieSale:
            return GetModuleAssetPathList_NewBieGift();
        case HDModuleType::WeekendGift:
            list = GetModuleAssetPathList_WeekendGift();
            Append(list, GetModuleAssetPathList_WeekendGift_Friday());
            return list;
        case HDModuleType::UnlockElement:
            return GetModuleAssetPathList_UnlockElement();
        case HDModuleType::NewFriendTask:
            return GetModuleAssetPathList_NewFriendTask();
        case HDModuleType::CupRank:
            return GetModuleAssetPathList_CupRank();
        case HDModuleType::WaterChallenge:
            return GetModuleAssetPathList_WaterChallenge();
        case HDModuleType::SuperColor:
            return GetModuleAssetPathList_SuperColor();
        case HDModuleType::Merge:
            list = GetModuleAssetPathList_Merge();
            Append(list, GetModuleAssetPathList_Merge_Halloween());
            Append(list, GetModuleAssetPathList_Merge_ThanksgivingDay());
            return list;
        case HDModuleType::BattlePass:
            list = GetModuleAssetPathList_BattlePass();
            Append(list, GetModuleAssetPathList_BattlePass_Halloween());
            Append(list, GetModuleAssetPathList_BattlePass_ThanksgivingDay());
            Append(list, GetModuleAssetPathList_BattlePass_Christmas());
            return list;
        default:
            // Types without a case above, None among them, have no paths written here and depend
            // wholly on what moduleAssets answers.
            return moduleAssets.Ask(moduleType, {});
    }
}

List CDNU::GetSceneAssetPathList_Core(int32_t chapterId) { return chapterCoreAssets.Ask({}, chapterId); }

List CDNU::GetSceneAssetPathList_NotCore(int32_t) { return {}; }

List CDNU::GetModuleAssetPathList_NewBieGift() {
    return InFolder("Prefabs_remote/UI/NewbieGift/", {"NewbieGiftAlert", "CoinStoreCardNewbie_Offer"});
}

List CDNU::GetModuleAssetPathList_WeekendGift() {
    // Written out in full because the role prefab sits in a different folder from the two windows,
    // which a single InFolder call cannot express.
    return {"Prefabs_remote/UI/WeekendGift/WeekendGiftAlert", "Prefabs_remote/UI/Weekend/WeekendRole",
            "Prefabs_remote/UI/WeekendGift/CoinStoreCardWeekend_Offer"};
}

List CDNU::GetModuleAssetPathList_WeekendGift_Friday() {
    return {"Prefabs_remote/UI/WeekendGift_BlackFriday/WeekendGiftAlert",
            "Prefabs_remote/UI/Weekend_BlackFriday/WeekendRole",
            "Prefabs_remote/UI/WeekendGift_BlackFriday/CoinStoreCardWeekend_Offer"};
}

List CDNU::GetModuleAssetPathList_SuperColor() {
    return {"Prefabs_remote/UI/SuperColor/SuperColorAlert", "Prefabs_remote/UI/SuperColor/SuperColorInfoAlert",
            "Prefabs_remote/Element/Special/Total/SuperSpecialColor"};
}

List CDNU::GetModuleAssetPathList_UnlockElement() {
    constexpr std::string_view kFolder = "Textures/NotAtlas/UnlockElement_remote/";
    // The new-element pictures of the board kinds, and of the two cell features that are no kind of their own.
    List list = InFolder(kFolder, {"MagicBox", "Portal"});
    // A kind with no picture is skipped; otherwise the bare folder path would enter the list as an
    // address.
    for (const BoardKind& kind : BoardKinds::All())
        if (!kind.unlockPicture.empty()) list.push_back(std::string(kFolder).append(kind.unlockPicture));
    // Sorting makes the order depend on the names alone, so rearranging the board kinds does not
    // change the download order.
    std::sort(list.begin(), list.end());
    return list;
}

// Prefabs come first and then the pictures, 4 and 26, from two different root folders.
List CDNU::GetModuleAssetPathList_NewFriendTask() {
    List list = InFolder("Prefabs_remote/UI/NewFriendTask/",
                         {"NewFriendTask_Trail", "NewFriendTaskAlert", "NewFriendTaskBtn", "NewFriendTaskObj"});
    Append(list,
           InFolder("Textures/NotAtlas_Activity/NewFriendTask_remote/",
                    {"Bg",          "Bottom2_Hard", "Bottom2_Normal", "Bottom2_SuperHard", "CellBg1",    "CellBg2",
                     "CellBg3",     "CoinIcon",     "ColIcon",        "ExchangeIcon",      "Frame",      "HammerIcon",
                     "hardBg",      "LvIcon",       "normalBg",       "OilBoxIcon",        "Progress",   "Progress2",
                     "ProgressBg1", "ProgressBg2",  "ProgressBg3",    "StarIcon",          "StreakIcon", "superHardBg",
                     "TitleBg",     "TopTileBg"}));
    return list;
}

List CDNU::GetModuleAssetPathList_CupRank() {
    List list = InFolder("Prefabs_remote/UI/CupRank/",
                         {"ActivityBtn", "CupRankAlert", "CupRankStartAlert", "CupRankHelpAlert"});
    Append(list, InFolder("Textures/NotAtlas_Activity/CupRankAlert_remote/", {"BigCup",
                                                                              "icr_bottomBg",
                                                                              "lcr_cup",
                                                                              "lcr_cupMask",
                                                                              "lcr_itemBg_Special",
                                                                              "lcr_itemBg2_Special",
                                                                              "lcr_mumBg2",
                                                                              "lcr_noReward",
                                                                              "lcr_numBg",
                                                                              "lcr_rank1",
                                                                              "lcr_rank2",
                                                                              "lcr_rank3",
                                                                              "lcr_RankBg",
                                                                              "lcr_reward2",
                                                                              "lcr_reward4",
                                                                              "lcr_reward5",
                                                                              "lcr_reward6",
                                                                              "lcr_settleBg",
                                                                              "lcr_startBg_Special",
                                                                              "LcrTopImg_Finish",
                                                                              "LcrTopImg_Special"}));
    Append(list, InFolder("Textures/NotAtlas_Activity/CupRankHelpAlert_remote/",
                          {"Info1", "Info2", "Info3", "SideDownLeft", "SideDownRight"}));
    return list;
}

List CDNU::GetModuleAssetPathList_WaterChallenge() {
    List list = InFolder("Prefabs_remote/UI/WaterChallenge/",
                         {"WaterChallengeGuideUI", "WaterChallengeGuideView", "WaterChallengeInfoAlert",
                          "WaterChallengeJoinAnimAlert", "WaterChallengeRewardsAlert"});
    // This module mixes both sources: the five prefabs named here are listed first, followed by
    // whatever moduleAssets answers for the same type.
    Append(list, moduleAssets.Ask(HDModuleType::WaterChallenge, {}));
    return list;
}

List CDNU::GetModuleAssetPathList_Merge() {
    return MergeList("Prefabs_remote/UI/Merge/", "Textures/NotAtlas/Merge_remote/", "Textures/NotAtlas/MergeUI_remote/",
                     false);
}

List CDNU::GetModuleAssetPathList_Merge_Halloween() {
    // The last argument selects the holiday set, which takes "oldImg" as marker in place of
    // "newImg" and adds "diwen"; the folder's contents have to match that choice.
    return MergeList("Prefabs_remote/UI/Merge_Halloween/", "Textures/NotAtlas/Merge_Halloween_remote/",
                     "Textures/NotAtlas/MergeUI_Halloween_remote/", true);
}

List CDNU::GetModuleAssetPathList_Merge_ThanksgivingDay() {
    return MergeList("Prefabs_remote/UI/Merge_Thanksgiving/", "Textures/NotAtlas/Merge_Thanksgiving_remote/",
                     "Textures/NotAtlas/MergeUI_Thanksgiving_remote/", true);
}

List CDNU::GetModuleAssetPathList_BattlePass() { return BattlePassList("Prefabs_remote/UI/BattlePass/"); }
List CDNU::GetModuleAssetPathList_BattlePass_Halloween() {
    return BattlePassList("Prefabs_remote/UI/BattlePass_Halloween/");
}
List CDNU::GetModuleAssetPathList_BattlePass_ThanksgivingDay() {
    return BattlePassList("Prefabs_remote/UI/BattlePass_Thanksgiving/");
}
List CDNU::GetModuleAssetPathList_BattlePass_Christmas() {
    return BattlePassList("Prefabs_remote/UI/BattlePass_Christmas/");
}

}  // namespace vr
