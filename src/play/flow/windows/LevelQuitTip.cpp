/*
 * Builds the warning of what leaving the level would cost. The owner resets it with SetData and
 * calls ShowTip on a press of leave; ShowTip walks the shared order list, keeps the first kinds
 * that CheckNeedShowTip finds at stake, and has FillSlot draw them. activityIdx carries the state
 * between presses: above zero, ShowTip answers false and the owner can go on with leaving. What is
 * at stake is read from the live activity data at the time of the call, so nothing is cached here.
 */
#include "play/flow/windows/LevelQuitTip.h"

#include "app/GameMgr.h"
#include "app/items/RewardU.h"
#include "app/modules/ModuleMgr.h"
#include "app/text/TextU.h"
#include "board/level/LevelConfig.h"
#include "core/AssetQueue.h"
#include "core/CDNMgr.h"
#include "core/StrU.h"
#include "engine/scene/Node.h"
#include "meta/daily/StageRewardLogic.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassLogic.h"
#include "meta/events/CupRankData.h"
#include "meta/events/CupRankLogic.h"
#include "meta/events/WaterChallegeData.h"
#include "meta/events/WaterChallengeLogic.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeLogic.h"
#include "play/SuperColorData.h"
#include "play/SuperColorLogic.h"
#include "play/WinningStreakData.h"
#include "play/WinningStreakLogic.h"
#include "play/flow/LevelRewardConfig.h"
#include "play/flow/LevelSceneMgr.h"

#include <fmt/format.h>

