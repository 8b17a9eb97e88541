/*
 * Shows one reward as an icon and flies it to the bar or button that collects it. SetData takes
 * the config, picks the target, sets up the labels and sprites, and starts the flight itself for
 * the Normal and CoinClone kinds, while a boxed reward waits for BoxClicked. A coin reward does
 * not fly as itself: it spawns copies of its own prefab, and each copy runs SetData again as a
 * CoinClone, so this class is both the spawner and the single coin. Flights report through Land on
 * arrival or FlyFailed when they cannot run, and flightEnded keeps a late failure from being
 * reported after an end.
 */
#include "rewards/SingleReward.h"

#include "app/AudioMgr.h"
#include "app/DeviceU.h"
#include "app/items/ItemMgr.h"
#include "app/items/RewardU.h"
#include "app/shell/SceneMgr.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/CosmeticRandom.h"
#include "core/ObserverMgr.h"
#include "core/PlatformU.h"
#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/flow/windows/TempGetFlyCoinAlert.h"
#include "rewards/FlyCoinText.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"

#include <algorithm>
#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(SingleReward)

namespace {

// Item ids as they arrive in the reward config; the choice of target, labels and flight path all
// branch on them.
constexpr int32_t kLives = 1;
constexpr int32_t kCoins = 2;
constexpr int32_t kStars = 3;
constexpr int32_t kSuperColor = 25;
constexpr int32_t kDoubleRewards = 31;
constexpr int32_t kThreeMoreLives = 33;
constexpr int32_t kMergeItems = 41;
// Item 33 sets the lives to eight, so it always reads 8.
constexpr int32_t kThreeMoreLivesShown = 8;

constexpr std::string_view kIconSheet = "NotAtlas/Common_Icon";
constexpr std::string_view kBigIconSheet = "NotAtlas/Common_IconBig";
constexpr std::string_view kPileSheet = "NotAtlas/Reward_Icon";

Tweens* TweensNow() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? &engine->GetTweens() : nullptr;
}

// With no SceneMgr this answers false, so targets are then looked up on the main screen.
bool InLevelScene() {
    SceneMgr* scenes = SceneMgr::Instance();
    return scenes && scenes->IsInLevelScene();
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->SetText(text);
}

// Both life items share the life bar as target, the life flight and the shorter light effect.
bool IsLife(int32_t itemId) { return itemId == kLives || itemId == kThreeMoreLives; }

// A 0-to-1 value tween whose every step hands t to the setter.
Tween Progress(Tweens& tweens, const Object& owner, float duration, std::function<void(float)> step) {
    // The getter and the setter are separate closures that must see the same value, and both
    // outlive this call, so the value lives on the heap and is shared between them.
    auto t = std::make_shared<float>(0.0f);
    Tween tween = tweens.To([t] { return *t; },
                            [t, step = std::move(step)](float v) {
                                *t = v;
                                step(v);
                            },
                            1.0f, duration);
    tween.SetTarget(owner);
    return tween;
}

// The named bar or button of the main screen, found by the name the screen gives it; while the main screen is not
// open, the first shown node of that name in the scene.
Node* MainScreenChild(std::string_view name) {
    AlertMgr* alerts = AlertMgr::Instance();
    // When the main screen is open its answer is final: a missing child gives null and the wider
    // search below is not tried.
    if (BaseAlert* screen = alerts ? alerts->GetAlert(std::string(SingleReward::kMainSceneUIPath)) : nullptr)
        return screen->GetNode().FindDeep(name);
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return nullptr;
    Node* found = nullptr;
    // The scene root is walked before the persistent root, so on a name clash the scene's node
    // wins. The walk does not stop at a hit; the test on found keeps later matches from replacing
    // the first.
    for (Node* top : {&engine->GetWorld().SceneRoot(), &engine->GetWorld().PersistentRoot()})
        top->ForEachInSubtree([&found, name](Node& node) {
            if (!found && node.Name() == name && node.ActiveInHierarchy()) found = &node;
        });
    return found;
}

// Where the level's coin bar takes coins: its "FlyTarget_CoinBar", else the bar itself.
Node* TempCoinBarTarget() {
    AlertMgr* alerts = AlertMgr::Instance();
    auto* bar = alerts ? alerts->GetAlert<TempGetFlyCoinAlert>(std::string(TempGetFlyCoinAlert::kPath)) : nullptr;
    if (!bar) return nullptr;
    // Null means the bar is not open; an open bar without the named child still gives its own
    // transform.
    Node* target = bar->GetNode().FindDeep("FlyTarget_CoinBar");
    return target ? target : bar->GetFlyTargetTransform();
}

// The level's coin bar learns what it is to count: the counts the caller knows, when it knows both, and the coins on
// their way.
void HandOverCoinCounts(TempGetFlyCoinAlert& bar, int32_t start, int32_t final, int32_t count) {
    // A negative count stands for unknown, while zero is a real count. Unless both are known,
    // neither field is touched, so the bar never gets half a pair. The fields are written before
    // DoShow so that it can read them.
    if (start >= 0 && final >= 0) {
        bar.StartShowCoinCount = start;
        bar.FinalShowCoinCount = final;
    }
    bar.DoShow(count);
}

}  // namespace

// The limits are 500, 1000 and 10000: 499 gives pile 1, 500 and 999 give pile 2, 1000 and 9999
// give pile 3, and 10000 gives pile 4. Zero and negative counts also fall to pile 1.
std::string_view SingleReward::CoinPileName(int32_t count) {
    if (count < 500) return "Icon_CoinPile1";
    if (count < 1000) return "Icon_CoinPile2";
    if (count <= 9999) return "Icon_CoinPile3";
    return "Icon_CoinPile4";
}

