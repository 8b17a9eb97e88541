/*
 * Runs the window that comes before a level and again after a failed one, with isRestart choosing
 * between the two. Open preloads the pictures and calls Init, which sets the mode flags, fills the
 * texts, goals and reward strip, and lets UpdateState pick the areas to show; Start then places
 * the body by those flags. Play and the ad button share one press gate and both end in StartGame_,
 * which checks lives, spends boosters and loads the scene. The ad path first takes a reward, shows
 * the reveal window, and starts the level when that is closed.
 */
#include "play/flow/windows/GameStartAlert.h"

#include "app/AudioMgr.h"
#include "app/GameMgr.h"
#include "app/items/ItemData.h"
#include "app/items/RewardU.h"
#include "app/modules/ModuleData.h"
#include "app/player/PlayerData.h"
#include "app/shell/SceneMgr.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "core/ObserverMgr.h"
#include "core/QMColor.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "debug/DebugData.h"
#include "debug/DebugMgr.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/LeastHeight.h"
#include "engine/widgets/RectTransform.h"
#include "main/LifeStoreAlert.h"
#include "main/guide/GuideData.h"
#include "meta/daily/NewFriendTaskInfo.h"
#include "meta/daily/NewFriendTaskLogic.h"
#include "meta/daily/StageRewardLogic.h"
#include "meta/events/BattlePassLogic.h"
#include "meta/merge/MergeLogic.h"
#include "play/WinningStreakData.h"
#include "play/WinningStreakLogic.h"
#include "play/flow/CommonConfig.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelRewardConfig.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/windows/GameStartAdRewardAlert.h"
#include "play/flow/windows/WinningStreakAlert.h"
#include "rewards/tips/DoubleRewardContentTip.h"
#include "services/ads/ADData.h"
#include "services/ads/ADMgr.h"
#include "services/ads/ADNormalMgr.h"
#include "services/ads/ADU.h"
#include "ui/DifficultyUIU.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"
#include "ui/widgets/TimeLabels.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace vr {

VR_REGISTER_COMPONENT(LevelRewardItem)
VR_REGISTER_COMPONENT(GameStartAlert)

namespace {

const RectTransform* RectOf(const Node* node) { return node ? node->Get<RectTransform>() : nullptr; }

constexpr std::string_view kStreakFolder = "NotAtlas_Activity/WinningStreak";
constexpr std::string_view kGoalIconFolder = "NotAtlas/ElementCollectTarget";
// Until this level the start window points at play.
constexpr int kGuideFingerLevel = 3;
// The ad offer's daily limit.
constexpr int kAdStartDailyLimit = 9999;
constexpr float kGoalStripHeight = 300;
constexpr float kGoalSpacing = 150;

bool InDoubleRewardTime() { return TimeU::Now() < ModuleData::Instance().LevelDoubleRewardEndTime; }

LevelDifficultyType DifficultyOf(const std::shared_ptr<LevelConfig>& cfg) {
    return cfg ? cfg->levelDifficultyType : LevelDifficultyType::Normal;
}

// The goals a window shows: those with a real type, in the level's order.
std::vector<std::shared_ptr<LevelTarget>> ShownGoals(const LevelConfig& cfg) {
    // A level without a target config gives an empty list, and null entries are dropped, so
    // callers can use each goal unchecked.
    std::vector<std::shared_ptr<LevelTarget>> goals;
    if (!cfg.levelTargetConfig) return goals;
    for (const auto& target : cfg.levelTargetConfig->levelTargetList)
        if (target && target->targetType != LevelTargetType::None) goals.push_back(target);
    return goals;
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->SetText(text);
}

}  // namespace

void LevelRewardItem::UpdateInfo(const std::shared_ptr<LevelConfig>& cfg, std::function<void()> finishedCallback,
                                 bool isLevelPass) {
    multiply = 1;
    // A level already passed is treated as a normal one, and so is a missing config. The
    // multiplier comes from that difficulty's row and doubles during double reward time: a row
    // with 2 shows x4. Without a row it starts from 1, and the coin text is left as it was.
    const LevelDifficultyType type = !cfg || isLevelPass ? LevelDifficultyType::Normal : cfg->levelDifficultyType;
    if (auto row = LevelRewardConfig::Instance().GetLevelRewardVo(type)) {
        multiply = row->Multiply;
        SetText(txtCoin, fmt::format("+{}", row->BaseCoins));
    }
    if (InDoubleRewardTime()) {
        multiply *= 2;
        if (Label* label = txtCountdown.Get()) {
            if (auto* countdown = label->GetNode().Get<Text_TimeCountdown>()) {
                // When the countdown runs out, the callback lets the window choose its strip
                // again, since the double one no longer applies.
                countdown->SetEndTime(ModuleData::Instance().LevelDoubleRewardEndTime,
                                      [finishedCallback = std::move(finishedCallback)](const std::any&) {
                                          if (finishedCallback) finishedCallback();
                                      });
            }
        }
    }
    if (Node* clock = imgTime.Get() ? &imgTime.Get()->GetNode() : nullptr) clock->SetActive(InDoubleRewardTime());
    SetText(txtDirection, fmt::format("x{}", multiply));
    if (DoubleRewardContentTip* tip = Tip()) tip->Init("2001022", multiply, DirectionType::None);
}

