/*
 * Runs the window shown after a won level: title, star and coins, an offer to double the coins for
 * a video, and one activity panel at the bottom. InitData fixes what the window may offer,
 * InitView lays it out around that panel, and ShowSucessFlow sets the difficulty and coins and
 * starts the timed entrance. The buttons go through the numbered states of ShowBtn, which the
 * entrance, a delayed call and the video's callbacks all drive. ContinueBtnCallback leaves for the
 * main scene, by way of the water-challenge window when a run is on.
 */
#include "play/flow/windows/LevelSucessAlert.h"

#include "app/AudioMgr.h"
#include "app/GameMgr.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/shell/SceneMgr.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "meta/daily/NewFriendTaskInfo.h"
#include "meta/daily/NewFriendTaskLogic.h"
#include "meta/events/WaterChallegeData.h"
#include "meta/events/WaterChallengeLogic.h"
#include "meta/events/water/WaterChallendeAlert.h"
#include "play/WinningStreakData.h"
#include "play/WinningStreakLogic.h"
#include "services/ads/ADMgr.h"
#include "services/ads/ADU.h"
#include "ui/DifficultyUIU.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

#include <fmt/format.h>

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(LevelSucessAlert)

namespace {

// The screen height the window is laid out for; taller screens spread it.
constexpr float kDesignH = 1920;

constexpr std::string_view kWinSound = "LevelScene/You_Win";
constexpr std::string_view kWinMusic = "LevelScene/BGM_You_Win";
constexpr std::string_view kCounterSound = "LevelScene/Coin_Counter";
constexpr std::string_view kStreakFolder = "NotAtlas_Activity/WinningStreak";
// The streak panel shows from the level after the one the streak opens at.
constexpr int kStreakAboveLevel = 31;
// The new player's task panel shows from the level after this one.
constexpr int kNewFriendTaskAboveLevel = 4;

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->SetText(text);
}
std::string Plus(int coins) { return fmt::format("+{}", coins); }

// The title's look for a difficulty.
std::string_view TitleClip(LevelDifficultyType d) {
    switch (d) {
        case LevelDifficultyType::Hard:
            return "active_Purple";
        case LevelDifficultyType::SuperHard:
            return "active_Red";
        default:
            return "active_Blue";
    }
}

}  // namespace

// Queues the sprites and the panel template the window will ask for, under the same names that
// ShowWinningStreak and ShowStreakGift build. Without a level config the queue comes back with
// nothing added.
AssetQueuePtr LevelSucessAlert::PreLoad(const std::shared_ptr<LevelConfig>& levelConfig) {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    if (!levelConfig) return queue;
    const WinningStreakData& streak = WinningStreakData::Instance();
    AssetUEx_AssetQueue::LoadSprite(queue, kStreakFolder, DifficultyUIU::GetWSBGName(levelConfig->levelDifficultyType));
    // The box may change from the earlier count to the present one while the window is open, so
    // pictures for both are fetched. A negative count has no picture.
    for (int32_t count : {streak.WinningStreakPreCount, streak.WinningStreakCount}) {
        if (count < 0) continue;
        AssetUEx_AssetQueue::LoadSprite(queue, kStreakFolder, fmt::format("box{}", count));
        AssetUEx_AssetQueue::LoadSprite(queue, kStreakFolder, fmt::format("shadow_{}", count));
    }
    if (NewFriendTaskLogic::Instance().IsModuleOpen())
        AssetUEx_AssetQueue::LoadAsset(queue, std::string(NewFriendTaskInfo::kPath), {}, AssetKind::Template);
    return queue;
}

// Both Start and ShowSucessFlow call this, and whichever comes first does the work. The answers
// then hold for the window's life: a video that finishes loading later does not bring up the
// offer.
void LevelSucessAlert::InitData() {
    if (isInited) return;
    isInited = true;
    isAdLoaded = false;
    isCanShowRvAd = PlayerData::Instance().MaxUnlockLevelId() > kDoubleOfferAboveLevel;
    isShowWinningStreak =
        WinningStreakLogic::Instance().IsModuleOpen() && PlayerData::Instance().MaxUnlockLevelId() > kStreakAboveLevel;
    // The bottom has room for one panel, and the streak goes first. With both modules open, a
    // highest unlocked level of 5 to 31 gives the task panel and 32 or more gives the streak.
    isShowNewFriendTask = !isShowWinningStreak && NewFriendTaskLogic::Instance().IsModuleOpen() &&
                          PlayerData::Instance().MaxUnlockLevelId() > kNewFriendTaskAboveLevel;
    if (isCanShowRvAd) isAdLoaded = ADMgr::IsRV_Loaded();
    isCanShowBanner = ADU::IsMatchAdShowEnv_Banner();
}