// Keeps the same limits as CoinPileName; change both together or one amount will show different
// pile sizes in different places.
std::string_view SingleReward::EndlessCoinPileName(int32_t count) {
    if (count < 500) return "Icon_CoinPileEndless1";
    if (count < 1000) return "Icon_CoinPileEndless2";
    if (count <= 9999) return "Icon_CoinPileEndless3";
    return "Icon_CoinPileEndless4";
}

// An end scale set through SetEndScale holds until the node is disabled, so a reused icon needs it
// set again for its next showing.
void SingleReward::OnDisable() {
    useEndScale = false;
    Super::OnDisable();
}

// Hides every part, the root included, so that the show methods need only turn on what the new
// reward uses. The root comes back either in SetData or when a flight begins.
void SingleReward::Reset() {
    Show(root, false);
    Show(coinObj, false);
    Show(starObj, false);
    Show(starNumText, false);
    Show(itemObj, false);
    Show(itemNumText, false);
    Show(lifeNumText, false);
    Show(itemEndlessObj, false);
    Show(coinNumText, false);
    Show(jackpotCoinNumText, false);
    // A pile's count from an earlier showing must not stay behind on a reused icon.
    Show(moreCoinNumText, false);
}

// Without a config the icon is left hidden and the earlier reward's fields stay as they were.
// Otherwise the order matters: the fields come first because ChooseTarget and the show methods
// read them, and the flight comes last because it needs the target and may end, callbacks
// included, before SetData returns.
std::string SingleReward::SetData(const std::optional<RewardConfig>& cfg, SingleRewardType rewardType,
                                  OwnedCallback<> callback, float delay, bool birthScale,
                                  ShowCoinBarType showCoinBarType) {
    Reset();
    if (!cfg) return "";
    rewardCfg = cfg;
    curRewardType = rewardType;
    flyCallback = std::move(callback);
    curDelay = delay;
    isBirthScale = birthScale;
    showCoinBarType_ = showCoinBarType;
    // Clones count as normal too, which makes them fly at once and gives them the scatter and
    // fade-in of FlyCoinToTarget.
    isNormal = rewardType == SingleRewardType::Normal || rewardType == SingleRewardType::CoinClone;
    // Rearms failure reporting for this showing; left true from an earlier flight, it would make
    // FlyFailed return silently.
    flightEnded = false;

    itemId = cfg->itemId;
    itemNumValue = itemId == kThreeMoreLives ? kThreeMoreLivesShown : cfg->rewardCount;
    itemTime = cfg->rewardTime;
    ChooseTarget();

    if (itemId == kCoins)
        ShowCoin();
    else
        ShowStarLifeOrItem();

    if (isNormal) {
        // The super colour is shown from its own node, never flown from here.
        if (itemId == kSuperColor)
            FlyFailed();
        else
            RewardFly();
    } else if (rewardType != SingleRewardType::Box) {
        // A boxed reward is left hidden here; the life, star and prop flights turn the root on
        // themselves once BoxClicked has started them.
        Show(root, true);
    }
    return resPath;
}

void SingleReward::ShowCoin() {
    Show(coinObj, true);
    Show(starObj, false);
    Show(itemObj, false);
    Show(itemNumText, false);
    Show(lifeNumText, false);
    Show(itemEndlessObj, false);
    const std::string count = std::to_string(itemNumValue);
    // Shared by the kinds that show a still coin picture with a count beside it. The image stays
    // disabled until its sprite has arrived, so a reused icon does not flash its previous picture.
    auto picture = [this](std::string_view sheet, std::string_view name, const Ref<Label>& text,
                          const std::string& shown) {
        Show(normalCoin, false);
        if (Image* icon = coinIcon.Get()) {
            icon->GetNode().SetActive(true);
            icon->SetEnabled(false);
            // The load may finish after the image is gone, so the callback holds a reference it
            // can test instead of the raw pointer.
            Ref<Image> iconRef(*icon);
            resPath = AssetUEx::LoadSprite(*icon, *this, sheet, name,
                                           OwnedCallback<>(*this,
                                                           [iconRef] {
                                                               if (Image* live = iconRef.Get()) live->SetEnabled(true);
                                                           }),
                                           true);
        }
        Show(text, true);
        SetText(text, shown);
    };
    switch (curRewardType) {
        // The spawner shows no coin of its own, neither model nor picture, because the clones are
        // what the player sees flying.
        case SingleRewardType::Normal:
            Show(normalCoin, false);
            Show(coinIcon, false);
            DelayCallU::DelayCall(0.15f, [] { AudioMgr::PlaySound("Common/SFX_CoinGet", 1, false, true); });
            break;
        // A clone shows the turning coin and carries no number.
        case SingleRewardType::CoinClone:
            Show(normalCoin, true);
            Show(coinIcon, false);
            break;
        case SingleRewardType::Spin:
            picture(kIconSheet, "Icon_Coin", coinNumText, count);
            DelayCallU::DelayCall(0.15f, [] { AudioMgr::PlaySound("Common/SFX_CoinGet"); });
            break;
        case SingleRewardType::SpinJackpot:
            picture(kPileSheet, "Icon_CoinPile3", jackpotCoinNumText, count);
            AudioMgr::PlaySound("MainScene/Turntable_Rewards");
            DelayCallU::DelayCall(0.26666668f, [] { AudioMgr::PlaySound("MainScene/Turntable_CoinGet"); });
            break;
        case SingleRewardType::CollectActivity:
        case SingleRewardType::NewFriendTaskReward:
            picture(kPileSheet, EndlessCoinPileName(itemNumValue), moreCoinNumText, count);
            break;
        case SingleRewardType::CollectActivityReward:
            picture(kPileSheet, CoinPileName(itemNumValue), coinNumText, count);
            break;
        default:
            picture(kIconSheet, "Icon_Coin", coinNumText, count);
            break;
    }
}

