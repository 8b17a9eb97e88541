/*
 * Shows the winner's share of the pot and flies the coins to the balance. The share is already in
 * the player's coin count by then, so the window only changes what is displayed: OnEnable sets the
 * shown balance back and Receive lets the flying coins bring it up again. Opening pops in the
 * entries and starts PlayCoin beside the counter's entry. A tap on the receive button runs
 * Receive, which ends in EndClose.
 */
#include "meta/events/water/WaterChallengeRewardsAlert.h"

#include "app/AudioMgr.h"
#include "app/GameMgr.h"
#include "app/items/RewardConfig.h"
#include "app/player/PlayerData.h"
#include "app/shell/SceneMgr.h"
#include "app/text/LangMgr.h"
#include "app/text/TextU.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "core/ScreenU.h"
#include "meta/events/WaterChallegeData.h"
#include "meta/events/water/WaterChallengeArt.h"
#include "rewards/SingleReward.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

#include <cmath>
#include <set>

namespace vr {

VR_REGISTER_COMPONENT(WaterChallengeRewardsAlert)

namespace {

struct RewardsWindowState {
    std::function<void()> callback;
};

constexpr int32_t kCoinItemId = 2;
constexpr size_t kCounterEntry = 3;
// These, like kCounterEntry, are positions in aniObjs, so reordering that list changes which
// entries vanish first on receiving and which one the count-up belongs to. Entry 3 is in both.
constexpr size_t kFirstGone[] = {2, 3, 11};
constexpr float kPop = 0.5f;
constexpr float kShrink = 0.15f;
constexpr std::string_view kVictory = "MainScene/Dream_Final_Victory";
constexpr std::string_view kCoinSound = "MainScene/WaterChanllegen_Coin";

void Forced(std::string_view sound) { AudioMgr::PlaySound(sound, 1, false, true); }

bool InLevel() {
    SceneMgr* scenes = SceneMgr::Instance();
    return scenes && scenes->IsInLevelScene();
}

}  // namespace

// Returned by reference, so that an opener can assign a callback and EndClose can take it out. It
// lives in the current CoreState's store and not in the window, so it can be set before the window
// exists.
std::function<void()>& WaterChallengeRewardsAlert::staticCallback() {
    return CoreState::Current().Store<RewardsWindowState>().callback;
}

// The number still in after the last stage, the player included. A negative result means there is
// no count to use: OnEnable stops there, while PlayCoin and Receive wait a frame and ask once
// more.
int32_t WaterChallengeRewardsAlert::Survivors() {
    return WaterChallegeData::Instance().GetWaterChallengeStepWinPlayerCountList(WaterChallegeData::kStageCount);
}

AssetQueuePtr WaterChallengeRewardsAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    const std::vector<Robot>& robots = WaterChallegeData::Instance().robotList;
    std::set<std::string> icons{std::to_string(PlayerData::Instance().HeadIconId())};
    std::set<std::string> borders{std::string(WaterChallengeArt::kPlayerBorder)};
    // Stops at the end of the robot list or after kFaces robots, whichever comes first; the sets
    // drop repeated avatars and frames.
    for (size_t i = 0; i < robots.size() && i < static_cast<size_t>(kFaces); ++i) {
        icons.insert(std::to_string(robots[i].avatar));
        borders.insert(std::to_string(robots[i].avatarFrame));
    }
    for (const std::string& id : icons) AssetUEx_AssetQueue::LoadSprite(queue, WaterChallengeArt::kHeadIconFolder, id);
    for (const std::string& id : borders)
        AssetUEx_AssetQueue::LoadSprite(queue, WaterChallengeArt::kHeadBorderFolder, id);
    return queue;
}

void WaterChallengeRewardsAlert::Start() {
    Super::Start();
    if (Button* receive = receiveBtn.Get()) receive->AddListener(OwnedCallback<>(*this, [this] { OnReceive(); }));
}