void LevelSucessAlert::Start() {
    Super::Start();
    // InitView reads the flags set here. Its panels also read levelDifficultyType, so
    // ShowSucessFlow has to have set the difficulty by then for the panel to match the level.
    InitData();
    InitView();
    for (const Ref<ButtonEx>& button : {continueBtn, continueBtn2})
        if (Node* label = button ? button->GetNode().Find("Label") : nullptr)
            if (auto* text = label->Get<Label>()) text->SetText(TextU::GetText("1002014"));
}

void LevelSucessAlert::InitView() {
    // Seconds between the doubling offer and the small continue button; ShowBtn(4) reads it.
    showContinueTime = 0.4f;
    Show(titleEffectRoot, false);
    Show(starEffectRoot, false);
    Show(continueBtn, false);
    Show(winningStreak, isShowWinningStreak);
    // Zero tells LayoutFor that no panel stands below, and the buttons then take their place from
    // the screen height alone.
    bottomHeight = 0;
    if (isShowWinningStreak) {
        if (isCanShowBanner) ADMgr::HideBanner();
        if (Node* panel = winningStreak.Get()) {
            // The panel spans the screen's width whatever the window's scale.
            auto& box = RectTransform::Of(*panel);
            const Node* root = rootObj.Get();
            const float scale = root ? root->LocalScale().x : 1.0f;
            // The root's scale is divided out beforehand: at a scale of 0.9 a width of 1080
            // becomes 1200, which is drawn as 1080 again. The test keeps a zero scale from
            // dividing.
            if (scale > 0) box.SetSizeDelta({box.SizeDelta().x / scale, box.SizeDelta().y});
            panel->SetLocalScale(1.0f);
            // It stands on the screen's bottom, raised by its holder's offset.
            Node* holder = panel->Parent();
            const float raised =
                holder && holder->Get<RectTransform>() ? RectTransform::Of(*holder).AnchoredPosition().y : 0;
            bottomHeight = raised + box.SizeDelta().y;
        }
        ShowWinningStreak();
    } else if (isShowNewFriendTask) {
        ShowNewFriendTask();
    }
    // Needed with or without a panel, as it also sets the title, the star and the buttons' scale.
    PlaceForBottomPanel();
}

// The buttons stand above the panel at the bottom, with the star and the title spread over the room left.
void LevelSucessAlert::PlaceForBottomPanel() {
    Node* buttons = btnsRect.Get();
    const float buttonsHeight = buttons ? RectTransform::Of(*buttons).SizeDelta().y : 0.0f;
    const Layout at = LayoutFor(static_cast<float>(ScreenU::DesignSize_Height()), buttonsHeight, bottomHeight);
    if (buttons) {
        buttons->SetLocalScale(at.buttonsScale);
        buttons->SetLocalPosition({0, at.buttonsY, 0});
    }
    if (Node* title = titleEffectRoot.Get()) title->SetLocalPosition({0, at.titleY, 0});
    if (Node* box = starBox.Get()) box->SetLocalPosition({0, at.starY, 0});
}