void SingleReward::ShowStarLifeOrItem() {
    // These two kinds use the badge for plain counts as well as for durations, which changes both
    // the visibility choices and the badge text below.
    const bool collectKinds =
        curRewardType == SingleRewardType::CollectActivity || curRewardType == SingleRewardType::CollectActivityReward;
    const std::string count = std::to_string(itemNumValue);
    // The badge holds the text of itemTimeText; withMark also shows the icon beside it, which is
    // wanted for timed boosters but not for lives or plain counts.
    auto badge = [this](bool withMark) {
        Show(itemEndlessObj, true);
        Show(itemEndlessIcon, withMark);
    };

    if (itemId == kStars) {
        Show(starObj, true);
        Show(coinObj, false);
        Show(itemObj, false);
        // A star reads its count as an item does, also when it springs out of a box among other rewards.
        Show(starNumText, true);
        SetText(starNumText, "x" + count);
        // Stars return before PlayAppearEffects, so they place their own light here.
        if (isNormal) PlaceEffect(kStarShowLight, 0.2f, 1.0f);
        return;
    }

    Show(itemObj, true);
    Show(coinObj, false);
    Show(starObj, false);
    if (itemId == kLives || itemId == kThreeMoreLives) {
        Show(itemNumText, false);
        // Item 33 is never treated as timed, whatever time its config carries; it shows its fixed
        // count of 8.
        const bool timed = itemId == kLives && itemTime > 0;
        if (timed || collectKinds) {
            Show(lifeNumText, false);
            badge(false);
        } else {
            Show(lifeNumText, true);
            Show(itemEndlessObj, false);
        }
    } else if (ItemU::IsLevelStartBoosterItem(itemId) || itemId == kDoubleRewards) {
        Show(lifeNumText, false);
        // A booster has three looks: with a time, the badge with its mark; untimed in
        // CollectActivity, the badge with a count such as x3; otherwise the plain count label.
        if (itemTime > 0) {
            Show(itemNumText, false);
            badge(true);
        } else if (curRewardType == SingleRewardType::CollectActivity) {
            Show(itemNumText, false);
            badge(false);
        } else {
            Show(itemNumText, true);
            Show(itemEndlessObj, false);
        }
    } else {
        // Items of no special kind show their count even when the config gives them a time.
        Show(itemNumText, true);
        Show(lifeNumText, false);
        Show(itemEndlessObj, false);
    }

    // All the labels are filled whatever is visible, since the branches above have already settled
    // which of them can be seen.
    SetText(itemNumText, "x" + count);
    SetText(lifeNumText, count);
    // In the collect kinds the badge falls back from time to count, then to nothing: a time above
    // zero is formatted, else a count of 5 reads x5, else the text is empty. In the other kinds
    // the time is formatted even when it is zero, which does not show because the badge is then
    // hidden.
    std::string duration;
    if (collectKinds)
        duration = itemTime > 0 ? RewardU::GetRewardsShowTime(itemTime) : (itemNumValue > 0 ? "x" + count : "");
    else
        duration = RewardU::GetRewardsShowTime(itemTime);
    SetText(itemTimeText, duration);
    // Texts of four or more bytes shrink the badge a little: x12 keeps scale 1, x100 gets 0.9.
    if (Node* badgeNode = itemEndlessObj.Get()) badgeNode->SetLocalScale(duration.size() < 4 ? 1.0f : 0.9f);

    if (Image* icon = itemIconImg.Get()) {
        icon->SetEnabled(false);
        Ref<Image> iconRef(*icon);
        OwnedCallback<> arrived(*this, [iconRef] {
            if (Image* live = iconRef.Get()) live->SetEnabled(true);
        });
        if (itemId == kSuperColor && !collectKinds) {
            resPath = AssetUEx::LoadSprite(*icon, *this, kBigIconSheet, "IconBig_SuperColor", arrived, true);
        } else {
            // CollectActivity asks for the icon with a fixed time, so its picture does not depend
            // on the reward's real time.
            const int64_t shownTime = curRewardType == SingleRewardType::CollectActivity ? 9999 : itemTime;
            resPath = AssetUEx::LoadSprite(*icon, *this, kIconSheet, RewardU::GetRewardsIcon(itemId, shownTime),
                                           arrived, false);
        }
    }
    PlayAppearEffects();
}

// The box and collect kinds appear silently. The others get the sound, but the light is kept for
// those that fly at once.
void SingleReward::PlayAppearEffects() {
    if (curRewardType == SingleRewardType::Box || curRewardType == SingleRewardType::CollectActivity ||
        curRewardType == SingleRewardType::CollectActivityReward)
        return;
    AudioMgr::PlaySound("MainScene/SFX_PropAppear");
    if (!isNormal) return;
    // With a birth scale the light waits 0.2 seconds, while the icon is still popping up; without
    // one it comes almost immediately. Lives get 0.45 seconds of light, other items 1.2.
    PlaceEffect(kPropEmitLight, isBirthScale ? 0.2f : 0.01f, IsLife(itemId) ? 0.45f : 1.2f);
}

