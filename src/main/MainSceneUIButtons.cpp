// The activity buttons of the main screen: built, refreshed and destroyed as their activities open and close. The
// fixed buttons (spin, sign-in, remove-ads, new-player offer) are only shown or hidden; the others are built from a
// template under their root once their activity is open and its pack is here.
#include "main/MainSceneUI.h"

#include "app/player/PlayerData.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/AssetQueue.h"
#include "core/CDNMgr.h"
#include "core/PathU.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "main/activity/ActivityButton.h"
#include "main/activity/ActivityNode.h"
#include "main/activity/ActivityParts.h"
#include "meta/daily/NewFriendTaskLogic.h"
#include "meta/daily/NewbieSaleData.h"
#include "meta/daily/NewbieSaleLogic.h"
#include "meta/daily/RemoveAdLogic.h"
#include "meta/daily/SignData.h"
#include "meta/daily/SignLogic.h"
#include "meta/daily/SpinData.h"
#include "meta/daily/SpinLogic.h"
#include "meta/daily/WeekendSaleData.h"
#include "meta/daily/WeekendSaleLogic.h"
#include "meta/events/BattlePassConfig.h"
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
#include "services/OpenMgr.h"
#include "services/ads/ADMgr.h"
#include "ui/ShowRef.h"

#include <algorithm>
#include <string>