void LevelSucessAlert::ShowNewFriendTask() {
    // The panel is preloaded with the window, so it is made at once and the layout can count its height.
    constexpr float kPanelGap = 30;
    // With no parent to hold the panel, bottomHeight stays 0 and the banner is left as it was.
    Node* parent = newFriendTaskParent.Get();
    if (!parent) return;
    if (isCanShowBanner) ADMgr::HideBanner();
    AssetUEx::Instantiate(
        *this, NewFriendTaskInfo::kPath, parent, InstanceCallback(*this, [this](const std::string&, Node* made) {
            if (!made) return;
            auto& box = RectTransform::Of(*made);
            box.SetAnchoredPosition(bottomOriPos);
            newFriendTaskInfo = made;
            if (auto* strip = made->Get<NewFriendTaskInfo>()) {
                strip->Init(levelDifficultyType);
                strip->ShowLevelSuccess();
            }
            const Node* root = rootObj.Get();
            const float scale = root ? root->LocalScale().x : 1.0f;
            if (scale > 0) box.SetSizeDelta({box.SizeDelta().x / scale, box.SizeDelta().y});
            made->SetLocalScale(1.0f);
            // Its middle stands bottomOriPos from the screen's middle: the buttons clear its top.
            const float screenH = std::max(static_cast<float>(ScreenU::DesignSize_Height()), kDesignH);
            // Turns a position measured from the middle into a height above the bottom edge. On a
            // 1920 screen, a panel 300 high at y -700 gives 960 - 700 + 150 + 30 = 440.
            bottomHeight = screenH / 2 + bottomOriPos.y + box.SizeDelta().y / 2 + kPanelGap;
            // A panel that arrives after the window was laid out moves the buttons up over it.
            PlaceForBottomPanel();
        }));
}

// Works out positions without moving anything, so it can be run again when the bottom panel
// changes. All y values are counted from the screen's middle, upwards.
LevelSucessAlert::Layout LevelSucessAlert::LayoutFor(float h, float buttonsHeight, float bottom) const {
    constexpr float kBestH = 2400;
    constexpr float kGap = 20;
    // The star sits above the middle between title and buttons, higher with the doubling offer's wider row.
    constexpr float kStarLiftAd = 100, kStarLift = 40;
    Layout at;
    // How far the screen lies between the two designed heights: 1920 gives 0, 2160 gives 0.5, and
    // 2400 or more gives 1. Shorter screens are held at 0.
    const float t = std::clamp((h - kDesignH) / (kBestH - kDesignH), 0.0f, 1.0f);
    at.titleY = designTitlePosY + (bestTitlePosY - designTitlePosY) * t;
    at.buttonsScale = 0.9f + 0.1f * t;
    // Puts the lower edge of the scaled buttons kGap above the panel. With h 1920, bottom 440 and
    // buttons 200 high at scale 0.9, y is 440 - 960 + 90 + 20 = -410; their lower edge is at -500
    // and the panel's top at -520.
    if (bottom > 0)
        at.buttonsY = bottom - std::max(h, kDesignH) / 2 + at.buttonsScale * buttonsHeight / 2 + kGap;
    else
        at.buttonsY = designBtnPosY + (bestBtnPosY - designBtnPosY) * t;
    // With the title at 600 and the buttons at -410 the middle is 95, so the star stands at 135,
    // or at 195 with the offer.
    at.starY = (at.titleY + at.buttonsY) / 2 + (isAdLoaded ? kStarLiftAd : kStarLift);
    return at;
}

// Opens on the streak as it was before the level, then plays the change to the present count. The
// bar starts moving at 2 s, the box pops at about 2.43 s and its picture is swapped 0.1 s later,
// just before the bar comes to rest at 2.6 s.
void LevelSucessAlert::ShowWinningStreak() {
    constexpr int32_t kStages = 3;
    constexpr float kBarDelay = 2.0f;
    constexpr float kBarTime = 0.6f;
    constexpr float kChangeDelay = 2.4333333f;
    constexpr float kBoxSettle = 0.25f;
    constexpr float kGiftDelay = 0.1f;
    constexpr float kBoxPop = 1.2f;
    if (Image* bg = winningStreakBg.Get())
        AssetUEx::LoadSprite(*bg, *this, kStreakFolder, DifficultyUIU::GetWSBGName(levelDifficultyType), {});
    const WinningStreakData& streak = WinningStreakData::Instance();
    const int32_t pre = std::max(streak.WinningStreakPreCount, 0);
    const int32_t count = std::max(streak.WinningStreakCount, 0);
    // The bar has three stages, so a longer streak opens with it full; the box picture goes by the
    // uncapped count.
    if (ProgressEx* bar = winningStreakProgress.Get()) bar->SetData(std::min(pre, kStages), kStages);
    if (count >= pre) ShowStreakGift(pre);
    // An unchanged streak has nothing to play: the star effect is set at once, and no delayed call
    // is made.
    if (count == pre) {
        Show(winningStreakStarEff, pre > 0);
        return;
    }
    // The delayed calls may fire after the window has gone, so they hold it by reference and look
    // it up again before touching it.
    Ref<LevelSucessAlert> self(this);
    DelayedCall(kBarDelay, [self, count] {
        if (LevelSucessAlert* window = self.Get())
            if (ProgressEx* bar = window->winningStreakProgress.Get()) bar->SetProgress(count, kBarTime);
    });
    DelayedCall(kChangeDelay, [self, count] {
        LevelSucessAlert* window = self.Get();
        if (!window) return;
        Show(window->winningStreakChangeEff, true);
        if (Node* box = window->winningStreakBox.Get()) {
            box->SetLocalScale(glm::vec3(kBoxPop));
            TweenEx::ScaleToU(box, 1.0f, kBoxSettle);
        }
        // The swap falls inside the box's 0.25 s settle, so the picture changes while the box is
        // still moving.
        window->DelayedCall(kGiftDelay, [self, count] {
            LevelSucessAlert* w = self.Get();
            if (!w) return;
            w->ShowStreakGift(count);
            Show(w->winningStreakStarEff, count >= 1);
            AudioMgr::PlaySound(count >= 1 ? "LevelScene/Winning_Streak_Upgrade" : "LevelScene/Winning_Streak_Demote");
        });
    });
}