void WaterChallengeRewardsAlert::OnEnable() {
    Super::OnEnable();
    Forced(kVictory);
    PlayerData& player = PlayerData::Instance();
    if (!headIcons.empty())
        if (Image* icon = headIcons[0].Get())
            AssetUEx::LoadSprite(*icon, *this, WaterChallengeArt::kHeadIconFolder, std::to_string(player.HeadIconId()));
    if (!headBorders.empty())
        if (Image* frame = headBorders[0].Get())
            AssetUEx::LoadSprite(*frame, *this, WaterChallengeArt::kHeadBorderFolder, WaterChallengeArt::kPlayerBorder);
    const int32_t survivors = Survivors();
    if (survivors < 0) return;
    // The text speaks of the other winners, so the player is taken off: 12 survivors give 11.
    const int32_t others = survivors - 1;
    if (Label* count = rewardsPlayerCountTex.Get()) {
        // Russian has a text of its own for every number but 1; for 1 it uses the same text as the
        // other languages.
        const bool russianPlural = LangMgr::CurrentLangType() == LangType::RU && others != 1;
        count->SetText(TextU::GetFormatText(russianPlural ? "2016025" : "2016043", others));
    }
    const std::vector<Robot>& robots = WaterChallegeData::Instance().robotList;
    // Slot 0 already shows the player, so slot and robot share an index from 1 on, and robots[0]
    // gets no face here.
    for (size_t k = 1; k < headIcons.size() && k < robots.size(); ++k)
        if (Image* icon = headIcons[k].Get())
            AssetUEx::LoadSprite(*icon, *this, WaterChallengeArt::kHeadIconFolder, std::to_string(robots[k].avatar));
    for (size_t k = 1; k < headBorders.size() && k < robots.size(); ++k)
        if (Image* frame = headBorders[k].Get())
            AssetUEx::LoadSprite(*frame, *this, WaterChallengeArt::kHeadBorderFolder,
                                 std::to_string(robots[k].avatarFrame));
    // Has to come before Opening starts, which scales each entry up from this zero.
    for (const Ref<Node>& entry : aniObjs)
        if (Node* n = entry.Get()) n->SetLocalScale(0.0f);
    StartRoutine(Opening());
    SetUIPosition();
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->PreLoadUI(std::string(kFlyCoinPath));
    // The coin prefab is requested now so that it has time to load before Receive instantiates it.
    AssetUEx::LoadAsset(*this, SingleReward::kPrefabPath, {}, AssetKind::Template);
    // Sets the displayed balance to what it was before the share and the last level's coins. With
    // 5000 coins, a share of 80 and 20 from the level it shows 4900, the same number Receive
    // starts its count from.
    GameMgr::currShowCoinCount() =
        player.CoinCount() - WaterChallegeData::ShareOfPot(survivors) - GameMgr::lastLevelHadGetCoinCount();
}

void WaterChallengeRewardsAlert::SetUIPosition() {
    VerticalLayoutGroup* column = layoutGroup.Get();
    if (!column) return;
    const auto h = static_cast<float>(ScreenU::DesignSize_Height());
    if (h >= ScreenU::DesignBestSize.y) {
        column->spacing = 86.5f;
    } else if (h > ScreenU::ShowBannerSizeY) {
        column->spacing = 40;
        column->padding.w = 80;
    } else if (h > 1727 || !WaterChallengeArt::BannerAllowed()) {
        column->spacing = 40;
    } else {
        column->spacing = 20;
        column->padding.w = 100;
    }
    Layout::RebuildNow(column->GetNode());
}

Routine WaterChallengeRewardsAlert::Opening() {
    if (Node* burst = numParticleRoot.Get()) {
        burst->SetActive(false);
        AssetUEx::Instantiate(*this, WaterChallengeArt::kBurstPath, burst, {});
    }
    for (size_t i = 0; i < aniObjs.size(); ++i) {
        co_await Seconds(i < aniDelays.size() ? aniDelays[i] : 0.0f);
        TweenEx::ScaleToU(aniObjs[i].Get(), 1.0f, kPop).SetEase(Ease::OutBack);
        // Started as a routine of its own and not awaited, so the later entries keep popping in
        // while the coins count up.
        if (i == kCounterEntry) StartRoutine(PlayCoin());
    }
    // The mask is lifted a few physics frames after the last entry starts to grow, without waiting
    // for its pop to finish.
    co_await FixedFrames(5);
    if (Node* blocker = mask.Get()) blocker->SetActive(false);
}