// An effect under the reward's parent, drawn just behind the reward, gone after `life` seconds.
void SingleReward::PlaceEffect(std::string_view path, float delay, float life) {
    // The path is copied into a string because the view passed in may no longer be valid when the
    // delayed call runs.
    DelayCallU::DelayCall(&GetNode(), delay, [this, path = std::string(path), life] {
        Node* parent = GetNode().Parent();
        if (!parent) return;
        AssetUEx::Instantiate(*this, path, parent, InstanceCallback(*this, [this, life](const std::string&, Node* fx) {
            if (!fx) return;
            // Position and order are read when the effect has loaded, not when it was requested,
            // so it appears where the reward is by then.
            fx->SetWorldPosition(GetNode().WorldPosition());
            fx->SetSiblingIndex(std::max(0, GetNode().SiblingIndex()));
            fx->GetWorld().DestroyAfter(*fx, life);
        }));
    });
}

// Fills target, or leaves it empty when there is nowhere to fly. It reads itemId, itemNumValue,
// curRewardType and showCoinBarType_, so SetData must have stored them first.
void SingleReward::ChooseTarget() {
    target = {};
    const bool tempBar = showCoinBarType_ == ShowCoinBarType::ShowCoinBarType_Show || InLevelScene();
    if (tempBar) {
        // With the level's coin bar in use only coins have somewhere to go. Any other reward keeps
        // an empty target, and its flight ends in FlyFailed.
        if (itemId != kCoins) return;
        // The spawner opens the bar but keeps no target, since it does not fly. Its clones are set
        // up later and look the bar up for themselves in the branch below.
        if (curRewardType == SingleRewardType::Normal) {
            AlertMgr* alerts = AlertMgr::Instance();
            if (!alerts) return;
            // The counts are copied into the callback, so StartShowCoinCount and
            // FinalShowCoinCount must be set before SetData; changing them afterwards does not
            // reach the bar.
            const int32_t start = StartShowCoinCount;
            const int32_t final = FinalShowCoinCount;
            const int32_t count = itemNumValue;
            alerts->ShowAlert(std::string(kTempCoinBarPath), AlertOpenAnim::None, AlertDim::None,
                              OpenedAs<TempGetFlyCoinAlert>([start, final, count](TempGetFlyCoinAlert& bar) {
                                  HandOverCoinCounts(bar, start, final, count);
                              }));
        } else if (curRewardType == SingleRewardType::CoinClone) {
            if (Node* bar = TempCoinBarTarget()) target = Ref<Node>(*bar);
        }
        return;
    }
    Node* found = nullptr;
    if (IsLife(itemId))
        found = MainScreenChild("FlyTarget_LifeBar");
    else if (itemId == kCoins)
        found = MainScreenChild("FlyTarget_CoinBar");
    else if (itemId == kStars)
        found = MainScreenChild("FlyTarget_StarBar");
    else if (itemId == kMergeItems)
        found = MainScreenChild("mergeBtnRoot");
    else if (!(found = MainScreenChild("FlyTarget_StartGameBtn")))
        found = MainScreenChild("StartGameBtn");
    // A failed lookup leaves the target empty, which the flight methods answer with FlyFailed.
    if (found) target = Ref<Node>(*found);
}

// For a Normal coin reward using the level's bar, target is empty because ChooseTarget merely
// opened that bar, so it is looked up afresh on each call and is null while the bar is not open.
Node* SingleReward::CloneTarget() const {
    if (itemId != kCoins || curRewardType != SingleRewardType::Normal) return target.Get();
    if (showCoinBarType_ == ShowCoinBarType::ShowCoinBarType_Show || InLevelScene()) return TempCoinBarTarget();
    return target.Get();
}

// Runs the fail callback at most once per SetData, and not at all after a landing. Several paths
// can report the same failure, such as a missing parent and a failed clone.
void SingleReward::FlyFailed() {
    if (flightEnded) return;
    flightEnded = true;
    if (flyFailCallback) flyFailCallback();
}

// The common end of a successful flight. The flight is marked ended before flyCallback runs, so a
// FlyFailed raised from inside the callback is ignored. An empty event name or sound skips that
// step; withItemId sends the item id along with the event.
void SingleReward::Land(std::string_view eventName, bool withItemId, std::string_view sound) {
    flightEnded = true;
    GetNode().SetActive(false);
    if (flyCallback) flyCallback();
    if (!eventName.empty()) {
        if (withItemId)
            ObserverMgr::Notify_WithArray(eventName, itemId);
        else
            ObserverMgr::Notify_WithArray(eventName);
    }
    if (!sound.empty()) AudioMgr::PlaySound(sound);
}

// The item is tested before the box kind, so lives, coins and stars fly the same way out of a box
// as elsewhere; the box flight is left for the remaining items.
void SingleReward::RewardFly() {
    if (IsLife(itemId)) return FlyLifeToTarget();
    if (itemId == kCoins) {
        if (curRewardType == SingleRewardType::CoinClone) return FlyCoinToTarget();
        StartRoutine(FlyCoin());
        return;
    }
    if (itemId == kStars) return FlyStarToTarget();
    if (curRewardType == SingleRewardType::Box) return FlyPropToTarget_IsBox();
    FlyPropToTarget_NotBox();
}

// The delay is tied to this node and uses the target SetData chose; SetData must therefore have
// run before the click.
void SingleReward::BoxClicked() {
    DelayCallU::DelayCall(&GetNode(), 0.15f, [this] { RewardFly(); });
}

