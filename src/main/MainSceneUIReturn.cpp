// The return from a level: the won stars and coins flying into the bars, the landings of flying rewards, and the
// reward overlays other features open through the main screen.
//
// The overlay events carry: the gift object as a Ref<Node>, the rewards as a RewardConfigSet, the box kind as a
// std::string and a finish action as a std::function<void()>; the collection's items carry the flown item and an
// optional background effect, each a Ref<Node>.
#include "main/MainSceneUI.h"

#include "app/AudioMgr.h"
#include "app/GameMgr.h"
#include "app/items/RewardConfig.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "core/CountU.h"
#include "core/ObserverMgr.h"
#include "core/SceneObjectEx.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "main/MainScene.h"
#include "meta/daily/StageRewardBar.h"
#include "rewards/overlays/CollectItemShowAlert.h"
#include "rewards/overlays/FlyRewardCollectActivity.h"
#include "rewards/overlays/FlyRewardGiftBox.h"
#include "rewards/overlays/FlyRewardGiftBoxAndOpen.h"
#include "ui/tween/TweenEx.h"

#include <optional>

namespace vr {

namespace {

constexpr std::string_view kStarHitPath = "Effects/Particle/UI/MainScene/StarCollectParticle_Hit";
constexpr std::string_view kLifeHitPath = "Effects/Particle/UI/MainScene/PropCollectParticle_Hit";
constexpr std::string_view kCoinHitPath = "Effects/Particle/UI/MainScene/CoinCollectParticle_Hit";
constexpr std::string_view kDoubleLightPath = "Effects/Particle/UI/MainScene/DoubleItemEmitLight";
constexpr std::string_view kBoosterLightPath = "Effects/Particle/UI/MainScene/ChestBoosterEmitLight";
constexpr std::string_view kStarHitSound = "MainScene/SFX_StarHit";
constexpr float kStarHitVolume = 0.45f;
// The bars show the old values this long before anything flies.
constexpr double kFlyBackWait = 1.1;
// Touches come back and the pop-ups start this long after the fly-in window has closed.
constexpr float kAfterFlyWait = 0.5f;
// A hit effect stays this long.
constexpr float kHitEffectLife = 0.85f;
constexpr float kBarSquash = 0.85f;
// Item ids, not amounts: the number of stars or coins that fly goes into rewardCount.
constexpr int32_t kStars = 3;
constexpr int32_t kCoins = 2;
// Compared with the item id that OnFlyToLevelBtn gets as its first argument; this item adds a
// second light and a refresh of the button's tips.
constexpr int32_t kDoubleRewardItem = 31;
constexpr std::string_view kCollectItemShowAlertPath = "Prefabs/UI/MainScene/CollectActivity/CollectItemShowAlert";
// The time between handing the collected items to the bar and removing their background effect.
constexpr float kCollectItemsSettle = 0.5f;

// Squashes a bar and lets it spring back.
void Squash(Node* bar, glm::vec3 squashed, float down, float up) {
    // Landings can follow each other faster than the two tweens take, so the running one is
    // stopped and the scale put back to 1. Otherwise a new squash would start from a half-shrunk
    // bar. The rest scale of whatever is passed in is therefore taken to be 1.
    if (!bar) return;
    TweenEx::KillTweensU(bar);
    bar->SetLocalScale(glm::vec3(1));
    // The node is held as a Ref and looked up again, because the bar can be gone by the time the
    // way down has finished.
    TweenEx::ScaleToU(bar, squashed, down).OnComplete(*bar, [target = Ref<Node>(*bar), up] {
        if (Node* node = target.Get()) TweenEx::ScaleToU(node, 1.0f, up);
    });
}

void DestroyLater(Node& effect, float delay) { effect.GetWorld().DestroyAfter(effect, delay); }

// Null covers both an event without the argument and a Ref whose node is already gone, so callers
// need one check for the two.
Node* GiftObject(const EventArgs& args) {
    const Ref<Node>* gift = EventArg<Ref<Node>>(args, 0);
    return gift ? gift->Get() : nullptr;
}

// Copies the rewards out of the event, since the overlay callbacks that use them can run after the
// handler has returned. An empty result means that the event carried no rewards, which
// OnCollectActivityRewards uses to choose its overlay.
std::optional<RewardConfigSet> RewardSet(const EventArgs& args) {
    const RewardConfigSet* set = EventArg<RewardConfigSet>(args, 1);
    return set ? std::optional<RewardConfigSet>(*set) : std::nullopt;
}

}  // namespace

// The player data already holds the level's winnings, so the bars are first set back by them: with
// 1,250 coins, 50 of them from the level, the coin bar starts at 1,200. The routine started at the
// end then lets the difference fly in.
void MainSceneUI::PrepareFlyBack() {
    MainScene* scene = MainScene::instance();
    // Touches switched off here come back in the routine's last delayed call, after the rewards
    // have flown.
    if (scene && scene->Check_AutoShowAlert()) MainSceneUIEx::SetTouchEnable(this, false);
    PlayerData& player = PlayerData::Instance();
    GameMgr::currShowCoinCount() = CountU::Subtract(player.CoinCount(), GameMgr::lastLevelHadGetCoinCount());
    if (CoinBar* coins = coinBar.Get()) coins->Refresh();
    const int32_t maxLevel = player.MaxUnlockLevelId();
    // The stars are set back up to the last level, and one step past it only if this win unlocked
    // that step. If the last level were 100, then 100 passes, 101 passes only with the flag set,
    // and 102 leaves the star bar alone.
    if (maxLevel <= PlayerData::kLastLevelId ||
        (maxLevel == PlayerData::kLastLevelId + 1 && GameMgr::unlockedNextLevelId()))
        if (StarBar* stars = starBar.Get())
            stars->SetStarCountTextStr(CountU::Subtract(player.StarCount(), GameMgr::mLastLevelWinStarCount()));
    StartRoutine(CheckNeedFlyCoinAndStarToTopBar());
}

Routine MainSceneUI::CheckNeedFlyCoinAndStarToTopBar() {
    co_await Seconds(kFlyBackWait);
    PlayerData& player = PlayerData::Instance();
    // Worked out again after the wait, so that a change of the total in between still shows. If 30
    // coins came in meanwhile, 1,280 less the level's 50 gives 1,230 instead of the earlier 1,200.
    GameMgr::currShowCoinCount() = CountU::Subtract(player.CoinCount(), GameMgr::lastLevelHadGetCoinCount());
    if (CoinBar* coins = coinBar.Get()) coins->Refresh();
    std::vector<CommonRewardConfig> flyList;
    // Past the last level no stars fly and the list holds the coins alone.
    if (player.MaxUnlockLevelId() <= PlayerData::kLastLevelId) {
        if (StarBar* stars = starBar.Get())
            stars->SetStarCountTextStr(CountU::Subtract(player.StarCount(), GameMgr::mLastLevelWinStarCount()));
        flyList.push_back({.itemId = kStars, .rewardCount = GameMgr::mLastLevelWinStarCount()});
    }
    flyList.push_back({.itemId = kCoins, .rewardCount = GameMgr::lastLevelHadGetCoinCount()});
    RewardU::FlyReward(flyList, OwnedCallback<>(*this, [this] {
                           // The save comes before the notifications, so whatever their listeners
                           // do happens after it.
                           PlayerData::Instance().SaveCoinAndItem();
                           ObserverMgr::Notify_WithArray("Coin_ShowChange");
                           ObserverMgr::Notify_WithArray("Life_ShowChange");
                           ObserverMgr::Notify("Item_Change");
                           ObserverMgr::Notify_WithArray("Star_ShowChange");
                           // Holds a Ref instead of the bare pointer, as the screen can be gone
                           // when the delay ends. The flag and the event below belong to the game
                           // as a whole and are handled even then.
                           DelayedCall(kAfterFlyWait, [self = Ref<MainSceneUI>(this)] {
                               MainSceneUIEx::SetTouchEnable(self.Get(), true);
                               // Cleared before the event goes out, so that the pop-ups it starts
                               // already find the fly-in finished.
                               GameMgr::isNeedFlyCoinOrStar() = false;
                               ObserverMgr::Notify_Float(MainScene::kAutoShowEvent, 0);
                           });
                       }));
}

// The sound plays at once, while the new star count waits for the hit effect to be loaded, so that
// number, squash and effect appear together.
void MainSceneUI::OnFlyToStarBar(const EventArgs&) {
    StarBar* stars = starBar.Get();
    if (!stars) return;
    AudioMgr::PlaySound(kStarHitSound, kStarHitVolume);
    // The effect is placed under the bar's parent, not under the bar, so the squash does not
    // shrink it. That is why it has to be moved to the bar's fly target by hand.
    AssetUEx::Instantiate(*this, kStarHitPath, stars->GetNode().Parent(),
                          InstanceCallback(*this, [this](const std::string&, Node* effect) {
                              // Fetched again instead of captured, because the bar may have gone
                              // while the effect was loading.
                              StarBar* bar = starBar.Get();
                              if (!effect || !bar) return;
                              if (Node* target = bar->GetFlyTargetTransform())
                                  effect->SetWorldPosition(target->WorldPosition());
                              // Down and up take 0.4 seconds together, so the bar is at rest again
                              // well before the effect is removed after 0.85.
                              Squash(&bar->GetNode(), glm::vec3(kBarSquash), 0.2f, 0.2f);
                              bar->Refresh();
                              if (DressTaskBtn* dress = dressTaskBtn.Get()) dress->RefreshTotalBtn({});
                              DestroyLater(*effect, kHitEffectLife);
                          }));
}

// Works like the star landing, with the count refreshed in the effect's callback, but without a
// sound.
void MainSceneUI::OnFlyToLifeBar(const EventArgs&) {
    LifeBar* lives = lifeBar.Get();
    if (!lives) return;
    AssetUEx::Instantiate(*this, kLifeHitPath, lives->GetNode().Parent(),
                          InstanceCallback(*this, [this](const std::string&, Node* effect) {
                              LifeBar* bar = lifeBar.Get();
                              if (!effect || !bar) return;
                              if (Node* target = bar->GetFlyTargetTransform())
                                  effect->SetWorldPosition(target->WorldPosition());
                              Squash(&bar->GetNode(), glm::vec3(kBarSquash), 0.2f, 0.2f);
                              bar->Refresh();
                              DestroyLater(*effect, kHitEffectLife);
                          }));
}

// The first argument is the number of coins that have just landed. A negative one asks for the
// real total at once, and a missing one counts as 0.
void MainSceneUI::OnFlyToCoinBar(const EventArgs& args) {
    CoinBar* coins = coinBar.Get();
    if (!coins) return;
    const int32_t* landed = EventArg<int32_t>(args, 0);
    const int32_t count = landed ? *landed : 0;
    // Coins are added only while the bar differs from the player's total. With 1,240 shown and
    // 1,250 owned, a landing of 10 is passed on; once 1,250 is shown, a further landing leaves the
    // text as it is.
    if (count < 0)
        coins->Refresh_Real();
    else if (coins->Shown() != PlayerData::Instance().CoinCount())
        coins->SetCoinTextStrWithAddCount(count);
    // The effect puts itself away once it has played.
    AssetUEx::Instantiate(*this, kCoinHitPath, coins->GetNode().Parent(),
                          InstanceCallback(*this, [this](const std::string&, Node* effect) {
                              CoinBar* bar = coinBar.Get();
                              if (!effect || !bar) return;
                              if (Node* target = bar->GetFlyTargetTransform())
                                  effect->SetWorldPosition(target->WorldPosition());
                              Squash(&bar->GetNode(), glm::vec3(kBarSquash), 0.1f, 0.15f);
                          }));
}

// The booster light plays for whatever lands here, even without an item id. The double reward item
// gets its own light on top, so it starts two effects.
void MainSceneUI::OnFlyToLevelBtn(const EventArgs& args) {
    StartGameBtn* button = startGameBtn.Get();
    if (!button) return;
    const int32_t* item = EventArg<int32_t>(args, 0);
    if (item && *item == kDoubleRewardItem)
        AssetUEx::Instantiate(*this, kDoubleLightPath, &button->GetNode(),
                              InstanceCallback(*this, [this](const std::string&, Node* effect) {
                                  if (!effect) return;
                                  if (StartGameBtn* start = startGameBtn.Get()) start->RefreshTips(true);
                                  DestroyLater(*effect, kHitEffectLife);
                              }));
    AssetUEx::Instantiate(*this, kBoosterLightPath, &button->GetNode(),
                          InstanceCallback(*this, [this](const std::string&, Node* effect) {
                              if (!effect) return;
                              // Only the width is squashed, to 95 percent. The light is a child of
                              // the button here, so it follows the squash, unlike the hit effects
                              // of the bars.
                              if (StartGameBtn* start = startGameBtn.Get())
                                  Squash(&start->GetNode(), glm::vec3(0.95f, 1, 1), 0.1f, 0.15f);
                              DestroyLater(*effect, kHitEffectLife);
                          }));
}

void MainSceneUI::OnFlyRewardBox(const EventArgs& args) {
    Node* gift = GiftObject(args);
    AlertMgr* alerts = AlertMgr::Instance();
    if (!gift || !alerts) return;
    // The overlay may open later than this call, so it gets a Ref and looks the gift up then; the
    // gift can be null by that time.
    const Ref<Node> box(*gift);
    const std::optional<RewardConfigSet> set = RewardSet(args);
    // The number of arguments picks the overlay, not their content: a third argument that yields
    // no string still opens the plain gift box, with an empty kind.
    if (args.size() >= 3) {
        const std::string* kind = EventArg<std::string>(args, 2);
        const std::string boxKind = kind ? *kind : std::string();
        alerts->ShowAlert(std::string(FlyRewardGiftBox::kPath), AlertOpenAnim::None, AlertDim::None,
                          OpenedAs<FlyRewardGiftBox>(*this, [box, set, boxKind](FlyRewardGiftBox& overlay) {
                              overlay.ShowRewardLayer(box.Get(), set, boxKind);
                          }));
        return;
    }
    alerts->ShowAlert(std::string(FlyRewardGiftBoxAndOpen::kPath), AlertOpenAnim::None, AlertDim::None,
                      OpenedAs<FlyRewardGiftBoxAndOpen>(*this, [box, set](FlyRewardGiftBoxAndOpen& overlay) {
                          overlay.ShowRewardLayer(box.Get(), set, ModuleType::None);
                      }));
}

// Needs both the gift and the rewards and does nothing if either is missing, whereas
// OnFlyRewardBox passes an absent reward set on to its overlay.
void MainSceneUI::OnMergeActivityRewards(const EventArgs& args) {
    Node* gift = GiftObject(args);
    const std::optional<RewardConfigSet> set = RewardSet(args);
    AlertMgr* alerts = AlertMgr::Instance();
    if (!gift || !set || !alerts) return;
    const Ref<Node> box(*gift);
    alerts->ShowAlert(std::string(FlyRewardGiftBoxAndOpen::kPath), AlertOpenAnim::None, AlertDim::None,
                      OpenedAs<FlyRewardGiftBoxAndOpen>(*this, [box, set](FlyRewardGiftBoxAndOpen& overlay) {
                          overlay.ShowRewardLayer(box.Get(), set, ModuleType::Merge);
                      }));
}

void MainSceneUI::OnNewFriendTaskRewards(const EventArgs& args) {
    Node* gift = GiftObject(args);
    AlertMgr* alerts = AlertMgr::Instance();
    if (gift && alerts) {
        const Ref<Node> shown(*gift);
        const std::optional<RewardConfigSet> set = RewardSet(args);
        // Points into the event's arguments, so the action is copied below before the overlay's
        // callback takes it along.
        const std::function<void()>* finish = EventArg<std::function<void()>>(args, 2);
        std::function<void()> done = finish ? *finish : std::function<void()>();
        alerts->ShowAlert(
            std::string(FlyRewardCollectActivity::kPath), AlertOpenAnim::None, AlertDim::Own,
            OpenedAs<FlyRewardCollectActivity>(*this, [shown, set, done](FlyRewardCollectActivity& overlay) {
                // The finish action is optional, and calling an empty std::function throws, hence
                // the check inside. The callback is bound to the overlay, not to the main screen.
                overlay.ShowRewardLayer(shown.Get(), set, false, OwnedCallback<>(overlay, [done] {
                                            if (done) done();
                                        }));
            }));
    }
    // Runs for events without a gift too, and does not wait for the overlay's finish action.
    UpdateNewFriendTaskActivity();
}

// What the event carries decides the overlay: rewards alone are laid out together, a gift with
// rewards opens as a box, and a gift alone is shown without rewards. With neither, nothing opens.
void MainSceneUI::OnCollectActivityRewards(const EventArgs& args) {
    Node* gift = GiftObject(args);
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    const std::optional<RewardConfigSet> set = RewardSet(args);
    // A gift whose node is already gone counts as no gift, so its rewards are still shown.
    if (!gift) {
        // Several stages passed at once come as their rewards alone, laid out together.
        if (set)
            alerts->ShowAlert(std::string(FlyRewardCollectActivity::kPath), AlertOpenAnim::None, AlertDim::Own,
                              OpenedAs<FlyRewardCollectActivity>(*this, [set](FlyRewardCollectActivity& overlay) {
                                  overlay.ShowRewardLayer(set, ModuleType::StageReward, true);
                              }));
        return;
    }
    const Ref<Node> box(*gift);
    if (set) {
        alerts->ShowAlert(std::string(FlyRewardGiftBoxAndOpen::kPath), AlertOpenAnim::None, AlertDim::None,
                          OpenedAs<FlyRewardGiftBoxAndOpen>(*this, [box, set](FlyRewardGiftBoxAndOpen& overlay) {
                              overlay.ShowRewardLayer(box.Get(), set, ModuleType::StageReward);
                          }));
        return;
    }
    alerts->ShowAlert(std::string(FlyRewardCollectActivity::kPath), AlertOpenAnim::None, AlertDim::Own,
                      OpenedAs<FlyRewardCollectActivity>(*this, [box](FlyRewardCollectActivity& overlay) {
                          overlay.ShowRewardLayer(box.Get(), std::nullopt, false);
                      }));
}

// Touches go off while the bar counts the item up, and the callback given to ShowAddNums turns
// them on again. Meanwhile the item alert is closed, and half a second later the background effect
// is removed and the bar's canvas returns to its usual sorting.
void MainSceneUI::OnCollectActivityItems(const EventArgs& args) {
    StageRewardBar* bar = stageRewardBtn.Get();
    if (Destroying() || !bar) return;
    MainSceneUIEx::SetTouchEnable(this, false);
    const Ref<Node>* item = EventArg<Ref<Node>>(args, 0);
    const Ref<Node>* background = EventArg<Ref<Node>>(args, 1);
    const Ref<Node> effect = background ? *background : Ref<Node>();
    // The effect and the item move under the bar before the alert is closed below, so that closing
    // it cannot take them along.
    if (Node* node = effect.Get()) GameObjectU::MoveToNewParentAndCorrectPos(node, &bar->GetNode());
    if (Node* node = item ? item->Get() : nullptr) {
        GameObjectU::MoveToNewParentAndCorrectPos(node, &bar->GetNode());
        bar->ShowAddNums(node, OwnedCallback<>(*this, [this] { MainSceneUIEx::SetTouchEnable(this, true); }));
    }
    if (AlertMgr* alerts = AlertMgr::Instance())
        alerts->CallBaseAlert_OnCloseBtn(std::string(kCollectItemShowAlertPath), false);
    DelayedCall(kCollectItemsSettle, [self = Ref<MainSceneUI>(this), effect] {
        MainSceneUI* screen = self.Get();
        if (!screen || screen->Destroying()) return;
        // Hidden before the canvas changes its sorting, so that the effect does not show in the
        // new order; it is destroyed last.
        if (Node* node = effect.Get()) node->SetActive(false);
        screen->ShowCollectItemsView(false);
        if (Node* node = effect.Get()) screen->GetWorld().Destroy(*node);
    });
}

void MainSceneUI::OnCollectActivityRewardsFinished(const EventArgs&) {
    if (StageRewardBar* bar = stageRewardBtn.Get()) bar->SetEndAni();
}

// Passing true leaves the top and bottom hubs alone, since the top hub's shift is taken from its
// current position and would add up with each call. The bar is still rebuilt and the side hubs
// refitted: once the module has closed, with a notch of 80, their top offset goes from -200 to
// -20.
void MainSceneUI::OnCollectActivityFinished(const EventArgs&) { SetMainHubPosition(true); }

// With true the bar's canvas sorts by itself instead of with its parent, and false puts it back.
// The canvas is set by SetMainHubPosition once the bar has loaded; until then, or with the module
// closed, this does nothing.
void MainSceneUI::ShowCollectItemsView(bool isShow) {
    if (Canvas* canvas = stageRewardBtnCanvas.Get()) canvas->overrideSorting = isShow;
}

}  // namespace vr