namespace vr {

VR_REGISTER_COMPONENT(LevelQuitTip)

namespace {

constexpr std::string_view kStreakFolder = "NotAtlas_Activity/WinningStreak";
// States in which the three activities have something at stake; CheckNeedShowTip compares the
// stored status with exactly these values.
constexpr int kWaterRunning = 1;
constexpr int kCupJoined = 2;
constexpr int kSuperColorActive = 2;

// Gives null for a slot past the end of the list as well as for an empty reference, so FillSlot
// can skip a part that is not wired.
template <typename T>
T* At(const std::vector<Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

void Show(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// Points the level is worth to an activity: the difficulty's multiplier, doubled in double time. A
// multiplier of 3 gives 6 in double time. With no level loaded the Normal row is used, and with no
// row the base is 1.
int ActivityAmount() {
    const auto& level = LevelSceneMgr::levelConfig();
    const LevelDifficultyType type = level ? level->levelDifficultyType : LevelDifficultyType::Normal;
    auto row = LevelRewardConfig::Instance().GetLevelRewardVo(type);
    int amount = row ? row->Multiply : 1;
    if (ModuleMgr* modules = ModuleMgr::instance(); modules && modules->isDoubleTime) amount *= 2;
    return amount;
}

std::string_view MergeIcon(ActivityTheme theme) {
    switch (theme) {
        case ActivityTheme::Halloween:
            return "Icon_Box";
        case ActivityTheme::ThanksgivingDay:
        case ActivityTheme::Christmas:
            return "Icon_ThanksgivingBox";
        default:
            return "Icon_MedicalKit";
    }
}

std::string_view BattlePassIcon(ActivityTheme theme) {
    switch (theme) {
        case ActivityTheme::Halloween:
            return "Icon_Candy";
        case ActivityTheme::ThanksgivingDay:
            return "Icon_MapleLeaf";
        case ActivityTheme::Christmas:
            return "Icon_Bell";
        default:
            return "Icon_Cake";
    }
}

// These are the themes for which MergeIcon leaves its default icon. TextIdOf picks the merge
// wording by this test, so a new festive theme belongs in both places or the icon and the sentence
// disagree.
bool FestiveMerge() {
    const ActivityTheme theme = MergeData::Instance().Theme;
    return theme == ActivityTheme::Halloween || theme == ActivityTheme::ThanksgivingDay ||
           theme == ActivityTheme::Christmas;
}

}  // namespace

bool LevelQuitTip::CheckNeedShowTip(CheckOrderType kind) {
    switch (kind) {
        case CheckOrderType::WinningStreak:
            // A streak of zero has nothing to lose, so an open module is not enough.
            return WinningStreakLogic::Instance().IsModuleOpen() &&
                   WinningStreakData::Instance().WinningStreakPreCount > 0;
        case CheckOrderType::CollectPlane:
            return StageRewardLogic::Instance().IsModuleOpen() && GameMgr::generatePlaneCountInOneLevel() > 0;
        case CheckOrderType::CollectRed:
            return StageRewardLogic::Instance().IsModuleOpen() && GameMgr::clearRedJewelCountInOneLevel() > 0;
        case CheckOrderType::WaterChallenge: {
            if (!WaterChallengeLogic::Instance().IsModuleOpen()) return false;
            const auto& run = WaterChallegeData::Instance();
            // With seven stages, a running challenge at stage 6 is still at stake and one at stage
            // 7 is not.
            return run.status == kWaterRunning && run.currentStageId < kWaterStages;
        }
        case CheckOrderType::Merge:
            return MergeLogic::Instance().IsModuleOpen();
        case CheckOrderType::BattlePass:
            return BattlePassLogic::Instance().IsModuleOpen();
        case CheckOrderType::SuperColor:
            return SuperColorLogic::Instance().IsModuleOpen() && CDNMgr::IsDownloadFinish(HDModuleType::SuperColor) &&
                   SuperColorData::Instance().SuperColorState == kSuperColorActive;
        case CheckOrderType::CupRank:
            return CupRankLogic::Instance().IsModuleOpen() && CupRankData::Instance().status == kCupJoined;
        case CheckOrderType::None:
            return false;
    }
    return false;
}

// Makes the same selection as ShowTip, in the same order and with the same limit, but touches no
// state, so it can be asked at any time without using up the tip.
std::vector<CheckOrderType> LevelQuitTip::KindsAtStake() {
    std::vector<CheckOrderType> kinds;
    for (CheckOrderType kind : CheckOrderMgr::quitTipCheckOrderList()) {
        if (!CheckNeedShowTip(kind)) continue;
        kinds.push_back(kind);
        if (static_cast<int>(kinds.size()) == kMaxShown) break;
    }
    return kinds;
}

// Text ids of the names put into the sentence. Merge and battle pass change theirs with the
// running theme, as their icons do in FillSlot.
std::string LevelQuitTip::TextIdOf(CheckOrderType kind) {
    switch (kind) {
        case CheckOrderType::WinningStreak:
            return "2017001";
        case CheckOrderType::CollectPlane:
            return "2005011";
        case CheckOrderType::CollectRed:
            return "2005010";
        case CheckOrderType::WaterChallenge:
            return "2016032";
        case CheckOrderType::Merge:
            return FestiveMerge() ? "2018034" : "2018033";
        case CheckOrderType::BattlePass:
            switch (BattlePassData::Instance().Theme) {
                case ActivityTheme::Halloween:
                    return "2012051";
                case ActivityTheme::ThanksgivingDay:
                    return "2012069";
                case ActivityTheme::Christmas:
                    return "2012089";
                default:
                    return "2012050";
            }
        case CheckOrderType::SuperColor:
            return "2021001";
        case CheckOrderType::CupRank:
            return "2020009";
        case CheckOrderType::None:
            break;
    }
    return "";
}

// Hides the panel but leaves activityIdx alone: switching the object off and on does not earn the
// tip a second showing, for that the owner calls SetData.
void LevelQuitTip::OnEnable() {
    Super::OnEnable();
    Show(root.Get(), false);
}

void LevelQuitTip::SetData() {
    activityIdx = 0;
    Show(root.Get(), false);
}

// When nothing is at stake activityIdx stays 0, so a later press checks again. Otherwise the tip
// counts as shown until SetData.
bool LevelQuitTip::ShowTip() {
    if (activityIdx > 0) return false;
    showCount = 0;
    const int amount = ActivityAmount();
    const auto& order = CheckOrderMgr::quitTipCheckOrderList();
    std::vector<CheckOrderType> kept;
    for (size_t i = 0; i < order.size() && showCount < kMaxShown; ++i) {
        if (!CheckNeedShowTip(order[i])) continue;
        // One more than the index, so that a kind at the head of the order does not read as "not
        // shown". With kinds found at indices 1 and 4, activityIdx ends at 5 and showCount at 2.
        activityIdx = static_cast<int>(i) + 1;
        ++showCount;
        kept.push_back(order[i]);
    }
    if (kept.empty()) return false;

    // An earlier showing may have lit other cards or a second slot, so everything goes dark before
    // the kept kinds are drawn.
    Show(streakObj.Get(), false);
    Show(waterChallengeObj.Get(), false);
    Show(cupRankObj.Get(), false);
    for (const auto& slot : rewardObjs) Show(slot.Get(), false);
    for (size_t i = 0; i < kept.size(); ++i) FillSlot(i, kept[i], amount);

    // One or two kinds are left at this point: the empty case has returned and the loop stops at
    // kMaxShown. Raising that limit needs a new sentence here, since three kinds would fall to the
    // one-name form and FillSlot knows a first and a last place.
    std::string sentence =
        kept.size() == 2
            ? TextU::GetFormatText("2001038", {TextU::GetText(TextIdOf(kept[0])), TextU::GetText(TextIdOf(kept[1]))})
            : TextU::GetFormatText("2001014", {TextU::GetText(TextIdOf(kept[0]))});
    if (Label* label = descTxt.Get()) label->SetText(std::move(sentence));
    Show(root.Get(), true);
    return true;
}

// Draws one kind by one of two routes. Streak, water challenge and cup rank have a card of their
// own, which is moved into place and ends the call; the other kinds share the slot's icon, number
// and cross.
void LevelQuitTip::FillSlot(size_t slot, CheckOrderType kind, int activityAmount) {
    // A card takes the slot's place: first among its siblings for the first slot, last for the second.
    auto placeCard = [slot](Node* card) {
        if (!card) return;
        card->SetActive(true);
        if (slot == 0)
            card->SetAsFirstSibling();
        else
            card->SetAsLastSibling();
    };
    switch (kind) {
        case CheckOrderType::WinningStreak:
            placeCard(streakObj.Get());
            if (Image* box = streakBoxImg.Get())
                AssetUEx::LoadSprite(*box, *this, kStreakFolder,
                                     fmt::format("box{}", WinningStreakData::Instance().WinningStreakPreCount));
            return;
        case CheckOrderType::WaterChallenge:
            placeCard(waterChallengeObj.Get());
            if (Label* label = waterChallengeTex.Get())
                label->SetText(fmt::format("{}/{}", WaterChallegeData::Instance().currentStageId, kWaterStages));
            return;
        case CheckOrderType::CupRank:
            placeCard(cupRankObj.Get());
            if (Label* label = cupRankNum.Get()) label->SetText(NumberU::GetHumenReadStr(activityAmount));
            return;
        default:
            break;
    }
    // From here on the kind uses the generic parts at this slot's index.
    Show(At(rewardObjs, slot), true);
    std::string icon;
    int amount = activityAmount;
    bool cross = false;
    switch (kind) {
        case CheckOrderType::CollectPlane:
            icon = "Icon_SpecialPlane";
            // Collected pieces are worth the level's points apiece: 4 planes at an amount of 2
            // show as 8.
            amount = GameMgr::generatePlaneCountInOneLevel() * activityAmount;
            break;
        case CheckOrderType::CollectRed:
            icon = "Icon_Red";
            amount = GameMgr::clearRedJewelCountInOneLevel() * activityAmount;
            break;
        case CheckOrderType::Merge:
            icon = MergeIcon(MergeData::Instance().Theme);
            break;
        case CheckOrderType::BattlePass:
            icon = BattlePassIcon(BattlePassData::Instance().Theme);
            break;
        case CheckOrderType::SuperColor:
            icon = "Icon_SuperColor_Light";
            // This kind shows a mark in place of a number; the label below still gets its text but
            // stays hidden.
            cross = true;
            break;
        default:
            break;
    }
    if (Image* image = At(rewardImgs, slot)) AssetUEx::LoadSprite(*image, *this, RewardU::kIconSheet, icon);
    if (Image* mark = At(rewardXs, slot)) mark->GetNode().SetActive(cross);
    if (Label* label = At(rewardTxts, slot)) {
        label->GetNode().SetActive(!cross);
        label->SetText(NumberU::GetHumenReadStr(amount));
    }
}

}  // namespace vr