void LevelSucessAlert::ShowStreakGift(int32_t count) {
    if (Image* gift = winningStreakGift.Get())
        AssetUEx::LoadSprite(*gift, *this, kStreakFolder, fmt::format("box{}", count), {});
    if (Image* shadow = winningStreakGiftShadow.Get())
        AssetUEx::LoadSprite(*shadow, *this, kStreakFolder, fmt::format("shadow_{}", count), {});
}

// Entry point for a won level. It may run before Start, hence its own call to InitData, whose
// flags are read below.
void LevelSucessAlert::ShowSucessFlow(LevelDifficultyType difficulty, int coins) {
    InitData();
    levelDifficultyType = difficulty;
    rewardCoinNum = coins;
    Show(coinObj, false);
    // Clears all the buttons; they come back when ShowSucess reaches state 4.
    ShowBtn(0);
    // For 50 coins the small continue reads +50 and the video button +100.
    if (isCanShowRvAd && !IsCoinLevel() && isAdLoaded) {
        SetText(coinSmallNum, Plus(coins));
        SetText(coinAdNum, Plus(coins * 2));
    }
    SetText(coinNumTemp, Plus(coins));
    SetText(coinNum, Plus(coins));
    SetText(coinNum2, Plus(coins));
    StartRoutine(ShowSucess());
}

// The entrance, counted from its start: star and win sound at 0.08 s, title at 0.17 s, light at
// 0.23 s, buttons at 1.1 s, the spread and the music at 1.6 s.
Routine LevelSucessAlert::ShowSucess() {
    co_await Seconds(1.0 / 12.0);
    AudioMgr::PlaySound(kWinSound);
    Show(starEffectRoot, true);
    if (Node* star = starEffectRoot.Get())
        if (auto* clips = star->Get<ClipPlayer>()) clips->Play("active");
    co_await Seconds(1.0 / 12.0);
    Show(titleEffectRoot, true);
    if (Node* title = titleEffectRoot.Get())
        if (auto* clips = title->Get<ClipPlayer>()) clips->Play(TitleClip(levelDifficultyType));
    co_await Seconds(1.0 / 15.0);
    Show(particle_Light, true);
    co_await Seconds(0.8666667);
    ShowBtn(4);
    co_await Seconds(0.5);
    Show(starParticle_Spread, true);
    AudioMgr::PlaySound(kWinMusic, 1, true);
}

// Grows the button from 0.4 to full size; the ease overshoots a little before it settles. A
// missing button is passed over.
void LevelSucessAlert::PopIn(ButtonEx* button) {
    if (!button) return;
    Node& node = button->GetNode();
    node.SetActive(true);
    node.SetLocalScale(0.4f);
    TweenEx::ScaleToU(&node, 1.0f, kPopTime).SetEase(Ease::OutBack);
}