DoubleRewardContentTip* LevelRewardItem::Tip() const {
    Node* node = doubleTip.Get();
    return node ? node->Get<DoubleRewardContentTip>() : nullptr;
}

void LevelRewardItem::OnEnable() {
    Super::OnEnable();
    constexpr float kShowDelay = 0.1f;
    // The strip's own canvas draws it and its bubble over the rest of the window, so it sorts a little above the
    // canvas that holds the window; at its drawn order alone it sorted under every window's canvas and never showed.
    constexpr int32_t kOverWindow = 5;
    const Node* parent = GetNode().Parent();
    const Canvas* holder = parent ? Canvas::Of(*parent) : nullptr;
    if (Canvas* own = rewardCanvas.Get(); own && holder) own->SetSortingOrder(holder->Order() + kOverWindow);
    DelayCallU::DelayCall(&GetNode(), kShowDelay, [self = Ref<LevelRewardItem>(this)] {
        if (LevelRewardItem* item = self.Get())
            if (ClipPlayer* clips = item->animator.Get()) clips->SetTrigger("show");
    });
}

void LevelRewardItem::OnHelpButtonClick() {
    if (ClipPlayer* clips = animator.Get()) clips->SetTrigger("click");
    if (DoubleRewardContentTip* tip = Tip()) tip->ToggleShow();
}

// Queues what the window will show, so that it opens with its pictures ready. The names built here
// have to match those used by ShowStreakBox, ShowRetryStreak and ChangeRetryGift, or a picture is
// loaded that nobody asks for and the right one comes late. A null level gives an empty queue.
AssetQueuePtr GameStartAlert::PreLoad(const std::shared_ptr<LevelConfig>& levelConfig, bool isRestart) {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    if (!levelConfig) return queue;
    const LevelDifficultyType d = levelConfig->levelDifficultyType;
    AssetUEx_AssetQueue::LoadSprite(queue, DifficultyUIU::kAlertBgFolder, DifficultyUIU::GetBGName(d));
    const auto& streak = WinningStreakData::Instance();
    const bool streakOpen = WinningStreakLogic::Instance().IsModuleOpen();
    // The streak's pictures are shown only while the streak runs.
    if (streakOpen && streak.WinningStreakCount >= 0) {
        AssetUEx_AssetQueue::LoadSprite(queue, kStreakFolder, fmt::format("box{}", streak.WinningStreakCount));
        AssetUEx_AssetQueue::LoadSprite(queue, kStreakFolder, fmt::format("shadow{}", streak.WinningStreakCount));
    }
    // The retry panel opens on the box of the previous count and then changes to the current one,
    // so both sets are needed. Its shadows are the ones with an underscore in their names; a
    // normal start uses those without.
    if (isRestart && streakOpen) {
        if (streak.WinningStreakPreCount >= 0) {
            AssetUEx_AssetQueue::LoadSprite(queue, kStreakFolder, DifficultyUIU::GetWSBGName(d));
            AssetUEx_AssetQueue::LoadSprite(queue, kStreakFolder, fmt::format("box{}", streak.WinningStreakPreCount));
            AssetUEx_AssetQueue::LoadSprite(queue, kStreakFolder,
                                            fmt::format("shadow_{}", streak.WinningStreakPreCount));
        }
        if (streak.WinningStreakCount >= 0)
            AssetUEx_AssetQueue::LoadSprite(queue, kStreakFolder, fmt::format("shadow_{}", streak.WinningStreakCount));
    }
    if (NewFriendTaskLogic::Instance().IsModuleOpen())
        AssetUEx_AssetQueue::LoadAsset(queue, std::string(NewFriendTaskInfo::kPath), {}, AssetKind::Template);
    AssetUEx_AssetQueue::LoadAsset(queue, std::string(kTitleFolder) + DifficultyUIU::GetTitleName_2Line(d), {},
                                   AssetKind::Template);
    // Goal icons are left out for a coin level, which builds no goal strip, for a retry, which
    // hides the strip, and while the streak is open, when UpdateState hides the normal area.
    if (d != LevelDifficultyType::Coin && !isRestart && !streakOpen) {
        for (const auto& goal : ShownGoals(*levelConfig))
            AssetUEx_AssetQueue::LoadSprite(queue, kGoalIconFolder, EnumName(goal->collectType));
    }
    return queue;
}

void GameStartAlert::Open(const std::shared_ptr<LevelConfig>& levelConfig, bool isRestart, bool fadeInDim) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return;
    const AlertExConfig ex{.blackBgFadeIn = fadeInDim};
    mgr->ShowAlert(std::string(kPath), OpenedAs<GameStartAlert>([levelConfig, isRestart](GameStartAlert& window) {
                       window.Init(levelConfig, isRestart, true, false, false, false);
                   }),
                   PreLoad(levelConfig, isRestart), &ex);
}