void SingleReward::SetEndScale(float scale) {
    useEndScale = true;
    endScale = scale;
}

void SingleReward::SetRootScale(float x, float y, float z) {
    if (Node* r = root.Get()) r->SetLocalScale(glm::vec3(x, y, z));
}

void SingleReward::SetRootScale(float scale) { SetRootScale(scale, scale, scale); }

void SingleReward::SetRewardOpacity(float opacity) {
    if (CanvasGroup* group = canvasGroup.Get()) group->alpha = opacity;
}

void SingleReward::RunFadeInAction(float time) {
    CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    group->alpha = 0;
    TweenEx::FadeToU(group, 1, time);
}

// Works in the parent's local space, unlike the reward flights, which use world positions, so
// endPos must be local too. It moves the node and nothing more: no callback, event or hiding
// follows at the end.
void SingleReward::FlyToEndPos_bezier(glm::vec3 endPos, float time) {
    Tweens* tweens = TweensNow();
    if (!tweens) return;
    const glm::vec3 p0 = GetNode().LocalPosition();
    const glm::vec3 p1 = p0 + glm::vec3(160, 160, 0);
    Progress(*tweens, *this, time, [this, p0, p1, endPos](float t) {
        GetNode().SetLocalPosition(BezierU::CalculateCubicBezierPoint(t, p0, p1, endPos, endPos));
    });
}

// --- The coin shower --------------------------------------------------------------------------------------------

Routine SingleReward::FlyCoin() {
    // The spawner fades itself out while its clones, which are siblings and not children, stay
    // visible. No coin is launched until the count text has loaded, and without that text the
    // whole flight counts as failed.
    if (ClipPlayer* clips = animator.Get()) clips->SetTrigger("disappear");
    co_await Seconds(0.1);
    if (CanvasGroup* group = canvasGroup.Get()) TweenEx::FadeToU(group, 0, 0.2f);
    Node* parent = GetNode().Parent();
    if (!parent) {
        FlyFailed();
        co_return;
    }
    AssetUEx::Instantiate(*this, kFlyCoinTextPath, parent, InstanceCallback(*this, [this](const std::string&, Node* t) {
        if (!t) {
            FlyFailed();
            return;
        }
        ShowFlyCoinTxt(t);
    }));
}

void SingleReward::ShowFlyCoinTxt(Node* text) {
    AudioMgr::PlaySound("MainScene/Coin_Collect");
    text->SetActive(false);
    Ref<Node> textRef(*text);
    // Clone i is set up i intervals after the first, which spreads the coins into a stream. The
    // calls are tied to this node, so it has to stay alive until the last one has run.
    for (int i = 0; i < kCoinClones; ++i)
        DelayCallU::DelayCall(&GetNode(), static_cast<float>(i) * kCloneInterval,
                              [this, i, textRef] { SetUpClone(i, textRef); });
}

void SingleReward::SetUpClone(int index, Ref<Node> textRef) {
    Node* parent = GetNode().Parent();
    if (!parent) {
        if (index == kCoinClones - 1) FlyFailed();
        return;
    }
    // The last clone speaks for the whole shower: its landing runs the spawner's callback and its
    // failure is the spawner's failure. Losing an earlier clone costs no more than that coin's hit
    // notice.
    const bool last = index == kCoinClones - 1;
    AssetUEx::Instantiate(
        *this, kPrefabPath, parent, InstanceCallback(*this, [this, index, last, textRef](const std::string&, Node* n) {
            SingleReward* clone = n ? n->Get<SingleReward>() : nullptr;
            if (!clone) {
                if (n) Log::Error("singleReward null");
                if (last) FlyFailed();
                return;
            }
            if (Node* r = clone->root.Get()) r->SetLocalScale(1.0f);
            n->SetLocalScale(1.0f);
            // Clones share the spawner's parent, so its local position can be copied directly.
            n->SetLocalPosition(GetNode().LocalPosition());
            n->SetActive(true);
            clone->SetRewardOpacity(1);
            // Every new clone is added among the same siblings, so the text is moved to the end
            // again each time to stay drawn over the coins.
            if (Node* text = textRef.Get()) text->SetAsLastSibling();
            // Each coin turns at its own phase, its shadow with it.
            const float phase = static_cast<float>(CosmeticRandom::Int(0, 22)) / 60.0f;
            for (const Ref<Image>* part : {&clone->coinAnim, &clone->coinShadowAnim})
                if (Image* image = part->Get())
                    if (auto* clips = image->GetNode().Get<ClipPlayer>()) {
                        const char* name = part == &clone->coinAnim ? "rotate" : "rotate_shadow";
                        // Play wants a fraction of the clip, so the phase in seconds is wrapped to
                        // the clip's length and divided by it: 0.2 seconds into a 0.5 second clip
                        // starts at 0.4. A length of zero starts at 0 and avoids the division.
                        const float length = clips->ClipLength(name);
                        clips->Play(
                            name, {.normalizedTime = length > 0 ? std::fmod(phase, length) / length : 0, .loop = true});
                    }
            // Whole-number division: the remainder is not part of any hit notice, and an amount
            // smaller than the number of clones gives a share of 0.
            const int32_t share = std::max(0, itemNumValue / kCoinClones);
            const bool tempBar = showCoinBarType_ == ShowCoinBarType::ShowCoinBarType_Show || InLevelScene();
            OwnedCallback<> landed;
            if (last) {
                landed = OwnedCallback<>(*this, [this] {
                    flightEnded = true;
                    if (flyCallback) flyCallback();
                    if (InLevelScene())
                        ObserverMgr::Notify_WithArray("TempCoinFlyEnd");
                    else
                        ObserverMgr::Notify_WithArray("Coin_ShowChange");
                });
                // The clone's flight starts inside SetData and can fail right there, so the fail
                // callback has to be in place before that call.
                clone->SetFlyFailCallback(OwnedCallback<>(*this, [this] { FlyFailed(); }));
            } else {
                landed = OwnedCallback<>(*this, [share, tempBar] {
                    ObserverMgr::Notify_WithArray(tempBar ? "TempCoinFlyHit" : "MainSceneUI_FlyToCoinBar", share);
                });
            }
            // The clone receives the full config, so its own itemNumValue is the whole amount; the
            // share travels only in the hit notice.
            clone->SetData(rewardCfg, SingleRewardType::CoinClone, landed, 0, true, showCoinBarType_);
            // The count text starts once, with the first coin, and shows the whole amount.
            if (index == 0)
                if (Node* text = textRef.Get()) {
                    if (auto* coinText = text->Get<FlyCoinText>())
                        coinText->Play(GetNode().LocalPosition(), itemNumValue);
                }
        }));
}