Routine WaterChallengeRewardsAlert::PlayCoin() {
    AudioMgr::PreLoadSound(kCoinSound);
    int32_t survivors = Survivors();
    if (survivors < 0) {
        co_await NextFrame();
        survivors = Survivors();
    }
    const int32_t share = WaterChallegeData::ShareOfPot(survivors);
    auto showShare = [this](int32_t value) {
        if (Label* count = rewardsCoinCountTex.Get()) count->SetText(std::to_string(value));
    };
    showShare(share);
    co_await Seconds(0.2);
    Forced(kCoinSound);
    if (kCounterEntry < aniObjs.size())
        if (Node* counter = aniObjs[kCounterEntry].Get())
            if (Tweens* tweens = TweenMakeU::Engine()) {
                Sequence beat = tweens->MakeSequence();
                // The half second matches the DelayedCall below, so the counter's beat and the
                // burst begin together; the three scalings then take 0.3 s in all.
                beat.AppendInterval(0.5f);
                beat.Append(tweens->Scale(counter, 1.1f, 0.1f).SetEase(Ease::OutSine));
                beat.Append(tweens->Scale(counter, 0.9f, 0.11666667f).SetEase(Ease::InOutSine));
                beat.Append(tweens->Scale(counter, 1.0f, 0.083333336f).SetEase(Ease::OutSine));
                beat.SetTarget(*counter);
            }
    DelayedCall(0.5f, [this] {
        if (Node* burst = numParticleRoot.Get()) burst->SetActive(true);
    });
    // The clock starts with one frame's time already on it, so the first number shown is usually
    // above 0.
    float t = GetNode().GetWorld().Clock().deltaTime;
    co_await NextFrame();
    // The count runs on a slightly longer clock than its divisor, so it ends a touch past the share before settling.
    while (t < 0.666f) {
        showShare(static_cast<int32_t>(std::floor(t * static_cast<float>(share) / 0.66f)));
        t += GetNode().GetWorld().Clock().deltaTime;
        co_await NextFrame();
    }
    co_await NextFrame();
    // Settles on the exact share. With a share of 1000, t = 0.33 shows 500 and t = 0.665 shows
    // 1007, so the loop alone would not end on the right number.
    showShare(share);
}

void WaterChallengeRewardsAlert::OnReceive() {
    // Further taps are ignored, as each would start another Receive and with it another flight of
    // coins.
    if (played) return;
    played = true;
    StartRoutine(Receive());
}

Routine WaterChallengeRewardsAlert::Receive() {
    for (size_t index : kFirstGone)
        if (index < aniObjs.size()) TweenEx::ScaleToU(aniObjs[index].Get(), 0.0f, kShrink).SetEase(Ease::OutSine);
    co_await Seconds(0.1);
    int32_t survivors = Survivors();
    if (survivors < 0) {
        co_await NextFrame();
        survivors = Survivors();
    }
    const int32_t share = WaterChallegeData::ShareOfPot(survivors);
    // Read once and captured, so that the coin bar's type and the event sent at the end agree even
    // if the scene changes during the flight.
    const bool inLevel = InLevel();
    if (Node* from = coinP.Get())
        AssetUEx::Instantiate(
            *this, SingleReward::kPrefabPath, from,
            InstanceCallback(*this, [this, share, inLevel](const std::string&, Node* made) {
                // The instance may be null or lack the component, and then no coins fly. The
                // routine does not wait for this callback, so the window closes all the same.
                SingleReward* coins = made ? made->Get<SingleReward>() : nullptr;
                if (!coins) return;
                made->SetLocalScale(1.0f);
                if (Node* from = coinP.Get()) made->SetWorldPosition(from->WorldPosition());
                made->SetActive(true);
                // Leaves out the last level's coins, as OnEnable does. With 5000 coins, 20 of them
                // from the level, and a share of 80, the count runs from 4900 to 4980.
                const int32_t bank = PlayerData::Instance().CoinCount() - GameMgr::lastLevelHadGetCoinCount();
                coins->StartShowCoinCount = bank - share;
                coins->FinalShowCoinCount = bank;
                coins->SetData(RewardConfig(kCoinItemId, share), SingleRewardType::Normal,
                               OwnedCallback<>(*coins,
                                               [share, inLevel] {
                                                   if (inLevel)
                                                       ObserverMgr::Notify_WithArray("TempCoinFlyHit", share);
                                                   else
                                                       ObserverMgr::Notify_WithArray("TempCoinFlyEnd");
                                               }),
                               0, true,
                               inLevel ? ShowCoinBarType::ShowCoinBarType_None : ShowCoinBarType::ShowCoinBarType_Show);
            }));
    // A fixed time for the flight; the close does not depend on the coins' own end callback.
    co_await Seconds(3.0);
    for (const Ref<Node>& entry : aniObjs) TweenEx::ScaleToU(entry.Get(), 0.0f, kShrink).SetEase(Ease::OutSine);
    // As long as the shrinking takes, so the entries are gone before the window closes.
    co_await Seconds(kShrink);
    EndClose();
}

void WaterChallengeRewardsAlert::EndClose() {
    // The slot is emptied before the call, so the callback runs once and may itself store a new
    // one. When there is one, neither the close nor the main scene's pop-up check below is run
    // from here.
    if (std::function<void()> pending = std::exchange(staticCallback(), {})) {
        pending();
        return;
    }
    OnCloseBtn();
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
}

}  // namespace vr