void GameStartAlert::Init(const std::shared_ptr<LevelConfig>& cfg, bool restart, bool playFileSound, bool formItemBuy,
                          bool formGetStar, bool) {
    CheckIsNeedPlayItemUnlockAnimation(formItemBuy);
    // Without a config the window keeps the levelId it had.
    if (cfg) levelId = cfg->levelId;
    isRestart = restart;
    isFormGetStar = formGetStar;
    Show(adRewardBg, false);
    isShowWinningStreak = isRestart && WinningStreakLogic::Instance().IsModuleOpen();
    // The two panels share the space under the body, so at most one of these flags is set and the
    // streak wins. UpdateState, SetUIPosition and PanelUnderBodyTop all read them, which is why
    // they are settled before anything is shown.
    isShowNewFriendTask = !isShowWinningStreak && NewFriendTaskLogic::Instance().IsModuleOpen();

    if (isRestart) {
        LevelLogic* logic = LevelLogic::Instance();
        // A retry prefers the config held by the level in play, and uses the one passed in only
        // when there is no such level or it has none.
        levelConfig = logic && logic->levelConfig ? logic->levelConfig : cfg;
        if (levelConfig && levelConfig->levelTargetConfig) levelConfig->levelTargetConfig->ResetAllCollectTypeCount();
        SetText(playBtnText, TextU::GetText("1001007"));
        SetText(playSmallBtnText, TextU::GetText("1001025"));
        UpdateBuntton();
        Show(levelFailGo, true);
        Show(levelTargetGo, false);
        const bool endless = TimeU::Now() < PlayerData::Instance().LifeEndlessEndTime();
        Show(levelFail_LifeEndlessGo, endless);
        Show(levelFail_LifeBrokenGo, !endless);
        SetText(levelFail_Text, TextU::GetText("2001018"));
        if (playFileSound) {
            AudioMgr::PlaySound(kFailedSound);
            AudioMgr::StopMusic();
        }
    } else {
        levelConfig = cfg;
        if (levelConfig && levelConfig->levelTargetConfig) levelConfig->levelTargetConfig->ResetAllCollectTypeCount();
        SetText(playBtnText, TextU::GetText("1001001"));
        SetText(playSmallBtnText, TextU::GetText("1001001"));
        UpdateBuntton();
        Show(levelFailGo, false);
        Show(levelTargetGo, true);
        CreateLevelTarget();
    }

    if (levelConfig) {
        const LevelDifficultyType d = levelConfig->levelDifficultyType;
        UpdateAlertBg(DifficultyUIU::GetBGName(d));
        UpdateAlertTitle(DifficultyUIU::GetTitleName_2Line(d), TextU::GetFormatText("1002001", levelId));
        UpdateLevelReward();
    }
    SetText(descText, TextU::GetText("1002002"));
    for (const auto& item : startItemList) {
        if (GameStartItem* booster = item.Get()) {
            booster->isRestart = isRestart;
            // Each booster can ask the window to close the lock tips of the whole row. The Ref
            // makes the request do nothing once the window is gone.
            booster->HideOtherTipFunc = [self = Ref<GameStartAlert>(this)] {
                if (GameStartAlert* window = self.Get()) window->HideAllGameStartItemTip();
            };
        }
    }
    UpdateState();
}

void GameStartAlert::CreateLevelTarget() {
    if (!levelConfig || levelConfig->levelDifficultyType == LevelDifficultyType::Coin) return;
    const auto goals = ShownGoals(*levelConfig);
    const int n = static_cast<int>(goals.size());
    if (Node* strip = levelTargetGo.Get())
        RectTransform::Of(*strip).SetSizeDelta({GoalStripWidth(n), kGoalStripHeight});
    for (size_t i = 0; i < levelTargetItemList.size(); ++i) {
        GoalItem* slot = levelTargetItemList[i].Get();
        if (!slot) continue;
        const bool shown = static_cast<int>(i) < n;
        slot->GetNode().SetActive(shown);
        if (!shown) continue;
        slot->Fill(this, goals[i]);
        // The slots stand evenly spaced about the strip's middle.
        const float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * kGoalSpacing;
        auto& box = RectTransform::Of(slot->GetNode());
        box.SetAnchoredPosition({x, box.AnchoredPosition().y});
    }
}

void GameStartAlert::UpdateLevelReward() {
    // This runs again when the double reward countdown ends, so the strip chosen earlier is hidden
    // before another is picked.
    if (Node* current = tipItem.Get()) current->SetActive(false);
    const bool anyActivity = StageRewardLogic::Instance().IsModuleOpen() ||
                             BattlePassLogic::Instance().IsModuleOpen() || MergeLogic::Instance().IsModuleOpen();
    if (anyActivity) {
        const LevelDifficultyType d = DifficultyOf(levelConfig);
        LevelRewardItem* chosen = nullptr;
        // Double reward time takes precedence over difficulty: normal and coin levels get one
        // double strip, the harder ones the other. Outside that time only hard and super hard
        // levels have a strip, and for the rest chosen stays null and nothing is shown.
        if (InDoubleRewardTime()) {
            const bool plain = !levelConfig || d == LevelDifficultyType::Normal || d == LevelDifficultyType::Coin;
            chosen = plain ? normalDoubleRewardItem.Get() : doubuleRewardItem.Get();
        } else if (d == LevelDifficultyType::Hard) {
            chosen = hardRewardItem.Get();
        } else if (d == LevelDifficultyType::SuperHard) {
            chosen = superHardRewardItem.Get();
        }
        tipItem = chosen ? &chosen->GetNode() : nullptr;
    }
    Node* tip = tipItem.Get();
    if (!tip) return;
    tip->SetActive(true);
    if (auto* reward = tip->Get<LevelRewardItem>()) {
        reward->UpdateInfo(
            levelConfig,
            [self = Ref<GameStartAlert>(this)] {
                if (GameStartAlert* window = self.Get()) window->UpdateLevelReward();
            },
            false);
    }
}