// States 0 to 3 are still pictures: nothing, the plain continue, the video offer with the small
// continue, and the second continue with the coins. States 4 and 5 are the animated entrance. The
// lines up here hide whatever the given state does not name, so 4 and 5 start from a cleared row.
void LevelSucessAlert::ShowBtn(int state) {
    Show(continueBtn, state == 1);
    Show(continueAdBtn, state == 2 && !IsCoinLevel());
    Show(continueSmallBtn, state == 2);
    Show(continueBtn2, state == 3);
    Show(coinObj, state == 3);
    Show(continueAdBtn_B, false);
    // With a video ready the offer comes alone and the small continue follows showContinueTime
    // later through state 5; on a coin level, or without a video, the plain continue pops in.
    if (state == 4) {
        if (!IsCoinLevel() && isAdLoaded) {
            PopIn(continueAdBtn.Get());
            if (showContinueTime <= 0) {
                ShowBtn(5);
                return;
            }
            smallBtnLTDescr = DelayedCall(showContinueTime, [self = Ref<LevelSucessAlert>(this)] {
                if (LevelSucessAlert* window = self.Get()) window->ShowBtn(5);
            });
        } else {
            PopIn(continueBtn.Get());
        }
    } else if (state == 5) {
        // The lines above have just hidden the offer for this state, so it is put back without a
        // second pop. The delayed call has done its work by now and its handle is dropped.
        Show(continueAdBtn, true);
        smallBtnLTDescr = {};
        PopIn(continueSmallBtn.Get());
    }
}

void LevelSucessAlert::ContinueAdBtnCallback() {
    // Asked again at the press, because isAdLoaded dates from when the window was set up.
    if (!ADMgr::IsRV_Loaded()) return;
    // The small continue's appearance is given up only once the video shows, so a press with no video leaves it.
    CancelTween(smallBtnLTDescr);
    smallBtnLTDescr = {};
    AudioMgr::StopAllSound();
    DelayedCall(1.0f / 60.0f, [self = Ref<LevelSucessAlert>(this)] {
        LevelSucessAlert* window = self.Get();
        if (!window) return;
        // The two callbacks report different things: the first that the video paid, the second
        // that it has gone. adPaid lets the second know whether the first has already brought the
        // music back.
        if (!ADMgr::ShowRV("Level_SuccesAdDoubleReward", OwnedCallback<>(*window, [window] { window->OnLookAdEnd(); }),
                           OwnedCallback<>(*window, [window] { window->OnAdGone(); }))) {
            // The network would not show the video after all: the offer stands beside the small continue, and the
            // music comes back.
            window->ShowBtn(5);
            AudioMgr::PlaySound(kWinMusic, 1, true);
            return;
        }
        // The doubled coins show once the video pays them (AdCoinNumAni); a video closed early leaves the coins the
        // level gave.
        window->ShowBtn(3);
    });
}

// The music stopped for the video: a video that paid plays it again with its reward, one closed early a moment
// after its close, once no reward can still come.
void LevelSucessAlert::OnAdGone() {
    DelayedCall(ADMgr::kRewardAfterCloseSeconds, [this] {
        if (!adPaid) AudioMgr::PlaySound(kWinMusic, 1, true);
    });
}

// The order matters. adPaid goes up first so that OnAdGone's delayed check does not start the
// music again, and the coins are paid before the test for a destroyed window, so the player gets
// them even if the window has closed. What is paid here is one further share: 50 more for a reward
// of 50.
void LevelSucessAlert::OnLookAdEnd() {
    adPaid = true;
    RewardU::PickReward(2, rewardCoinNum, "LevelSuccess_AdDoubleReward");
    GameMgr::lastLevelHadGetCoinCount() += rewardCoinNum;
    AudioMgr::PlaySound(kWinMusic, 1, true);
    if (IsDestroyed()) return;
    StartRoutine(AdCoinNumAni());
}