void SingleReward::FlyCoinToTarget() {
    Node* goal = target.Get();
    Tweens* tweens = TweensNow();
    if (!goal || !tweens) return FlyFailed();
    Node& self = GetNode();
    // Each coin is shifted by up to 0.7 units on both axes so the clones do not fly as one. The
    // curve's start is read after the shift; read earlier, the coin would jump back when the
    // flight begins.
    if (isNormal)
        self.SetWorldPosition(self.WorldPosition() +
                              glm::vec3(CosmeticRandom::Float(-0.7f, 0.7f), CosmeticRandom::Float(-0.7f, 0.7f), 0));
    const glm::vec3 p0 = self.WorldPosition();
    // The control point lies five units below the start, so the coin dips before it climbs towards
    // the bar.
    const glm::vec3 p1 = p0 + glm::vec3(-1, -5, 0);
    self.SetLocalScale(0.3f);
    TweenEx::ScaleToU(&self, 1.05f, 0.3f);
    Show(root, true);
    if (ClipPlayer* clips = animator.Get()) clips->SetTrigger("idle");
    if (isNormal)
        for (const Ref<Image>* part : {&coinAnim, &coinShadowAnim})
            if (Image* image = part->Get()) {
                image->color = glm::vec4(1, 1, 1, 0);
                TweenEx::ColorToU(image, glm::vec4(1), 0.2f);
            }
    Ref<Node> goalRef(*goal);
    Sequence flight = tweens->MakeSequence();
    // The pause lets the coin grow from 0.3 to nearly full size before it moves.
    flight.AppendInterval(0.28f);
    flight.Append(Progress(*tweens, *this, 1.0f, [this, goalRef, p0, p1](float t) {
                      // The bar's position is read at every step, so the coin follows a bar that
                      // is still sliding in. If the bar disappears the coin stays where it is, but
                      // the sequence goes on and still lands.
                      Node* bar = goalRef.Get();
                      if (!bar) return;
                      glm::vec3 p3 = bar->WorldPosition();
                      GetNode().SetWorldPosition(BezierU::CalculateCubicBezierPoint(t, p0, p1, p3, p3));
                  }).SetEase(Ease::InCubic));
    flight.AppendCallback(*this, [this] {
        AudioMgr::PlaySound("Common/SFX_CoinFlyColumn", 1, false, true);
        Land("", false, "");
    });
    flight.SetTarget(*this);
    if (Image* shadow = coinShadowAnim.Get()) {
        Node* node = &shadow->GetNode();
        // The shadow drifts away from the coin and back as if the coin rose and sank. Its steps
        // add up to 0.28 + 0.3 + 0.5 + 0.2 = 1.28 seconds, the same as the pause and flight above;
        // keep the two in step.
        Sequence drift = tweens->MakeSequence();
        drift.AppendInterval(0.28f);
        drift.Append(tweens->LocalMove(node, glm::vec3(30, -30, 0), 0.3f));
        drift.AppendInterval(0.5f);
        drift.Append(tweens->LocalMove(node, glm::vec3(10, -10, 0), 0.2f));
        drift.SetTarget(*this);
    }
}

// --- Stars ---------------------------------------------------------------------------------------------------------

void SingleReward::FlyStarToTarget() {
    Node* goal = target.Get();
    Node* parent = GetNode().Parent();
    if (!goal || !parent) return FlyFailed();
    if (isNormal) GetNode().SetLocalScale(0.17f);
    Show(root, true);
    if (ClipPlayer* clips = animator.Get()) clips->SetTrigger("idle");
    // Requests the asset and nothing more; the empty callback means the flight neither waits for
    // it nor uses the result.
    AssetUEx::LoadAsset(*this, kStarHit, AssetCallback{});

    // A low-end device gets one trail loaded from its own prefab, so the flight starts when that
    // arrives. Other devices copy the two trail nodes already on the icon and start at once.
    if (DeviceU::IsLowDevice()) {
        AssetUEx::Instantiate(*this, kStarTrail, parent, InstanceCallback(*this, [this](const std::string&, Node* t) {
            if (!t) return FlyFailed();
            FlyStarWithTrails({Ref<Node>(*t)});
        }));
        return;
    }
    std::vector<Ref<Node>> trails;
    for (const Ref<Node>* source : {&starCollectParticle_Trial3, &starCollectParticle_Trial4})
        if (Node* s = source->Get()) trails.emplace_back(GetNode().GetWorld().Instantiate(*s, parent));
    if (trails.empty() || !starCollectParticle_Trial3) return FlyFailed();
    FlyStarWithTrails(trails);
}