// Picks one of three areas. A coin level shows its own area whatever else is open. Otherwise the
// streak area shows for a normal start with the streak open, and the normal area covers the
// remaining cases, including each retry. The panels under the body are requested before that
// choice, so a coin level can have them too.
void GameStartAlert::UpdateState() {
    Show(RestartWinningStreak, false);
    if (isShowWinningStreak) ShowRetryStreak();
    const bool streakOpen = WinningStreakLogic::Instance().IsModuleOpen();
    if (!isShowWinningStreak && isShowNewFriendTask) ShowNewFriendTask();
    const bool isCoin = DifficultyOf(levelConfig) == LevelDifficultyType::Coin && levelConfig;
    if (isCoin) {
        Show(AreaCoinLv, true);
        Show(AreaNormal, false);
        Show(AreaWinningStreak, false);
        return;
    }
    Show(AreaCoinLv, false);
    // The streak box of a normal start belongs to the streak feature; with it closed the normal area shows.
    const bool s = !isShowWinningStreak && !isRestart && streakOpen;
    Show(AreaNormal, !s);
    Show(AreaWinningStreak, s);
    if (s) ShowStreakBox();
}

void GameStartAlert::ShowNewFriendTask() {
    Node* parent = NewFriendTaskParent.Get();
    if (!parent) return;
    const LevelDifficultyType d = DifficultyOf(levelConfig);
    AssetUEx::Instantiate(*this, NewFriendTaskInfo::kPath, parent,
                          InstanceCallback(*this, [this, d](const std::string&, Node* made) {
                              if (!made) return;
                              // Kept inactive while it is moved, so it does not appear for a
                              // moment at its template's position.
                              made->SetActive(false);
                              RectTransform::Of(*made).SetAnchoredPosition(bottomOriPos);
                              newFriendTaskInfo = made;
                              made->SetActive(true);
                              if (auto* strip = made->Get<NewFriendTaskInfo>()) {
                                  strip->Init(d);
                                  strip->ShowNormal();
                              }
                              // The strip can arrive after SetUIPosition has run and found nothing
                              // to fit, so it is also fitted here.
                              FitToWidth(*made);
                          }));
}

void GameStartAlert::FitToWidth(Node& panel) const {
    // The panel spans the window's width whatever the root's scale, and no more than the screen's: a tablet draws the
    // root smaller still to keep it on the screen.
    const Node* root = rootObj.Get();
    const float scale = root ? root->LocalScale().x : 1.0f;
    auto& box = RectTransform::Of(panel);
    const float widest = static_cast<float>(ScreenU::DesignSize_Width());
    // Dividing by the root's scale cancels the shrinking: a panel 1000 wide under a scale of 0.8
    // becomes 1250, and is then drawn 1000 wide, unless the screen's design width is less than
    // 1250. A scale of zero or below leaves the size alone, which also avoids the division.
    if (scale > 0) box.SetSizeDelta({std::min(box.SizeDelta().x / scale, widest), box.SizeDelta().y});
}

void GameStartAlert::ShowStreakBox() {
    constexpr int32_t kStages = 3;
    // A count below 0 is a streak switched off; the box then waits at its empty stage.
    const int32_t count = std::clamp(WinningStreakData::Instance().WinningStreakCount, 0, kStages);
    Show(winningStreakStarEff, count > 0);
    if (ProgressEx* bar = winningStreakProgress.Get()) bar->SetData(count, kStages);
    if (Image* gift = winningStreakGift.Get())
        AssetUEx::LoadSprite(*gift, *this, kStreakFolder, fmt::format("box{}", count), {});
    if (Image* shadow = winningStreakGiftShadow.Get())
        AssetUEx::LoadSprite(*shadow, *this, kStreakFolder, fmt::format("shadow{}", count), {});
}