// Counts the coins up to double, 50 to 100 for example, while the number swells to 1.3 and the
// icon steps aside and back. The waits add up to kBurstAt, when the coin burst is made.
Routine LevelSucessAlert::AdCoinNumAni() {
    constexpr float kPause = 0.3f;
    constexpr float kCountTime = 2.0f / 3.0f;
    constexpr float kSwell = 0.1f, kSettle = 0.15f;
    constexpr float kIconStep = -40;
    // The burst comes as the count ends.
    constexpr float kBurstAt = 1.0333333f;
    ShowBtn(3);
    SetText(coinNumTemp, Plus(rewardCoinNum * 2));
    co_await Seconds(kPause);
    AudioMgr::PlaySound(kCounterSound);
    if (Label* counter = coinNum2.Get()) {
        Ref<Label> ref = counter;
        // The tween's getter and setter share this running value, and it lives as long as they do.
        // The label is looked up on every step, as it may go before the count ends.
        auto shown = std::make_shared<int>(rewardCoinNum);
        TweenMakeU::MakeValueTween([shown] { return *shown; },
                                   [ref, shown](int value) {
                                       *shown = value;
                                       if (Label* l = ref.Get()) l->SetText(Plus(value));
                                   },
                                   rewardCoinNum * 2, kCountTime)
            .SetTarget(*counter);
        TweenEx::ScaleToU(&counter->GetNode(), 1.3f, kSwell);
    }
    if (Node* icon = coinIcon.Get()) TweenEx::LocalMoveXToU(icon, kIconStep, kSwell);
    co_await Seconds(kSwell);
    if (Label* counter = coinNum2.Get()) TweenEx::ScaleToU(&counter->GetNode(), 1.0f, kSettle);
    if (Node* icon = coinIcon.Get()) TweenEx::LocalMoveXToU(icon, 0.0f, kSettle);
    // The two waits so far are taken off the burst time: 1.033 - 0.3 - 0.1 leaves about 0.63 s.
    co_await Seconds(kBurstAt - kPause - kSwell);
    ShowCoinEffect();
}

// Places the burst where coinNumTemp stands and gives it 0.85 s to live. The delayed call finds it
// by reference, so a burst that has already gone with the window is not destroyed twice.
void LevelSucessAlert::ShowCoinEffect() {
    constexpr float kScale = 1.5f;
    constexpr float kLife = 0.85f;
    Node* root = coinEffectRoot.Get();
    if (!root) return;
    if (Label* tray = coinNumTemp.Get()) root->SetLocalPosition(tray->GetNode().LocalPosition());
    AssetUEx::Instantiate(*this, kCoinEffectPath, root, InstanceCallback(*this, [this](const std::string&, Node* made) {
        if (!made) return;
        made->SetLocalScale(kScale);
        coinEffect = made;
        DelayCallU::DelayCall(made, kLife, [effect = Ref<Node>(made)] {
            if (Node* e = effect.Get()) e->GetWorld().Destroy(*e);
        });
    }));
}

// Leaves the window by one of two ways: straight to the main scene, or first through the
// water-challenge window, which is handed the same step to the main scene as its callback.
void LevelSucessAlert::ContinueBtnCallback() {
    constexpr int32_t kWaterRunning = 1;
    AudioMgr::StopAllSound();
    auto toMain = [] {
        if (SceneMgr* scenes = SceneMgr::Instance()) scenes->LoadScene(SceneType::MainScene);
    };
    // A water-challenge run takes the win first: its stage window shows the step, or the lost round.
    WaterChallegeData& run = WaterChallegeData::Instance();
    // The run has no part in this win when its module is not ready, when it is not running, or
    // when today's success is already marked.
    if (!WaterChallengeLogic::Instance().IsReady() || run.status != kWaterRunning || run.isTodayHadSucess) {
        toMain();
        return;
    }
    WaterChallengeOpenType type = WaterChallengeOpenType::WinStepAnim;
    // Before the round's end time the win counts as a step; the result flag is cleared and saved
    // first. Once that time has come the round is failed instead, and the window opens on the
    // time-out loss.
    if (run.roundEndTime > TimeU::Now()) {
        run.isNeedShowResult = 0;
        run.SaveData();
    } else {
        run.LevelFail(false);
        type = WaterChallengeOpenType::TimeOutLose;
    }
    // Set ahead of Open, so the way to the main scene is in place once the window is up.
    WaterChallendeAlert::staticCallback() = toMain;
    WaterChallendeAlert::Open(type);
}

void LevelSucessAlert::OnDestroy() {
    coinEffect = nullptr;
    // Brings back the banner that a bottom panel may have hidden. The condition is asked afresh
    // here, not taken from isCanShowBanner, so it follows the state at closing time.
    if (ADU::IsMatchAdShowEnv_Banner()) ADMgr::ShowBanner();
    Super::OnDestroy();
}

}  // namespace vr