void SingleReward::FlyStarWithTrails(const std::vector<Ref<Node>>& trails) {
    // Checked again because on the low-end path a load lies between the first check and this one,
    // and the target may have gone meanwhile.
    Node* goal = target.Get();
    Tweens* tweens = TweensNow();
    if (!goal || !tweens) return FlyFailed();
    for (const Ref<Node>& trail : trails)
        if (Node* t = trail.Get()) {
            t->SetWorldPosition(GetNode().WorldPosition());
            t->SetAsFirstSibling();
            t->SetActive(true);
        }
    Node& self = GetNode();
    const glm::vec3 p0 = self.WorldPosition();
    const glm::vec3 p3(goal->WorldPosition().x, goal->WorldPosition().y, p0.z);
    // Both control points lie to the right, so the star swings out before closing in. From (0, -4)
    // to (-3, 4) the height is 8: the start is drawn back to (-0.6, -4.6), p1 is (3.4, -3.8) and
    // p2 is (-1, 1.6).
    const glm::vec3 d = p0 - p3;
    const glm::vec3 p2(p3.x + 2, p3.y - 0.3f * std::abs(d.y), p0.z);
    const glm::vec3 p0b = p0 - glm::vec3(0.6f, 0.6f, 0);
    const glm::vec3 p1(p0b.x + 4, p0b.y + 0.1f * std::abs(d.y), p0b.z);

    Sequence flight = tweens->MakeSequence();
    flight.Append(tweens->Scale(&self, 1.15f, 0.12f).SetEase(Ease::OutQuad));
    flight.Append(tweens->Scale(&self, 0.86f, 0.08f).SetEase(Ease::OutQuad));
    flight.Append(tweens->Scale(&self, 1.0f, 0.08f).SetEase(Ease::InOutQuint));
    flight.AppendInterval(0.08f);
    flight.Append(tweens->Move(&self, p0b, 0.083333336f));
    flight.AppendCallback(*this, [] {
        // This delay is not tied to the node, so the sound plays even if the star is hidden or
        // gone by then.
        DelayCallU::DelayCall(0.45f, [] { AudioMgr::PlaySound("MainScene/Star_Collect", 1, false, true); });
    });
    flight.Append(Progress(*tweens, *this, 0.85f, [this, p0b, p1, p2, p3, trails](float t) {
                      // Over the flight the star shrinks from 1 to 0.4 and makes one full turn.
                      // The trails are siblings of the icon, not children, so they must be moved
                      // along by hand.
                      Node& node = GetNode();
                      node.SetWorldPosition(BezierU::CalculateCubicBezierPoint(t, p0b, p1, p2, p3));
                      node.SetLocalScale(1 - 0.6f * t);
                      if (Image* star = starIconImg.Get()) star->GetNode().SetLocalRotation(360 * t);
                      for (const Ref<Node>& trail : trails)
                          if (Node* n = trail.Get()) n->SetWorldPosition(node.WorldPosition());
                  }).SetEase(Ease::InQuad));
    flight.AppendCallback(*this, [this, trails] {
        // The first trail goes at once, while the second gets 1.5 seconds to die out at the
        // target. The rotation is put back for the next use of this icon.
        if (Node* first = trails.empty() ? nullptr : trails[0].Get()) {
            first->SetActive(false);
            first->GetWorld().Destroy(*first);
        }
        if (trails.size() > 1)
            if (Node* second = trails[1].Get()) second->GetWorld().DestroyAfter(*second, 1.5f);
        if (Image* star = starIconImg.Get()) star->GetNode().SetLocalRotation(0);
        Land("MainSceneUI_FlyToStarBar", false, "");
    });
    flight.SetTarget(*this);
}

// --- Lives and items -----------------------------------------------------------------------------------------------

void SingleReward::FlyLifeToTarget() {
    Node* goal = target.Get();
    Tweens* tweens = TweensNow();
    if (!goal || !tweens) return FlyFailed();
    Node& self = GetNode();
    // The end lies 0.7 units below the target and keeps the icon's own depth. It is fixed now, so
    // a bar that moves later is not followed.
    const glm::vec3 end(goal->WorldPosition().x, goal->WorldPosition().y - 0.7f, self.WorldPosition().z);
    Show(root, true);
    Sequence flight = tweens->MakeSequence();
    if (isBirthScale) {
        if (isNormal) {
            self.SetLocalScale(0.24f);
            flight.Append(tweens->Scale(&self, 1.632f, 0.12f));
            flight.Append(tweens->Scale(&self, 1.224f, 0.08f));
            flight.Append(tweens->Scale(&self, 1.44f, 0.07f));
            flight.Append(tweens->Scale(&self, 1.2f, 0.07f));
            flight.AppendInterval(0.12f);
        }
        flight.Append(tweens->Move(&self, end, 0.65f).SetEase(Ease::InSine));
        // The swell and shrink take 0.38 + 0.27 = 0.65 seconds, the length of the move they are
        // joined to; change one and the other has to follow.
        Sequence shrink = tweens->MakeSequence();
        shrink.Append(tweens->Scale(&self, 1.5f, 0.38f));
        shrink.Append(tweens->Scale(&self, 0.65f, 0.27f));
        flight.Join(shrink);
    } else {
        if (curDelay > 0) flight.AppendInterval(curDelay);
        flight.Append(tweens->Move(&self, end, 0.65f).SetEase(Ease::InSine));
    }
    flight.AppendCallback(*this, [this] { Land("MainSceneUI_FlyToLifeBar", false, "MainScene/SFX_PropFlyButton"); });
    flight.SetTarget(*this);
}