// Plays the change of the streak after a failed level. The panel opens on the previous count; at
// 0.8 s the bar starts moving and takes 0.6 s, at 1.32 s the effect, the squash and the sound
// begin, and 0.1 s later, at 1.42 s, the box picture changes. The picture thus follows the end of
// the bar, so changing one delay means checking the others.
void GameStartAlert::ShowRetryStreak() {
    constexpr int32_t kStages = 3;
    constexpr float kBarDelay = 0.8f;
    constexpr float kBarTime = 0.6f;
    constexpr float kChangeDelay = 1.32f;
    constexpr float kGiftDelay = 0.1f;
    const LevelDifficultyType d = DifficultyOf(levelConfig);
    if (Image* line = RestartWinningBottomLine.Get())
        AssetUEx::LoadSprite(*line, *this, kStreakFolder, DifficultyUIU::GetBannerLineBGName(d), {});
    if (Image* bg = RestartWinningStreakBg.Get())
        AssetUEx::LoadSprite(*bg, *this, kStreakFolder, DifficultyUIU::GetWSBGName(d), {});
    if (Label* words = RestartWinningBottomTxt.Get()) words->color = ColorU::GetBannerTextColor(d);
    Show(RestartWinningStreak, true);
    const WinningStreakData& streak = WinningStreakData::Instance();
    const int32_t pre = streak.WinningStreakPreCount;
    // A negative previous count leaves just the dressed banner, with no box loaded and no
    // animation.
    if (pre < 0) return;
    ChangeRetryGift(pre);
    if (ProgressEx* bar = RestartWinningStreakProgress.Get()) bar->SetData(std::min(pre, kStages), kStages);
    const int32_t count = std::max(streak.WinningStreakCount, 0);
    // The box and bar already show this count, so there is nothing to play.
    if (count == pre) return;
    Ref<GameStartAlert> self(this);
    DelayedCall(kBarDelay, [self, count] {
        if (GameStartAlert* window = self.Get())
            if (ProgressEx* bar = window->RestartWinningStreakProgress.Get()) bar->SetProgress(count, kBarTime);
    });
    DelayedCall(kChangeDelay, [self, count] {
        GameStartAlert* window = self.Get();
        if (!window) return;
        Show(window->RestartWinningStreakEff, true);
        if (Node* box = window->RestartWinningStreakBox.Get()) {
            // A little squash, as the box takes the blow.
            box->SetLocalScale(glm::vec3(1.0f));
            // The squash waits 1/30 s, shrinks to 0.9 over 1/15 s and springs back in 1/60 s. That
            // is about 0.12 s in all, so the box is close to the end of its squash when the new
            // picture is requested at 0.1 s.
            TweenEx::ScaleToU(box, 0.9f, 1.0f / 15.0f)
                .SetDelay(1.0f / 30.0f)
                .OnComplete(*box, [shown = Ref<Node>(box)] {
                    if (Node* b = shown.Get()) TweenEx::ScaleToU(b, 1.0f, 1.0f / 60.0f);
                });
        }
        AudioMgr::PlaySound(count > 0 ? "LevelScene/Winning_Streak_Upgrade" : "LevelScene/Winning_Streak_Demote");
        window->DelayedCall(kGiftDelay, [self, count] {
            if (GameStartAlert* w = self.Get()) w->ChangeRetryGift(count);
        });
    });
}

// Used for both the previous and the new count, so the box and its shadow are requested as a pair
// for the same stage.
void GameStartAlert::ChangeRetryGift(int32_t count) {
    if (Image* gift = RestartWinningStreakGift.Get())
        AssetUEx::LoadSprite(*gift, *this, kStreakFolder, fmt::format("box{}", count), {});
    if (Image* shadow = RestartWinningStreakGiftShadow.Get())
        AssetUEx::LoadSprite(*shadow, *this, kStreakFolder, fmt::format("shadow_{}", count), {});
}

void GameStartAlert::OnClickWinningStreakHelp() { WinningStreakAlert::Open(levelConfig); }

void GameStartAlert::SetUIPosition() {
    Node* root = rootObj.Get();
    if (!root) return;
    const bool banner = ADU::IsMatchAdShowEnv_Banner();
    // A panel under the body (the retry window's streak, or the new player's task) makes the body move up.
    if (!isShowWinningStreak && !isShowNewFriendTask) {
        RectTransform::Of(*root).SetAnchoredPosition({0, banner ? 70.0f : 0.0f});
        return;
    }
    const float b = banner ? 150.0f : 0.0f;
    const float h = static_cast<float>(ScreenU::DesignSize_Height());
    const float best = ScreenU::DesignBestSize.y, bannerH = ScreenU::ShowBannerSizeY, ui = ScreenU::DesignUISize.y;
    float y = 180;
    // The shorter the screen, the higher the body is lifted. Without a banner the lift is 0 at the
    // best height, 58 halfway down to the banner height and 116 at it, then climbs towards 176 at
    // the UI height. From there down it stays at 180 and the banner is hidden to win space. Each
    // division is reached only when its two limits differ, so it cannot divide by zero.
    if (h >= best)
        y = b;
    else if (h > bannerH)
        y = b + (best - h) * 116.0f / (best - bannerH);
    else if (h > ui)
        y = 116.0f + (bannerH - h) * 60.0f / (bannerH - ui);
    else
        ADMgr::HideBanner();
    RectTransform::Of(*root).SetAnchoredPosition({0, y});
    // The order matters here: this step reads the position just set and may shrink the root, and
    // FitToWidth below needs the final scale to work out the panel's width.
    KeepBodyOnShortScreen(*root);
    if (isShowWinningStreak) {
        if (Node* panel = RestartWinningStreak.Get()) FitToWidth(*panel);
    } else if (Node* strip = newFriendTaskInfo.Get()) {
        FitToWidth(*strip);
    }
}

// The lift above was measured on phones. A tablet's screen (1440 design pixels at 4:3) is shorter: there the lifted
// body's title and close button stood off the screen's top, and its foot over the panel under it. There the body is
// drawn smaller, and placed to stand between the screen's top and that panel.
void GameStartAlert::KeepBodyOnShortScreen(Node& root) {
    constexpr float kBannerOverhang = 80;
    constexpr float kTopMargin = 40;
    constexpr float kPanelGap = 16;
    const float h = static_cast<float>(ScreenU::DesignSize_Height());
    // Screens at least as tall as the UI design keep the lift computed by SetUIPosition.
    if (h <= 0 || h >= ScreenU::DesignUISize.y) return;
    RectTransform& body = RectTransform::Of(root);
    const float half = body.Height() / 2;
    // Top and bottom are measured from the body's centre at scale 1, with 80 added above for the
    // title banner that stands out over the body's own box.
    const float top = half + kBannerOverhang, bottom = -half;
    // The band is measured from the middle of the screen. At a height of 1440 its top is 720 - 40
    // = 680, and its foot lies 16 above the panel.
    const float bandTop = h / 2 - kTopMargin, bandBottom = PanelUnderBodyTop(h) + kPanelGap;
    const float scale = root.LocalScale().y, y = body.AnchoredPosition().y;
    // A body that already stands inside the band keeps both its scale and its position.
    if (y + scale * top <= bandTop && y + scale * bottom >= bandBottom) return;
    const BandFit fit = FitSpanInBand(top, bottom, bandTop, bandBottom, scale);
    root.SetLocalScale(glm::vec3(fit.scale, fit.scale, 1.0f));
    body.SetAnchoredPosition({0, fit.y});
}