namespace vr {

namespace {

// How long a red point waits when it is asked for with isStart set; without it the point appears
// at once.
constexpr float kRedPointDelay = 1.2f;
constexpr int32_t kSpinsADay = 6;
// The gauge's total. State 2 is drawn as 10 of 10, state 1 as the win streak out of 10.
constexpr int32_t kSuperColorFull = 10;
// A finished season's gauge: full.
constexpr int32_t kFinishedGauge = 10;
// Stages in a round, the counterpart of kStageCount in MainSceneUIActions.cpp. If the two
// differed, the button's look and the window it opens would disagree about when a round is
// complete.
constexpr int32_t kWaterStages = 7;
constexpr float kWaterGaugeTime = 0.5f;
constexpr float kWaterFinishedLinger = 3600;
// Compared with a rank index that starts at 0: index 9, shown as place 10, still gets a prize, and
// index 10 does not.
constexpr int32_t kCupRankPrizePlaces = 10;
constexpr std::string_view kEndlessEndedText = "1002021";
constexpr std::string_view kWeekendPlate = "Root/Rect";
constexpr std::string_view kWeekendCountdown = "Root/Rect/WeekendBtnText";
constexpr std::string_view kEndlessCountdown = "Root/Rect/EndlessBtnText";
// This template lies outside kActivityButtonFolder, so its path is written out in full instead of
// going through ButtonPath.
constexpr std::string_view kNewFriendTaskPath = "Prefabs_remote/UI/NewFriendTask/NewFriendTaskBtn";

std::string ButtonPath(std::string_view name) {
    return std::string(MainSceneUI::kActivityButtonFolder) + std::string(name);
}

std::string_view BattlePassSkin(ActivityTheme theme) {
    switch (theme) {
        case ActivityTheme::Halloween:
            return "BattlePassHalloweenBtn";
        case ActivityTheme::ThanksgivingDay:
            return "BattlePassThanksgivingBtn";
        case ActivityTheme::Christmas:
            return "BattlePassChristmasBtn";
        default:
            return "BattlePassBtn";
    }
}

// Christmas has no case here, although the battle pass has one, so a Christmas season shows the
// plain merge and endless buttons. A new theme needs a template for both names before it gets a
// case.
std::string_view MergeSkin(ActivityTheme theme, bool endless) {
    switch (theme) {
        case ActivityTheme::Halloween:
            return endless ? "EndlessHalloweenBtn" : "MergeHalloweenBtn";
        case ActivityTheme::ThanksgivingDay:
            return endless ? "EndlessThanksgivingBtn" : "MergeThanksgivingBtn";
        default:
            return endless ? "EndlessBtn" : "MergeBtn";
    }
}

// Null when the template has no node at that path or the node carries no countdown. Callers must
// test the result.
Text_Time* CountdownAt(Node& button, std::string_view path) {
    Node* node = button.Find(path);
    return node ? node->Get<Text_Time>() : nullptr;
}

// Gives null for an empty Ref and for a component that is gone, so callers can test one pointer
// instead of two.
template <typename T>
Node* NodeOf(const Ref<T>& component) {
    T* c = component.Get();
    return c ? &c->GetNode() : nullptr;
}

}  // namespace

// The skin names the activity-jump routine looks for under each root.
std::string_view MainSceneUI::BattlePassSkinName(ActivityTheme theme) { return BattlePassSkin(theme); }
std::string_view MainSceneUI::MergeSkinName(ActivityTheme theme) { return MergeSkin(theme, false); }

// Packs and activities are numbered by different enums. A pack without an entry here maps to None,
// and OnUpdateActiveBtn_OnDownload then refreshes no activity for it, so a new downloadable button
// must be added in both places.
ModuleType MainSceneUI::GetModuleType(HDModuleType hdModule) {
    switch (hdModule) {
        case HDModuleType::NewbieSale:
            return ModuleType::NewbieSale;
        case HDModuleType::WeekendGift:
            return ModuleType::WeekendSale;
        case HDModuleType::NewFriendTask:
            return ModuleType::NewFriendTask;
        case HDModuleType::CupRank:
            return ModuleType::CupRank;
        case HDModuleType::WaterChallenge:
            return ModuleType::WaterChallenge;
        case HDModuleType::SuperColor:
            return ModuleType::SuperColor;
        case HDModuleType::Merge:
            return ModuleType::Merge;
        case HDModuleType::BattlePass:
            return ModuleType::BattlePass;
        default:
            return ModuleType::None;
    }
}

// Builds a button from its template under its root, the window holding the asset; fill runs once it stands.
void MainSceneUI::BuildActivityBtn(Node* root, const std::string& path, bool leftColumn,
                                   const std::function<void(Node&)>& fill) {
    if (!root) return;
    if (!AddressU::IsAssetExist(path)) {
        Log::Info("activity button {} is not among the game's assets", path);
        return;
    }
    // Held as a Ref so that the callback can tell whether the root still exists when the instance
    // arrives.
    Ref<Node> parent(*root);
    AssetUEx::Instantiate(*this, path, root,
                          InstanceCallback(*this, [this, parent, leftColumn, fill](const std::string&, Node* obj) {
                              if (!obj || !parent) return;
                              // The root is shown before the column is measured again, and fill
                              // comes last. That order matters because fill may remove the button
                              // straight away, as UpdateSuperColor_ does when its state is neither
                              // 1 nor 2.
                              parent->SetActive(true);
                              // Only the left column is refreshed here. For right-hand buttons
                              // that is left to RefreshMainRightBtnVisible, which the update
                              // events and countdown ends call after their rebuilds.
                              if (leftColumn) RefreshLeftBtnScroll();
                              fill(*obj);
                          }));
}

void MainSceneUI::DestroyActivityBtn(Node* root, Node* obj, const std::string& path, bool leftColumn) {
    // Without a button the root, the column and the cached asset are all left alone, which makes
    // it harmless to call this before every build.
    if (!obj) return;
    // The root is hidden before the column refresh, so the refresh no longer sees it as a shown
    // entry.
    if (root) root->SetActive(false);
    if (leftColumn) RefreshLeftBtnScroll();
    obj->GetWorld().Destroy(*obj);
    // The path must still be the one the button was built from. Callers with themed buttons
    // therefore destroy the old button before they store the new path.
    UnloadCacheAsset(path);
}

// Takes either one module number, which refreshes that activity alone, or no arguments, which
// refreshes all the buttons. Arguments whose first entry is not an int32_t do neither, and only
// the right column is brought up to date.
void MainSceneUI::OnUpdateActiveBtn_WithoutCheck(const EventArgs& args) {
    if (const int32_t* module = EventArg<int32_t>(args, 0)) {
        switch (static_cast<ModuleType>(*module)) {
            case ModuleType::Sign:
                UpdateSignBtn(false);
                break;
            case ModuleType::WaterChallenge:
                UpdateWaterChanlegeBtn();
                break;
            case ModuleType::Merge:
                UpdateMergeActivity(true);
                break;
            case ModuleType::BattlePass:
                UpdateBattlePassActivity();
                break;
            case ModuleType::NewFriendTask:
                UpdateNewFriendTaskActivity();
                break;
            case ModuleType::CupRank:
                UpdateCupRankActivity();
                break;
            default:
                break;
        }
    } else if (args.empty()) {
        UpdateSpinBtn(true);
        UpdateRemoveAdsBtn();
        UpdateNewbieActivity();
        UpdateWeekendActivity();
        UpdateBattlePassActivity();
        UpdateMergeActivity(true);
        // Builds the button only when there is none, while the call after it rebuilds it in any
        // case. Two instances can be under way at once; BuildSuperColorBtn keeps the later one.
        SetSuperColorBtn();
        UpdateSuperColorActivity();
        UpdateWaterChanlegeBtn();
        UpdateSignBtn(true);
        UpdateNewFriendTaskActivity();
        UpdateCupRankActivity();
    }
    // One refresh at the end covers all the right-hand buttons that changed above.
    RefreshMainRightBtnVisible();
}

// Covers the buttons that depend on advertising or purchases; the spin button is among them
// because its red point depends on whether a rewarded ad is loaded.
void MainSceneUI::OnUpdateActiveBtn_ADStatus() {
    UpdateSpinBtn(false);
    UpdateRemoveAdsBtn();
    UpdateNewbieActivity();
    UpdateWeekendActivity();
    RefreshMainRightBtnVisible();
}

void MainSceneUI::OnUpdateActiveBtn_OnDownload(const EventArgs& args) {
    // The number is an HDModuleType here, whereas OnUpdateActiveBtn_WithoutCheck expects a
    // ModuleType. Both travel as int32_t, so the compiler cannot catch a mix-up between the two
    // events.
    const int32_t* pack = EventArg<int32_t>(args, 0);
    if (!pack) return;
    const int64_t now = TimeU::Now();
    switch (GetModuleType(static_cast<HDModuleType>(*pack))) {
        case ModuleType::WaterChallenge:
            // Each case brings its activity's logic up to date first and reads the open state
            // afterwards, because time may have passed while the pack was loading.
            WaterChallengeLogic::Instance().RefreshLogic(now);
            if (WaterChallengeLogic::Instance().IsModuleOpen()) UpdateWaterChanlegeBtn();
            break;
        case ModuleType::Merge:
            MergeLogic::Instance().RefreshLogic(now);
            // The end second itself still counts as running. A season that ended during the
            // download gets no button from here.
            if (MergeData::Instance().status != 0 && MergeData::Instance().endTime >= now) UpdateMergeActivity(true);
            break;
        case ModuleType::BattlePass:
            BattlePassLogic::Instance().CheckBattlePassActivity();
            if (BattlePassData::Instance().status != 0 && BattlePassData::Instance().endTime >= now)
                UpdateBattlePassActivity();
            break;
        case ModuleType::SuperColor:
            SuperColorLogic::Instance().RefreshLogic(now);
            // SetSuperColorBtn does nothing when a button already stands, so a repeated download
            // event does not rebuild it.
            if (SuperColorData::Instance().status != 0) SetSuperColorBtn();
            break;
        case ModuleType::NewFriendTask:
            NewFriendTaskLogic::Instance().RefreshLogic(now);
            if (NewFriendTaskLogic::Instance().IsModuleOpen()) UpdateNewFriendTaskActivity();
            break;
        case ModuleType::CupRank:
            CupRankLogic::Instance().RefreshLogic(now);
            if (CupRankLogic::Instance().IsModuleOpen()) UpdateCupRankActivity();
            break;
        case ModuleType::NewbieSale:
            // No open test is needed in this case, since UpdateNewbieActivity decides itself
            // between showing and hiding.
            NewbieSaleLogic::Instance().RefreshLogic(now);
            UpdateNewbieActivity();
            break;
        case ModuleType::WeekendSale:
            WeekendSaleLogic::Instance().SetCurWeekendActivity();
            UpdateWeekendActivity();
            break;
        default:
            break;
    }
    RefreshMainRightBtnVisible();
}

// --- Fixed buttons ----------------------------------------------------------------------------------------------

void MainSceneUI::ShowRedPointLater(const Ref<Node>& redPoint, bool isStart) {
    // At start-up the point waits for kRedPointDelay; on later refreshes it shows immediately. The
    // Ref is copied into the delayed call, which outlives the caller's reference.
    if (!isStart) {
        Show(redPoint, true);
        return;
    }
    DelayedCall(kRedPointDelay, [redPoint] { Show(redPoint, true); });
}

void MainSceneUI::UpdateSpinBtn(bool isStart) {
    Node* button = NodeOf(spinBtn);
    if (!button) return;
    if (!SpinLogic::Instance().IsModuleOpen()) {
        button->SetActive(false);
        return;
    }
    const int32_t spins = SpinData::Instance().todayAdSpinCount;
    // With 0 spins used the red point shows whether or not an ad is loaded. With 3 used it shows
    // only if one is, since the next spin needs the ad. With 6 used the code goes on to the
    // countdown.
    if (spins < kSpinsADay) {
        button->SetActive(true);
        RefreshLeftBtnScroll();
        if (spins > 0 && !ADMgr::IsRV_Loaded())
            Show(spinRedPoint, false);
        else
            ShowRedPointLater(spinRedPoint, isStart);
        return;
    }
    // Every spin of the day used: the wheel counts down to the next day's start.
    Show(Ref<Node>(NodeOf(spinBtnTxt)), false);
    Text_Time* countdown = spinCountDownTxt.Get();
    if (!countdown) return;
    countdown->GetNode().SetActive(true);
    // The callback swaps the countdown for the ordinary label again. It goes through a Ref because
    // the screen may be gone by the time the day turns.
    countdown->SetEndTime(TimeUE::getNextRefreshTimeDay(TimeU::Now(), TimeUE::kRefreshOrigin),
                          [self = Ref<MainSceneUI>(*this)] {
                              MainSceneUI* screen = self.Get();
                              if (!screen) return;
                              Show(Ref<Node>(NodeOf(screen->spinBtnTxt)), true);
                              Show(Ref<Node>(NodeOf(screen->spinCountDownTxt)), false);
                          });
}

void MainSceneUI::UpdateSignBtn(bool isStart) {
    Node* button = NodeOf(signBtn);
    if (!button) return;
    if (!SignLogic::Instance().IsModuleOpen()) {
        button->SetActive(false);
        return;
    }
    if (!button->ActiveSelf()) {
        button->SetActive(true);
        RefreshLeftBtnScroll();
        return;
    }
    // The point marks a day on which nothing has been signed yet, and is hidden as soon as the
    // count leaves 0.
    if (SignData::Instance().todaySignCount == 0)
        ShowRedPointLater(signRedPoint, isStart);
    else
        Show(signRedPoint, false);
}

void MainSceneUI::UpdateRemoveAdsBtn() {
    if (Node* button = NodeOf(removeAdsBtn))
        button->SetActive(RemoveAdLogic::Instance().IsModuleOpen() && !PlayerData::Instance().IsRemoveAdBySomeWay());
    // Outside the test above, so the column is laid out again even when the button is missing from
    // the template.
    RefreshRightBtnScroll();
}

void MainSceneUI::UpdateNewbieActivity() {
    Node* button = NodeOf(newbieBtn);
    if (!button) return;
    // The button stands in the window's template, so it is only switched on or off. It needs both
    // its pack and an open offer.
    const bool shown = CDNMgr::IsDownloadFinish(HDModuleType::NewbieSale) && NewbieSaleLogic::Instance().IsModuleOpen();
    button->SetActive(shown);
    // The countdown starts only for a visible button. When it ends, UpdateNewbie1Btn refreshes the
    // offer and comes back here, which hides the button if the offer has closed.
    if (shown)
        if (Text_Time* countdown = newbieBtnTxt.Get())
            countdown->SetEndTime(NewbieSaleData::Instance().endTime, [self = Ref<MainSceneUI>(*this)] {
                if (MainSceneUI* screen = self.Get()) screen->UpdateNewbie1Btn();
            });
    RefreshRightBtnScroll();
}

void MainSceneUI::UpdateNewbie1Btn() {
    // The logic is refreshed first so that the button is judged by the new state, and the data is
    // saved last so that it holds the result.
    NewbieSaleLogic::Instance().RefreshLogic(TimeU::Now());
    UpdateNewbieActivity();
    RefreshMainRightBtnVisible();
    NewbieSaleData::Instance().SaveData();
}

// --- Weekend offer ----------------------------------------------------------------------------------------------

void MainSceneUI::UpdateWeekendActivity() {
    // Returns before the removal, so a button that already stands is not touched while the pack is
    // missing.
    if (!CDNMgr::IsDownloadFinish(HDModuleType::WeekendGift)) return;
    // Must come before weekendBtnResPath is written below: the removal unloads the asset under the
    // old path, which may belong to another theme.
    DestoryWeekendBtn();
    if (WeekendSaleLogic::Instance().weekendType == 0) return;
    weekendBtnResPath = ButtonPath(
        WeekendSaleData::Instance().Theme == ActivityTheme::BlackFriday ? "WeekendBlackFridayBtn" : "WeekendBtn");
    BuildActivityBtn(weekendBtnRoot.Get(), weekendBtnResPath, false, [this](Node& obj) {
        weekendBtn = Ref<ButtonEx>(obj.Get<ButtonEx>());
        if (ButtonEx* button = weekendBtn.Get())
            button->AddListener(OwnedCallback<>(*this, [this] { OnWeekendButton(); }));
        // The offer runs as long as its online switch allows and has no end of its own to count down to: its
        // plate would read zero, so it shows only while an end lies ahead.
        const int64_t end = WeekendSaleData::Instance().endTime;
        if (Node* plate = obj.Find(kWeekendPlate)) plate->SetActive(end > TimeU::Now());
        // The end of the offer leads through UpdateWeekendBtn back into UpdateWeekendActivity,
        // which removes this button and builds a new one only if a weekend type is still set.
        if (Text_Time* countdown = CountdownAt(obj, kWeekendCountdown); countdown && end > TimeU::Now())
            countdown->SetEndTime(end, [self = Ref<MainSceneUI>(*this)] {
                if (MainSceneUI* screen = self.Get()) screen->UpdateWeekendBtn();
            });
    });
}

void MainSceneUI::UpdateWeekendBtn() {
    // Checked before the rebuild, because UpdateWeekendActivity reads the weekend type to decide
    // whether a button is due.
    WeekendSaleLogic::Instance().CheckWeekendActivity(ModuleType::None);
    UpdateWeekendActivity();
    RefreshMainRightBtnVisible();
    WeekendSaleData::Instance().SaveData();
}

void MainSceneUI::DestoryWeekendBtn() {
    DestroyActivityBtn(weekendBtnRoot.Get(), NodeOf(weekendBtn), weekendBtnResPath, false);
    // Cleared so that NodeOf returns null from here on and a second removal has no effect.
    weekendBtn = {};
}

// --- Battle pass ------------------------------------------------------------------------------------------------

void MainSceneUI::UpdateBattlePassActivity() {
    if (!CDNMgr::IsDownloadFinish(HDModuleType::BattlePass)) return;
    // Runs while battlePassBtnResPath still names the old skin, which is the one to unload.
    DestoryBattlePassBtn();
    BattlePassLogic& pass = BattlePassLogic::Instance();
    // An ended season that has not been settled keeps a button even when no season is open,
    // because OnBattlePassButton is where the player collects what is left. Both places use the
    // same sign test on preBattlePassLv.
    const bool finished = BattlePassData::Instance().preBattlePassLv >= 0;
    if (!finished && !pass.IsModuleOpen()) return;
    battlePassBtnResPath = ButtonPath(BattlePassSkin(BattlePassData::Instance().Theme));
    BuildActivityBtn(battlePassBtnRoot.Get(), battlePassBtnResPath, false, [this, finished](Node& obj) {
        battlePassBtn = Ref<ActivityNode>(obj.Get<ActivityNode>());
        if (auto* button = obj.Get<ButtonEx>())
            button->AddListener(OwnedCallback<>(*this, [this] { OnBattlePassButton(); }));
        ActivityNode* face = battlePassBtn.Get();
        if (!face) return;
        if (finished) {
            // A finished season gets a full gauge, 10 of 10, and the end look, with no countdown
            // and no red count.
            face->SetProgress(kFinishedGauge, kFinishedGauge, 0, false, {});
            face->SetEnd();
            return;
        }
        const BattlePassData& data = BattlePassData::Instance();
        face->SetEndLessTime(data.endTime, [self = Ref<MainSceneUI>(*this)] {
            if (MainSceneUI* screen = self.Get()) screen->UpdateBattlePassBtn();
        });
        // The values of before the level: the jump brings them up to date.
        const BattlePassLogic& logic = BattlePassLogic::Instance();
        // Suppose the last level raised the pass from level 3 with 20 points to level 4 with 5.
        // While levelBpNum is at least 1, the button is built with 3 and 20, and the jump moves it
        // on. With levelBpNum at 0 the current 4 and 5 are drawn.
        const bool fed = logic.levelBpNum >= 1;
        const int32_t level = fed ? logic.lastBattlePassLv : data.BattlePassLv;
        const int32_t points = fed ? logic.lastBattlePassNum : data.BattlePassNum;
        SetBattlePassGauge(*face, level, points);
        // Counted for the level that is drawn, so the red number and the gauge agree until the
        // jump.
        face->ShowRedCount(BattlePassLogic::Instance().GetBattlePassUnClaimRewardsCount(level));
    });
}

// Below the last normal level the gauge runs to that level's own goal. At the last normal level
// points repeat in rounds: with bpLastTargetNum 50, 120 points show as 20 of 50. Beyond it the
// gauge is full. A level outside the reward table leaves the gauge unchanged.
void MainSceneUI::SetBattlePassGauge(ActivityNode& face, int32_t level, int32_t points) {
    const BattlePassConfig& config = BattlePassConfig::Instance();
    const int32_t last = config.bpLastTargetNum;
    // The test for last > 0 protects the remainder below from a division by zero.
    if (level == config.bpNormalMaxLevel && last > 0) {
        face.SetProgress(points % last, last, 0, false, {});
    } else if (level > config.bpNormalMaxLevel) {
        face.SetProgress(last, last, 0, false, {});
    } else if (level >= 0 && level < static_cast<int32_t>(config.battlePassRewards.size())) {
        face.SetProgress(points, config.battlePassRewards[static_cast<size_t>(level)].GoalNumber, 0, false, {});
    }
}

void MainSceneUI::UpdateBattlePassBtn() {
    // Tells OnBattlePassButton to check the season again at the next press.
    isBpCdEnd = true;
    UpdateBattlePassActivity();
    RefreshMainRightBtnVisible();
}

void MainSceneUI::DestoryBattlePassBtn() {
    DestroyActivityBtn(battlePassBtnRoot.Get(), NodeOf(battlePassBtn), battlePassBtnResPath, false);
    battlePassBtn = {};
}

// --- Merge and the endless gifts ----------------------------------------------------------------------------------

void MainSceneUI::UpdateMergeActivity(bool isStart) {
    // As with the other packs, a missing download returns before anything is removed.
    if (!CDNMgr::IsDownloadFinish(HDModuleType::Merge)) return;
    // Removes the merge button and the endless button together, while both stored paths still name
    // the skins in use.
    DestoryMergeBtn();
    if (!MergeLogic::Instance().IsModuleOpen()) return;
    const ActivityTheme theme = MergeData::Instance().Theme;
    mergeBtnResPath = ButtonPath(MergeSkin(theme, false));
    endlessBtnResPath = ButtonPath(MergeSkin(theme, true));
    BuildActivityBtn(mergeBtnRoot.Get(), mergeBtnResPath, true, [this, isStart](Node& obj) {
        // Two quick builds leave one button.
        if (Node* older = NodeOf(mergeBtn); older && older != &obj) older->GetWorld().Destroy(*older);
        mergeBtn = Ref<ActivityNode>(obj.Get<ActivityNode>());
        if (auto* button = obj.Get<ButtonEx>())
            button->AddListener(OwnedCallback<>(*this, [this] { OnMergeButton(); }));
        ActivityNode* face = mergeBtn.Get();
        if (!face) return;
        face->SetEndLessTime(MergeData::Instance().endTime, [self = Ref<MainSceneUI>(*this)] {
            if (MainSceneUI* screen = self.Get()) screen->UpdateMergeBtn();
        });
        // The red point has three outcomes: none, delayed at start, or immediate. The callers in
        // this file all pass isStart as true, so their red point takes the delayed way.
        if (!MergeLogic::Instance().CheckMergeRedPoint(true)) {
            face->HideRed();
        } else if (isStart) {
            // Holds the button and not the screen: if this button is replaced during the delay,
            // the call finds its Ref empty and does nothing.
            DelayedCall(kRedPointDelay, [node = Ref<ActivityNode>(*face)] {
                if (ActivityNode* shown = node.Get()) shown->ShowRed();
            });
        } else {
            face->ShowRed();
        }
    });
    BuildActivityBtn(endlessBtnRoot.Get(), endlessBtnResPath, false, [this](Node& obj) {
        // The same rule as for the merge button: when two builds overlap, the later arrival
        // removes the earlier one before taking its place.
        if (Node* older = NodeOf(endlessBtn); older && older != &obj) older->GetWorld().Destroy(*older);
        endlessBtn = Ref<ButtonEx>(obj.Get<ButtonEx>());
        if (ButtonEx* button = endlessBtn.Get())
            button->AddListener(OwnedCallback<>(*this, [this] { OnMergeEndlessButton(); }));
        Text_Time* countdown = CountdownAt(obj, kEndlessCountdown);
        if (!countdown) return;
        const int64_t end = MergeData::Instance().endTime;
        // This countdown has no callback. The merge button counts to the same end time, and its
        // callback rebuilds both buttons. If the end has already passed when the button is built,
        // a fixed text takes the countdown's place.
        if (TimeU::Now() < end)
            countdown->SetEndTime(end);
        else if (Label* label = countdown->GetNode().Get<Label>())
            label->SetText(TextU::GetText(kEndlessEndedText));
    });
}

void MainSceneUI::UpdateMergeBtn() {
    UpdateMergeActivity(true);
    RefreshMainRightBtnVisible();
    // Saved after the rebuild, so the stored season data includes whatever the refresh has
    // changed.
    MergeData::Instance().SaveData();
}

// The two buttons share one season but stand in different columns: only the merge button's removal
// refreshes the left column, and the right one is refreshed by the callers.
void MainSceneUI::DestoryMergeBtn() {
    DestroyActivityBtn(mergeBtnRoot.Get(), NodeOf(mergeBtn), mergeBtnResPath, true);
    mergeBtn = {};
    DestroyActivityBtn(endlessBtnRoot.Get(), NodeOf(endlessBtn), endlessBtnResPath, false);
    endlessBtn = {};
}

// --- Super colour ---------------------------------------------------------------------------------------------

void MainSceneUI::SetSuperColorBtn() {
    // The first condition makes this a build-once call: an existing button is left as it is, gauge
    // included. UpdateSuperColorActivity is the one that replaces it.
    if (superColorBtn || !CDNMgr::IsDownloadFinish(HDModuleType::SuperColor) ||
        !SuperColorLogic::Instance().IsModuleOpen())
        return;
    // Refreshed before the build, because the new button reads its state from the same data as
    // soon as it stands.
    SuperColorLogic::Instance().RefreshLogic(TimeU::Now());
    UpdateSuperColorActivity();
    RefreshMainRightBtnVisible();
}

void MainSceneUI::UpdateSuperColorActivity() {
    if (!CDNMgr::IsDownloadFinish(HDModuleType::SuperColor)) return;
    DestorySuperColorBtn();
    // Tested after the removal, so a closed activity ends up without a button.
    if (!SuperColorLogic::Instance().IsModuleOpen()) return;
    BuildSuperColorBtn();
}

// Start-up asks for the button more than once before the first one has come: each arrival replaces the last.
void MainSceneUI::BuildSuperColorBtn() {
    BuildActivityBtn(superColorBtnRoot.Get(), ButtonPath("SuperColorBtn"), false, [this](Node& obj) {
        if (Node* older = NodeOf(superColorBtn); older && older != &obj) older->GetWorld().Destroy(*older);
        superColorBtn = Ref<ActivityNode>(obj.Get<ActivityNode>());
        if (auto* button = obj.Get<ButtonEx>())
            button->AddListener(OwnedCallback<>(*this, [this] { OnSuperColorButton(); }));
        // Comes after superColorBtn is set, since the gauge is drawn through that member and the
        // button may be removed again through it.
        UpdateSuperColor_();
    });
}

// Draws the state from before the last level, so that the jump has something to add to. With an
// earlier state of 1 and an earlier count of 4, the gauge starts at 4 of 10 even if the streak is
// now 5. An earlier state of 0 has nothing to show, so the current state is drawn instead.
void MainSceneUI::UpdateSuperColor_() {
    ActivityNode* face = superColorBtn.Get();
    if (!face) return;
    const int32_t state = SuperColorData::Instance().SuperColorState;
    const int32_t before = SuperColorLogic::Instance().lastSuperColorState;
    if (state != 1 && state != 2) {
        DestorySuperColorBtn();
        return;
    }
    // Stays at -1 when the earlier state is none of 0, 1 and 2, and the gauge is then left as the
    // template has it.
    int32_t value = -1;
    if (before == 0) value = state == 2 ? kSuperColorFull : SuperColorData::Instance().SuperColorWinStreakCount;
    if (before == 1) value = SuperColorLogic::Instance().lastSuperColorNum;
    if (before == 2) value = kSuperColorFull;
    if (value >= 0) face->SetProgress(value, kSuperColorFull, 0, false, {});
}

void MainSceneUI::DestorySuperColorBtn() {
    DestroyActivityBtn(superColorBtnRoot.Get(), NodeOf(superColorBtn), ButtonPath("SuperColorBtn"), false);
    superColorBtn = {};
}

// Gives a world position: the button's own marker node if there is one, else the root, else the
// origin. A result of zero can therefore also mean that there was nothing to aim at.
glm::vec2 MainSceneUI::GetSuperColorPos() {
    Node* at = nullptr;
    if (Node* button = NodeOf(superColorBtn)) at = button->FindDeep("superP");
    if (!at) at = superColorBtnRoot.Get();
    return at ? glm::vec2(at->WorldPosition()) : glm::vec2(0);
}

float MainSceneUI::GetSuperColorScale() {
    ScrollView* right = rightBtnScroll.Get();
    // Only x is read, so the column is taken to be scaled evenly. Without a column the scale is 1.
    return right ? right->GetNode().LocalScale().x : 1.0f;
}

void MainSceneUI::SetSuperInactive() {
    // Runs the gauge down to 0 with a duration of 1.5, where the other super colour calls pass 0.
    if (ActivityNode* face = superColorBtn.Get()) face->SetProgress(0, kSuperColorFull, 1.5f, false, [] {});
}

// --- Water challenge --------------------------------------------------------------------------------------------

void MainSceneUI::UpdateWaterChanlegeBtn() {
    if (!OpenMgr::IsWaterChallengeOpen() || !CDNMgr::IsDownloadFinish(HDModuleType::WaterChallenge)) return;
    // A round won today leaves no button for the rest of the day. The old button is removed first
    // in that case too.
    const bool wonToday = WaterChallegeData::Instance().isTodayHadSucess;
    DestoryWaterChallengeBtn();
    if (wonToday || !WaterChallengeLogic::Instance().IsModuleOpen()) return;
    BuildActivityBtn(waterChallengeBtnRoot.Get(), ButtonPath("WaterChallengeBtn"), true, [this](Node& obj) {
        waterChallengeBtn = Ref<ButtonEx>(obj.Get<ButtonEx>());
        if (ButtonEx* button = waterChallengeBtn.Get())
            button->AddListener(OwnedCallback<>(*this, [this] { OnWaterChanlengeButton(); }));
        waterChallengeMessageNode = Ref<MessageNode>(obj.Get<MessageNode>());
        waterChallengeReferenceNode = Ref<ReferenceNode>(obj.Get<ReferenceNode>());
        // Needs both members assigned above, because ShowWaterLook reaches the texts and pictures
        // through them.
        UpdateWaterChallengeBtn_();
        Node* spineRoot = obj.FindDeep("EntranceSpineRoot");
        AssetUEx::Instantiate(*this, PathU::GetWaterChallengePrefebPath("WaterChallengeEntranceEffect", true),
                              spineRoot, {});
    });
}

void MainSceneUI::ShowWaterLook(WaterLook look) {
    // The two parts are independent: without a message node the pictures are still switched, and
    // without a reference node the text still is.
    MessageNode* message = waterChallengeMessageNode.Get();
    ReferenceNode* refs = waterChallengeReferenceNode.Get();
    if (message) {
        // Running and cooling have a time to count down to; the other looks show a fixed message.
        if (look == WaterLook::Running || look == WaterLook::Cooling)
            message->SetTimeText();
        else
            message->SetMsgText();
    }
    if (!refs) return;
    const bool joinable = look == WaterLook::Joinable;
    // Entries 2 and 3 are shown together for a round to join, entry 1 for a waiting prize, and
    // entry 0 for the remaining looks: running, finished and cooling. Everything else is switched
    // off in the same pass, so no earlier look has to be undone first.
    for (int32_t i = 0; i < static_cast<int32_t>(refs->referObjs.size()); ++i) {
        const bool shown = joinable ? (i == 2 || i == 3) : look == WaterLook::RewardReady ? i == 1 : i == 0;
        refs->SetShow(i, shown);
    }
}

void MainSceneUI::UpdateWaterChallengeBtn_() {
    const WaterChallegeData& water = WaterChallegeData::Instance();
    const int64_t now = TimeU::Now();
    Ref<MainSceneUI> self(*this);
    if (water.status == 1 && water.currentStageId < kWaterStages) {
        if (now >= water.roundEndTime) OnWaterChallengeEnd();
        ShowWaterLook(WaterLook::Running);
        if (MessageNode* message = waterChallengeMessageNode.Get())
            message->SetEndTime_AllowOverTime(water.roundEndTime, [self] {
                if (MainSceneUI* screen = self.Get()) screen->OnWaterChallengeEnd();
            });
        // At stage 3 the gauge moves to 3 of 7. It is searched among the button's children,
        // because no member holds it.
        if (Node* button = NodeOf(waterChallengeBtn))
            if (auto* gauge = button->GetInChildren<ProcessNode>(true))
                gauge->SetProgress(water.currentStageId, kWaterStages, kWaterGaugeTime, false, {});
        return;
    }
    // Reached with all stages cleared. A prize still to be taken comes before the finished look,
    // and with neither flag set the look stays as it was.
    if (water.status == 1) {
        if (water.isHadRewardToPick)
            ShowWaterLook(WaterLook::RewardReady);
        else if (water.isHadPickReward)
            SetWaterChallengeFinish();
        return;
    }
    if (now >= water.roundEndTime) OnWaterChallengeEnd();
    // The cool-down hands over two callbacks, one for its end and one for its updates. Each checks
    // through the Ref that the screen still exists.
    if (water.IsInGameCoolingStatus()) {
        ShowWaterLook(WaterLook::Cooling);
        if (MessageNode* message = waterChallengeMessageNode.Get())
            message->SetEndTime_AllowOverTime(
                water.gameCoolOverTime,
                [self] {
                    if (MainSceneUI* screen = self.Get()) screen->OnWaterChallengeCDEnd();
                },
                [self] {
                    if (MainSceneUI* screen = self.Get()) screen->OnWaterChallengeCDUpdate();
                });
        return;
    }
    ShowWaterLook(WaterLook::Joinable);
}

void MainSceneUI::OnWaterChallengeEnd() {
    // The data is closed first and the look follows it.
    WaterChallegeData::Instance().FailAndEndThisRound();
    SetWaterChallengeFinish();
}

void MainSceneUI::SetWaterChallengeFinish() {
    ShowWaterLook(WaterLook::Finished);
    // The finished look stays for this delay before the button goes. If the button has been
    // removed earlier, the call finds nothing to destroy.
    DelayedCall(kWaterFinishedLinger, [this] { DestoryWaterChallengeBtn(); });
}

void MainSceneUI::OnWaterChallengeCDEnd() {
    // If a round was joined before the cool-down ran out, its look must not be replaced by the
    // invitation to join.
    if (WaterChallegeData::Instance().status == 0) ShowWaterLook(WaterLook::Joinable);
}

void MainSceneUI::OnWaterChallengeCDUpdate() {
    if (WaterChallegeData::Instance().roundEndTime < TimeU::Now()) OnWaterChallengeEnd();
}

void MainSceneUI::DestoryWaterChallengeBtn() {
    DestroyActivityBtn(waterChallengeBtnRoot.Get(), NodeOf(waterChallengeBtn), ButtonPath("WaterChallengeBtn"), true);
    waterChallengeBtn = {};
    // Both nodes belong to the button just destroyed, so they are cleared along with it.
    waterChallengeMessageNode = {};
    waterChallengeReferenceNode = {};
}

// --- New-player tasks -------------------------------------------------------------------------------------------

void MainSceneUI::UpdateNewFriendTaskActivity() {
    // Unlike most of the built buttons, this one has no pack test, so the old button goes first in
    // every case and a closed activity leaves none.
    DestoryNewFriendTaskBtn();
    if (!NewFriendTaskLogic::Instance().IsModuleOpen()) return;
    BuildActivityBtn(newFriendTaskBtnRoot.Get(), std::string(kNewFriendTaskPath), true, [this](Node& obj) {
        newFriendTaskBtn = Ref<ButtonEx>(obj.Get<ButtonEx>());
        if (ButtonEx* button = newFriendTaskBtn.Get())
            button->AddListener(OwnedCallback<>(*this, [this] { OnNewFriendTaskButton(); }));
        Node* faceNode = obj.Find("Root/ActivityBtn");
        ActivityNode* face = faceNode ? faceNode->Get<ActivityNode>() : nullptr;
        if (!face) return;
        const NewFriendTaskLogic& logic = NewFriendTaskLogic::Instance();
        const NewFriendTaskConfig& config = NewFriendTaskConfig::Instance();
        const auto& tasks = config.normalTaskConfigDic;
        const int32_t n = static_cast<int32_t>(tasks.Size());
        const int32_t level = PlayerData::Instance().MaxUnlockLevelId();
        // Levels unlocked since the gauge was last shown: with lastLevelId 14 and level 15, one is
        // still to be played as a jump.
        const int32_t won = level - logic.lastLevelId;
        // After exactly one won level the red number is that of the level before, so it matches
        // the gauge until the jump. For any other difference the current level counts.
        face->ShowRedCount(NewFriendTaskLogic::Instance().GetCanClaimRewardCount(won == 1 ? logic.lastLevelId : level));
        int32_t t = logic.curTaskId;
        // Without a valid task there is no span to draw; the entry keeps its red count and the
        // template's gauge.
        if (t < 1 || n < 1) return;
        // Task t is the one of id t: the first not yet reached. Once all are (t is then one past the last), the gauge
        // stays on the last one, whose span runs from the task before it, full: at the big reward's level with no
        // level won since the gauge was last shown it would otherwise span nothing.
        t = std::min(t, n);
        // An id without a task gives 0, the same start that the first task has.
        auto target = [&config](int32_t id) {
            const NewFriendOneTaskConfig* task = config.GetTaskConfig(id);
            return task ? NewFriendTaskLogic::GetTargetLevel(*task) : 0;
        };
        const int32_t goal = target(t);
        const int32_t prev = t > 1 ? target(t - 1) : 0;
        // The entry's plate names the tasks also while won levels jump in, and after: the jump's refresh moves only
        // the gauge, and a plate left empty until the next rebuild read as a missing label.
        face->SetMsg(TextU::GetText("2104020"));
        // Nothing new was won, so the gauge shows the present position. With the last goal at 10,
        // the next at 20 and level 14, that is 4 of 10.
        if (won < 1) {
            face->SetProgress(level - prev, goal - prev, 0, false, {});
        } else if (level == prev) {
            // The win has just reached the previous task's goal, so the gauge still shows that
            // task. With goals 10 and 20, level 20 and one level won, it starts at 9 of 10, and
            // the jump can fill it. Measured against the new task the start would be -1.
            const int32_t prev2 = t > 2 ? target(t - 2) : 0;
            face->SetProgress(level - won - prev2, level - prev2, 0, false, {});
        } else {
            // The gain lies inside the current task and is held back for the jump: with a start of
            // 10, a goal of 20, level 14 and two levels won, the gauge begins at 2 of 10.
            face->SetProgress(level - won - prev, goal - prev, 0, false, {});
        }
    });
}

void MainSceneUI::DestoryNewFriendTaskBtn() {
    DestroyActivityBtn(newFriendTaskBtnRoot.Get(), NodeOf(newFriendTaskBtn), std::string(kNewFriendTaskPath), true);
    newFriendTaskBtn = {};
}

// --- Cup rank ---------------------------------------------------------------------------------------------------

void MainSceneUI::UpdateCupRankActivity() {
    DestoryCupRankBtn();
    CupRankLogic& logic = CupRankLogic::Instance();
    // An event that is only announced gets a button as well. OnCupRankButton opens the start
    // window in its preview form for it.
    if (!logic.IsModuleOpen() && !logic.IsNeedShowPreviewBtn()) return;
    BuildActivityBtn(CupRankBtnRoot.Get(), ButtonPath("CupRankBtn"), true, [this](Node& obj) {
        cupRankBtn = Ref<ActivityButton>(obj.Get<ActivityButton>());
        ActivityButton* slot = cupRankBtn.Get();
        if (!slot) return;
        slot->AddClickListener([self = Ref<MainSceneUI>(*this)] {
            if (MainSceneUI* screen = self.Get()) screen->OnCupRankButton();
        });
        // The face is filled from Init's callback and not here, because InitCupRankBtn needs the
        // slot's activityNode.
        slot->Init(ModuleType::CupRank, ActivityTheme::None, [self = Ref<MainSceneUI>(*this)] {
            if (MainSceneUI* screen = self.Get()) screen->InitCupRankBtn();
        });
    });
}

void MainSceneUI::InitCupRankBtn() {
    ActivityButton* slot = cupRankBtn.Get();
    ActivityNode* face = slot ? slot->activityNode.Get() : nullptr;
    if (!face) return;
    CupRankLogic& logic = CupRankLogic::Instance();
    const CupRankData& cup = CupRankData::Instance();
    const int32_t added = logic.cupAddNum;
    if (cup.status == CupRankStatus::Joined || cup.status == CupRankStatus::WaitPick) {
        // Ranks the player as before the last gain: with 12 cups of which 3 are new, the place is
        // worked out for 9 cups and the earlier time. This changes the shared rank data, so the
        // prize test below has to refresh it again.
        if (added > 0) logic.RefreshRankInfo(cup.cupNum - added, cup.lastGetCupTime);
        // When all the cups are new, the player had none before, so no earlier place exists and
        // the text stays empty. Otherwise the index, which starts at 0, is shown plus one.
        face->SetMsg(added == cup.cupNum ? std::string() : std::to_string(logic.GetSelfRankIndex() + 1));
    }
    if (cup.status == CupRankStatus::WaitJoin || cup.status == CupRankStatus::Joined)
        face->SetEndLessTime(cup.roundEndTime, [self = Ref<MainSceneUI>(*this)] {
            MainSceneUI* screen = self.Get();
            // The status is read when the countdown ends, not when it was set. Someone who has
            // joined meanwhile keeps the button, and only an event still waiting to be joined
            // loses it.
            if (screen && CupRankData::Instance().status == CupRankStatus::WaitJoin) screen->DestoryCupRankBtn();
        });
    if (cup.status == CupRankStatus::WaitPick) {
        // Ranks with the full count again, undoing the reduced one from above, since the prize
        // depends on the final place.
        logic.RefreshRankInfo(cup.cupNum, cup.getCupTime);
        // Index 9 opens the prize look; index 10 and beyond get the plain end look.
        if (logic.GetSelfRankIndex() < kCupRankPrizePlaces)
            face->SetOpen(false, true);
        else
            face->SetEnd();
    }
}

void MainSceneUI::DestoryCupRankBtn() {
    DestroyActivityBtn(CupRankBtnRoot.Get(), NodeOf(cupRankBtn), ButtonPath("CupRankBtn"), true);
    cupRankBtn = {};
}

}  // namespace vr