// The common start of both prop flights. Null means FlyFailed has already been called, so the
// caller just returns and must not read p0 or p2. The end point takes the icon's own depth to keep
// the flight in its plane.
Tweens* SingleReward::BeginPropFlight(glm::vec3& p0, glm::vec3& p2) {
    Node* goal = target.Get();
    Tweens* tweens = TweensNow();
    if (!goal || !tweens) {
        FlyFailed();
        return nullptr;
    }
    p0 = GetNode().WorldPosition();
    p2 = glm::vec3(goal->WorldPosition().x, goal->WorldPosition().y, p0.z);
    Show(root, true);
    if (ClipPlayer* clips = animator.Get()) clips->SetTrigger("idle");
    return tweens;
}

void SingleReward::FlyPropToTarget_NotBox() {
    glm::vec3 p0, p2;
    Tweens* tweens = BeginPropFlight(p0, p2);
    if (!tweens) return;
    Node& self = GetNode();
    Ref<Node> goalRef(target);
    Sequence flight = tweens->MakeSequence();
    // The control point lies behind the start, away from the target, so the icon backs off before
    // it shoots forward: from (0, 0) to (0, 10) it is (0, -4).
    const glm::vec3 p1 = p0 + 0.4f * (p0 - p2);
    // Read before the pop-up sets the scale to 0.24; read afterwards, the flight would run at its
    // lower limit of 0.86 from the first step.
    const float startScale = self.LocalScale().x;
    float flightStart = 0;
    if (isBirthScale && isNormal) {
        self.SetLocalScale(0.24f);
        flight.Append(tweens->Scale(&self, 1.2f, 0.12f));
        flight.Append(tweens->Scale(&self, 0.89f, 0.08f));
        flight.Append(tweens->Scale(&self, 1.04f, 0.07f));
        flight.Append(tweens->Scale(&self, 1.0f, 0.05f));
        flight.AppendInterval(0.15f);
        // The sum of the pop-up steps, 0.12 + 0.08 + 0.07 + 0.05 + 0.15. The end-scale callback is
        // placed by absolute time, so this number must follow any change to those steps.
        flightStart = 0.47f;
    }
    if (curDelay > 0) {
        flight.AppendInterval(curDelay);
        flightStart += curDelay;
    }
    // Once the end scale's own tween has started, it alone sets the scale.
    auto endScaling = std::make_shared<bool>(false);
    flight.Append(Progress(*tweens, *this, 0.8f, [this, goalRef, p0, p1, startScale, endScaling](float t) {
                      glm::vec3 end = p0;
                      // The target is followed while it exists. Once it is gone the curve ends at
                      // the start point instead, so the icon heads back there and then lands as
                      // usual.
                      if (Node* bar = goalRef.Get())
                          end = glm::vec3(bar->WorldPosition().x, bar->WorldPosition().y, p0.z);
                      GetNode().SetWorldPosition(BezierU::CalculateCubicBezierPoint(t, p0, p1, end));
                      // From a start scale of 1 this falls to 0.86 at t = 0.7 and stays there for
                      // the rest of the flight.
                      if (!*endScaling) GetNode().SetLocalScale(std::max(0.86f, startScale - 0.2f * t));
                  }).SetEase(Ease::InQuint));
    // Fires halfway through the 0.8 second flight, leaving 0.4 seconds for the end scale to finish
    // with it: a delay of 0.3 after the pop-up puts the start at 0.77, this call at 1.17 and the
    // landing at 1.57. The flag is read when the call fires, so SetEndScale still counts if called
    // after SetData.
    flight.InsertCallback(flightStart + 0.4f, *this, [this, endScaling] {
        if (!useEndScale) return;
        *endScaling = true;
        TweenEx::ScaleToU(&GetNode(), endScale, 0.4f);
    });
    flight.AppendCallback(*this, [this] { Land("MainSceneUI_FlyToLevelBtn", true, "MainScene/SFX_PropFlyButton"); });
    flight.SetTarget(*this);
}

void SingleReward::FlyPropToTarget_IsBox() {
    glm::vec3 p0, p2;
    Tweens* tweens = BeginPropFlight(p0, p2);
    if (!tweens) return;
    // Out of a box the end is fixed where the target stood as the flight began.
    const glm::vec3 p1(p0.x + 0.6f * (p0.x - p2.x), p0.y + 0.5f * (p0.y - p2.y), p0.z);
    Sequence flight = tweens->MakeSequence();
    if (curDelay > 0) flight.AppendInterval(curDelay);
    flight.Append(Progress(*tweens, *this, 0.8f, [this, p0, p1, p2](float t) {
                      GetNode().SetWorldPosition(BezierU::CalculateCubicBezierPoint(t, p0, p1, p2));
                      // The scale runs from 1 to 0.8 whatever the node had before, and an end
                      // scale set by SetEndScale plays no part in this flight.
                      GetNode().SetLocalScale(1 - 0.2f * t);
                  }).SetEase(Ease::InQuint));
    flight.AppendCallback(*this, [this] { Land("MainSceneUI_FlyToLevelBtn", true, "MainScene/SFX_PropFlyButton"); });
    flight.SetTarget(*this);
}

}  // namespace vr