// Gives the top edge of whichever panel is in use, counted from the middle of the screen, as
// KeepBodyOnShortScreen needs it.
float GameStartAlert::PanelUnderBodyTop(float screenHeight) const {
    if (isShowWinningStreak) {
        const RectTransform* box = RectOf(RestartWinningStreak.Get());
        if (!box) return -screenHeight / 2;
        // The streak panel's position is counted from the screen's foot, and the pivot tells how
        // much of its height lies above that point. On a 1440 screen, a panel 200 high at y 100
        // with its pivot in the middle tops out at -720 + 100 + 100 = -520.
        return -screenHeight / 2 + box->AnchoredPosition().y + box->Height() * (1 - box->Pivot().y);
    }
    // The task strip may still be on its way: its template tells its height.
    const RectTransform* strip = RectOf(newFriendTaskInfo.Get());
    if (!strip) strip = RectOf(AddressU::GetTemplates().Prototype(std::string(NewFriendTaskInfo::kPath)));
    // The strip is placed by its middle at bottomOriPos, so half its height is added. If neither
    // the strip nor its template is at hand, the height counts as 0.
    return bottomOriPos.y + (strip ? strip->Height() / 2 : 0);
}

void GameStartAlert::Start() {
    Super::Start();
    // Registered before LoadITRV, so a result reported straight away is not missed. These two last
    // until OnDestroy, while those added in OnEnable go at each disable; every Add needs its
    // matching Remove.
    ObserverMgr::Add("AD_RV_LoadSuccess", this, &GameStartAlert::UpdateBuntton);
    ObserverMgr::Add_Bool("AD_Banner_LoadResult", this, &GameStartAlert::OnShowBanner);
    SetUIPosition();
    ADMgr::LoadITRV();
}

void GameStartAlert::OnEnable() {
    Super::OnEnable();
    ObserverMgr::Add("GameStart_Close", this, &GameStartAlert::OnCloseSelf);
    ObserverMgr::Add("GameStart_RefreshStartItem", this, &GameStartAlert::OnRefreshStartItem);
    ObserverMgr::Add("Pause_BackAfterOpenWebview", this, &GameStartAlert::OnPauseBack);
    // With the limit at 3, the finger shows while level 3 is the highest unlocked and is gone from
    // level 4.
    Show(guideFingerSke, PlayerData::Instance().MaxUnlockLevelId() <= kGuideFingerLevel);
}

void GameStartAlert::OnDisable() {
    ObserverMgr::Remove("GameStart_Close", this, &GameStartAlert::OnCloseSelf);
    ObserverMgr::Remove("GameStart_RefreshStartItem", this, &GameStartAlert::OnRefreshStartItem);
    ObserverMgr::Remove("Pause_BackAfterOpenWebview", this, &GameStartAlert::OnPauseBack);
    Super::OnDisable();
}

void GameStartAlert::OnDestroy() {
    ObserverMgr::Remove("AD_RV_LoadSuccess", this, &GameStartAlert::UpdateBuntton);
    ObserverMgr::Remove_Bool("AD_Banner_LoadResult", this, &GameStartAlert::OnShowBanner);
    // The banner comes back only when a normal start window closes without a level being started.
    // SetUIPosition may have hidden it on a short screen.
    if (!isChoiceGoInLevelScene && !isRestart) ADMgr::ShowBanner();
    Super::OnDestroy();
}

// Play and the ad button share this one gate, so pressing either blocks both for kPressGap
// seconds. A refused press does not lengthen the wait.
bool GameStartAlert::AcceptPress() {
    const float now = TimeU::GameSeconds();
    if (now < waitT) return false;
    waitT = now + kPressGap;
    return true;
}

// Endless life counts as over at its exact end time, and until then a life count of 0 does not
// stop a start.
bool GameStartAlert::HasNoLife() const {
    PlayerData& player = PlayerData::Instance();
    return player.LifeCount() == 0 && TimeU::Now() >= player.LifeEndlessEndTime();
}

void GameStartAlert::OpenLifeStore(bool afterAd) {
    AssetUEx::LoadSprite(*this, "NotAtlas/Common_IconBig", "IconBig_Life", {});
    // After an ad the reveal window is still open, so it is closed first and the store takes over
    // the dimmed background. From the start window itself the store brings its own.
    if (afterAd) {
        if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CallBaseAlert_OnCloseBtn(std::string(kAdRewardPath), true);
        LifeStoreAlert::OpenFromGameStart(AlertDim::TakeOver);
    } else {
        LifeStoreAlert::OpenFromGameStart(AlertDim::Own);
    }
}

void GameStartAlert::OnStartGameButton() {
    if (!AcceptPress()) return;
    DelayedCall(kStartDelay, [self = Ref<GameStartAlert>(this)] {
        // The start comes after a short delay, and by then the window may have been destroyed,
        // hence the Ref.
        if (GameStartAlert* window = self.Get()) window->StartGame_(false);
    });
    GuideData& guide = GuideData::Instance();
    // Saved at the first press only, and even if the start then fails for want of a life.
    if (!guide.gameStartBtnHadClick) {
        guide.gameStartBtnHadClick = true;
        guide.SaveData();
    }
}

void GameStartAlert::StartGame_(bool isAds) {
    // A start is made once: a second tap of the reveal's close, or of play while the scene loads, changes nothing.
    if (isChoiceGoInLevelScene) return;
    ObserverMgr::Notify_WithArray("HelpGame_StopAllDecorationSound");
    // Checked before boosters are spent and before isChoiceGoInLevelScene is set, so a refused
    // start costs nothing and can be tried again once the player has a life.
    if (HasNoLife()) {
        OpenLifeStore(isAds);
        return;
    }
    // The boosters have to be in the usingGameStartItemIds list before the level scene is
    // requested.
    CostStartItem(isAds);
    GameMgr::unlockedNextLevelId() = false;
    LevelSceneMgr::activatePlaneCount() = 0;
    LevelSceneMgr::activateBombCount() = 0;
    // Besides stopping a second start, this tells OnDestroy not to bring the banner back.
    isChoiceGoInLevelScene = true;
    PlayerData& player = PlayerData::Instance();
    if (isRestart) {
        StartGameLogic_Acitivity();
    } else {
        // Only a normal start records the level as last played and last selected; a retry leaves
        // both records alone.
        player.SetLastPlayLevelId(levelId);
        GameMgr::SetLastSelectLevelId(levelId);
    }
    // A developer's build with the editor switch on opens the chosen level in the level editor instead.
    const bool toEditor = !isRestart && DebugMgr::IsDevMode() && DebugData::Instance().LevelEditorOpen;
    if (SceneMgr* scenes = SceneMgr::Instance())
        scenes->LoadScene(toEditor ? SceneType::LevelEditScene : SceneType::LevelScene);
    player.SetTodayLevelPlayCount(player.TodayLevelPlayCount() + 1);
}

void GameStartAlert::CostStartItem(bool hasAds) {
    auto& ids = LevelSceneMgr::usingGameStartItemIds();
    // Boosters are free only while the highest unlocked level is exactly kFreeBoosterLevel.
    const bool free = PlayerData::Instance().MaxUnlockLevelId() == kFreeBoosterLevel;
    for (const auto& ref : startItemList) {
        GameStartItem* item = ref.Get();
        if (!item || !item->Selected()) continue;
        // A booster still waiting to be placed from a level left early is placed now, and not paid for again.
        if (std::find(ids.begin(), ids.end(), item->itemId) != ids.end()) continue;
        const ItemInfo& info = ItemData::Instance().GetItemInfo(item->itemId);
        // A booster in its endless time, or on the free level, takes nothing from the stock but is
        // still added to the list below.
        if (!free && !info.IsInEndlessTime()) {
            RewardU::CostItem(item->itemId, 1, "GameStart");
            item->UpdateUI();
        }
        ids.push_back(item->itemId);
    }
    // The won booster went into the stock when the ad paid, so taking one out here leaves the
    // stock as it was before the ad. It joins the list without the duplicate test above, and
    // clearing adReward keeps it from being spent twice.
    if (hasAds && adReward) {
        ids.push_back(adReward->itemId);
        RewardU::CostItem(adReward->itemId, 1, "Skip");
        adReward.reset();
    }
}

void GameStartAlert::HideAllGameStartItemTip() {
    for (const auto& ref : startItemList)
        if (GameStartItem* item = ref.Get()) item->ShowLockTip(false);
}

void GameStartAlert::UpdateBuntton() {
    // The ad pair needs a loaded video, a count under the daily limit and a level high enough. If
    // one of them fails, the single play button returns. This also runs as an observer when a
    // video finishes loading.
    const bool offer = ADMgr::IsRV_Loaded() && ADData::Instance().todayADSpecialStart_ShowCount < kAdStartDailyLimit &&
                       PlayerData::Instance().MaxUnlockLevelId() >= kAdOfferLevel;
    if (IsDestroyed()) return;
    ShowBtn(offer ? GameStartAlertBtnStatus::FreeAdPlay : GameStartAlertBtnStatus::FreePlay);
}

void GameStartAlert::ShowBtn(GameStartAlertBtnStatus state) {
    btnStatus = state;
    const bool ad = state == GameStartAlertBtnStatus::FreeAdPlay;
    Show(playButton, !ad);
    Show(playSmallButton, ad);
    Show(adSmallButton, ad);
    Show(adSmallButton_B, false);
}

void GameStartAlert::OnAdSpecialButton() {
    if (!AcceptPress()) return;
    // Checked before the video, so the player does not watch an ad for a start that cannot be
    // made.
    if (HasNoLife()) {
        OpenLifeStore(false);
        return;
    }
    if (!ADMgr::IsRV_Loaded()) return;
    // The music fades at the press itself, while the remaining sounds stop after the delay, just
    // before the video.
    AudioMgr::FadeOutMusic(0);
    DelayedCall(kStartDelay, [self = Ref<GameStartAlert>(this)] {
        GameStartAlert* window = self.Get();
        if (!window) return;
        AudioMgr::StopAllSound();
        ObserverMgr::Notify("HelpScene_Hide");
        Show(window->adRewardBg, true);
        // The backdrop and the music go with the ad whether or not it paid out, so a video closed early, or one that
        // the network would not show after all, leaves the window usable and the screen not silent.
        if (!ADMgr::ShowRV("GSFreeSpecial", OwnedCallback<>(*window, [window] { window->OnAdSpecialRVReward(); }),
                           OwnedCallback<>(*window, [window] { window->OnAdSpecialRVClosed(); })))
            window->OnAdSpecialRVGone();
        // The video's state may have changed by now, so the buttons are chosen again.
        window->UpdateBuntton();
    });
}

void GameStartAlert::OnAdSpecialButton_B() {
    if (!ADMgr::IsRV_Loaded()) {
        Log::Info("the start window's second ad button was pressed with no ad ready");
        return;
    }
    OnAdSpecialButton();
}

// A video that paid opens the reveal, which takes the backdrop away; one that did not gives the window back a moment
// after the close, once no reward can still come, so that the window does not show between a close and its reward.
void GameStartAlert::OnAdSpecialRVClosed() {
    DelayedCall(ADMgr::kRewardAfterCloseSeconds, [this] {
        // A filled adReward is the sign that the video paid out; in that case the reveal's opening
        // takes the backdrop away.
        if (!adReward) OnAdSpecialRVGone();
    });
}

void GameStartAlert::OnAdSpecialRVGone() {
    Show(adRewardBg, false);
    AudioMgr::FadeInMusic(0);
}

void GameStartAlert::OnAdSpecialRVReward() {
    AudioMgr::StopAllSound();
    ADData& ads = ADData::Instance();
    // Counted and saved before the draw, so a view counts towards the day even when the offer is
    // empty.
    ++ads.todayADSpecialStart_ShowCount;
    ads.SaveData();
    const RewardConfigSet& offer = CommonConfig::Instance().adEffectStartLevelRewardSet;
    // A random draw is made only when there is a choice; a single entry is taken directly, and an
    // empty offer leaves adReward null.
    if (offer.rewardConfigList.size() > 1)
        adReward = offer.RandomRewardConfig();
    else if (!offer.rewardConfigList.empty())
        adReward = offer.rewardConfigList.front();
    // With nothing won, no reveal opens, and the backdrop is left to OnAdSpecialRVClosed, which
    // finds adReward empty.
    if (!adReward) return;
    // The booster goes into the stock before the reveal plays, so a player who leaves during the
    // reveal still has it. CostStartItem takes it out again at the start.
    RewardU::PickReward(*adReward, "Skip");
    ObserverMgr::Notify_WithArray("Life_ShowChange");
    UpdateBuntton();
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return;
    // Copied now because the window opens later, and StartGame_ clears adReward when it spends the
    // booster.
    const int itemId = adReward->itemId;
    mgr->ShowAlert(std::string(kAdRewardPath), AlertOpenAnim::Play, AlertDim::None,
                   OpenedAs<GameStartAdRewardAlert>(*this, [this, itemId](GameStartAdRewardAlert& reveal) {
                       Show(adRewardBg, false);
                       reveal.Init(itemId, [self = Ref<GameStartAlert>(this)] {
                           if (GameStartAlert* window = self.Get()) window->StartGame_(true);
                       });
                   }));
}

void GameStartAlert::OnCloseBtnClicked() {
    OnCloseBtn();
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
}

void GameStartAlert::OnEscape() {
    // Escape goes through the button's own click, so it follows the same path as a tap.
    if (ButtonEx* close = closeBtn.Get()) close->Click();
}

void GameStartAlert::OnCloseBtn() {
    if (!isRestart) {
        Super::OnCloseBtn();
        return;
    }
    // A retry has no main screen behind it to return to, so closing loads the main scene after a
    // short delay. The flag keeps a second tap from loading it twice.
    if (closed) return;
    closed = true;
    DelayedCall(kStartDelay, [] {
        if (SceneMgr* scenes = SceneMgr::Instance()) scenes->LoadScene(SceneType::MainScene);
    });
}

// A close requested by notification takes the plain path even in a retry: the window goes and no
// scene is loaded.
void GameStartAlert::OnCloseSelf() { Super::OnCloseBtn(); }

void GameStartAlert::OnPauseBack() {
    constexpr float kBackDelay = 0.3f;
    DelayedCall(kBackDelay, [self = Ref<GameStartAlert>(this)] {
        GameStartAlert* window = self.Get();
        AlertMgr* mgr = AlertMgr::Instance();
        // If the reveal is open the ad has already paid and its opening removes the backdrop, so
        // there is nothing to clear here.
        if (!window || (mgr && mgr->GetAlert(std::string(kAdRewardPath)))) return;
        Show(window->adRewardBg, false);
    });
}

void GameStartAlert::OnShowBanner(bool successed) {
    const bool shown = ADNormalMgr::State().gBanner_IsLogicShowing;
    if (isShowWinningStreak)
        if (Image* line = RestartWinningBottomLine.Get()) line->GetNode().SetActive(!shown && !successed);
    if (!shown && ADU::IsMatchAdShowEnv_Banner()) ADMgr::HideBanner();
}

void GameStartAlert::OnRefreshStartItem() {
    for (const auto& ref : startItemList)
        if (GameStartItem* item = ref.Get()) item->UpdateUI();
}

}  // namespace vr
