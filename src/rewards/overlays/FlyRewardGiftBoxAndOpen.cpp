/*
 * Flies a chest to a landing height that depends on the number of rewards, opens it without a tap
 * and throws the icons out one after another. ShowRewardLayer orders the rewards and starts
 * Flight, which leads through OpenRewardBox and ShowRewards to ShowBoxRewards for each icon;
 * StartFlyOut and Ending then clear the screen. The order made by OrderRewards and the places
 * given by Slots are matched by index, so they have to change together. The activity type, stored
 * at the start, steers the curve, the first clip and the notices sent while closing.
 */
#include "rewards/overlays/FlyRewardGiftBoxAndOpen.h"

#include "app/AudioMgr.h"
#include "app/items/RewardU.h"
#include "core/AssetQueue.h"
#include "core/CosmeticRandom.h"
#include "core/ObserverMgr.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "meta/daily/StageRewardLogic.h"

#include <algorithm>
#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(FlyRewardGiftBoxAndOpen)

namespace {

constexpr int32_t kLives = 1;
constexpr int32_t kCoins = 2;
constexpr float kFlightTime = 0.65f;
// With nine icons the last starts at 8 * 0.08 = 0.64 seconds and lands 0.33 later, at 0.97, just
// before kTappableAfter lets the player tap, provided the icons load without delay.
constexpr float kIconDelay = 0.08f;
constexpr float kTappableAfter = 1.05f;
constexpr float kDefaultLanding = -200;
constexpr std::string_view kFlySound = "MainScene/Area_Chest_Fly_Land";
constexpr std::string_view kOpenSound = "MainScene/Area_Chest_Open";
constexpr std::string_view kAppearSound = "MainScene/SFX_PropAppear";

// Must be checked before n - kMinBoxRewards is used as an index: the subtraction is unsigned and
// would wrap for a smaller n.
bool InTables(size_t n) { return n >= RewardU::kMinBoxRewards && n <= RewardU::kMaxBoxRewards; }

}  // namespace

// Counts outside the table, other than zero and one, land at the height of its last entry.
float FlyRewardGiftBoxAndOpen::LandingY(size_t n) {
    if (n < 2) return kDefaultLanding;
    if (!InTables(n)) return RewardU::boxPosYList.back();
    return RewardU::boxPosYList[n - RewardU::kMinBoxRewards];
}

// The fan's places come from the table when it covers n; otherwise the flat grid places are given
// z 0.
std::vector<glm::vec3> FlyRewardGiftBoxAndOpen::Slots(size_t n) {
    if (InTables(n)) return RewardU::boxRewardPos[n - RewardU::kMinBoxRewards];
    std::vector<glm::vec3> slots;
    for (const glm::vec2 place : GetRewardsPos(n)) slots.emplace_back(place.x, place.y, 0);
    return slots;
}

void FlyRewardGiftBoxAndOpen::OrderRewards(std::vector<RewardConfig>& rewards) {
    // The fan shows the list from its start, where the grids show it from its end: coins and lives lead here too.
    SortRewards(rewards);
    std::reverse(rewards.begin(), rewards.end());
    const size_t n = rewards.size();
    if (!InTables(n)) return;
    // The first number of a formation is the size of its top row; an even row has no single middle
    // place, so the order then stays as it is.
    const int32_t top = RewardU::boxPosFormationList[n - RewardU::kMinBoxRewards].front();
    if (top % 2 == 0) return;
    const int32_t first = rewards[0].itemId;
    // Coins directly followed by lives stay in front, so that the pair is not split.
    const bool move = first == kLives || (first == kCoins && rewards[1].itemId != kLives);
    if (!move) return;
    // For a top row of 5 the middle index is 2, and the rotation turns A B C D E into B C A D E;
    // for a row of 3, A B C becomes B A C. With a row of 1 nothing moves.
    const auto middle = static_cast<std::ptrdiff_t>((top + 1) / 2 - 1);
    std::rotate(rewards.begin(), rewards.begin() + 1, rewards.begin() + middle + 1);
}

void FlyRewardGiftBoxAndOpen::Start() {
    Super::Start();
    if (Image* backdrop = blackBgImg.Get()) backdrop->color.a = 0;
}

// The box belongs to this window from here on, and is destroyed even when the set is empty or the
// layer is missing.
void FlyRewardGiftBoxAndOpen::ShowRewardLayer(Node* box, const std::optional<RewardConfigSet>& set, ModuleType type) {
    activityType = type;
    Node* layer = rewardBoxLayer.Get();
    if (!box || !layer || !set || set->rewardConfigList.empty()) {
        if (box) box->GetWorld().Destroy(*box);
        return CloseEmpty();
    }
    rewardBoxObj = Ref<Node>(*box);
    if (auto* clips = box->Get<ClipPlayer>()) rewardBoxAnim = Ref<ClipPlayer>(*clips);
    rewardConfigSet = set;
    OrderRewards(rewardConfigSet->rewardConfigList);
    box->SetParent(layer, true);
    RewardU::PreLoadItemIcons(*this, rewardConfigSet->rewardConfigList, {});
    StartRoutine(Flight());
}

bool FlyRewardGiftBoxAndOpen::PlaysActive() const {
    return activityType == ModuleType::Merge || activityType == ModuleType::None;
}

Routine FlyRewardGiftBoxAndOpen::Flight() {
    Tweens& tweens = GetTweens();
    // Counted from the start of the routine, so for types that first play "active" the sound can
    // fall within that clip.
    DelayedCall(0.6f, [] { AudioMgr::PlaySound(kFlySound); });
    if (PlaysActive()) {
        if (ClipPlayer* clips = rewardBoxAnim.Get()) {
            clips->Play("active", ClipPlay{.loop = false});
            co_await Seconds(clips->ClipLength("active"));
        }
    }
    // Looked up after the wait, because the box or the layer may have gone while the clip played.
    Node* box = rewardBoxObj.Get();
    Node* layer = rewardBoxLayer.Get();
    if (!box || !layer) co_return;
    if (Image* backdrop = blackBgImg.Get()) tweens.Fade(backdrop, kBackdropAlpha, 0.3f);
    box->SetParent(layer, true);
    startPos = box->LocalPosition();
    posY = LandingY(rewardConfigSet->rewardConfigList.size());
    endPos = {0, posY, 0};
    box->SetAsFirstSibling();
    const glm::vec3 from = startPos;
    const glm::vec3 to = endPos;
    const bool chestCurve = activityType == ModuleType::StageReward || activityType == ModuleType::Merge;
    // For a chest the control point is pulled 20% of the way towards the landing in x and pushed
    // 30% of the drop beyond the start in y. From (300, 400) to (0, -200) it is (240, 580), so the
    // box lifts before it falls. Other types bend through a fixed point.
    const glm::vec3 control = chestCurve
                                  ? glm::vec3(from.x - 0.2f * (from.x - to.x), from.y + 0.3f * (from.y - to.y), from.z)
                                  : glm::vec3(100, 350, 0);
    Tween flight = CurveFlight(*box, from, control, to, kFlightTime);
    Tween grow = tweens.Scale(box, 1.0f, chestCurve ? kFlightTime : 0.62f);
    // The cubic ease starts slowly and speeds up, for movement and growth alike, so the chest
    // seems to drop into place.
    if (chestCurve) {
        flight.SetEase(Ease::InCubic);
        grow.SetEase(Ease::InCubic);
    }
    co_await Seconds(kFlightTime);
    OpenRewardBox();
}

void FlyRewardGiftBoxAndOpen::OpenRewardBox() {
    AudioMgr::PlaySound(kOpenSound);
    if (ClipPlayer* clips = rewardBoxAnim.Get()) {
        clips->Play("Open", ClipPlay{.loop = false});
        const Ref<ClipPlayer> player = rewardBoxAnim;
        // The looping "light" clip follows once "Open" has run its length; the Ref covers a player
        // destroyed in between.
        DelayedCall(clips->ClipLength("Open"), [player] {
            if (ClipPlayer* p = player.Get()) p->Play("light", ClipPlay{.loop = true});
        });
    }
    Node* box = rewardBoxObj.Get();
    if (Node* mask = giftBoxMask.Get(); mask && box) {
        // A second box under the mask plays its own clip, "Open_1", at the same world position, in
        // step with the real one. StartFlyOut hides it before the real box leaves.
        Node& copy = box->GetWorld().Instantiate(*box, mask);
        copy.SetWorldPosition(box->WorldPosition());
        boxCopy = Ref<Node>(copy);
        if (auto* clips = copy.Get<ClipPlayer>()) {
            rewardBoxAnimMask = Ref<ClipPlayer>(*clips);
            clips->Play("Open_1", ClipPlay{.loop = false});
        }
    }
    // The icons start 0.21 seconds into the opening clip, not after its end.
    DelayedCall(0.21f, [this] { ShowRewards(); });
}

void FlyRewardGiftBoxAndOpen::ShowRewards() {
    Node* layer = rewardBoxLayer.Get();
    if (!layer || !rewardConfigSet) return;
    const std::vector<RewardConfig> rewards = rewardConfigSet->rewardConfigList;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const RewardConfig reward = rewards[i];
        DelayedCall(kIconDelay * static_cast<float>(i), [this, reward, i] {
            // Read again because this runs after a delay of its own, up to several steps after
            // ShowRewards returned.
            Node* parent = rewardBoxLayer.Get();
            if (!parent) return;
            AssetUEx::Instantiate(*this, SingleReward::kPrefabPath, parent,
                                  InstanceCallback(*this, [this, reward, i](const std::string&, Node* node) {
                                      SingleReward* icon = node ? node->Get<SingleReward>() : nullptr;
                                      if (!icon) return;
                                      // A lone reward stays at the landing point, since
                                      // ShowBoxRewards returns early for it; larger sets get a new
                                      // starting place there.
                                      node->SetLocalPosition(endPos);
                                      icon->SetData(reward, SingleRewardType::Box, {}, 0, true,
                                                    ShowCoinBarType::ShowCoinBarType_None);
                                      node->SetLocalEuler(glm::vec3(0));
                                      ShowBoxRewards(*icon, i);
                                      singleRewardList.emplace_back(*icon);
                                  }));
        });
    }
    DelayedCall(kTappableAfter, [this] {
        if (ButtonEx* button = getRewardBtn.Get()) button->SetInteractable(true);
        ShowTapToContinueText();
    });
}

// Starts the icon small, 30 units under the landing point, and throws it to its slot with a slight
// overshoot from the OutBack ease. A lone reward is hidden instead, though ShowRewards still adds
// it to singleRewardList.
void FlyRewardGiftBoxAndOpen::ShowBoxRewards(SingleReward& icon, size_t index) {
    Node& node = icon.GetNode();
    const size_t n = rewardConfigSet ? rewardConfigSet->rewardConfigList.size() : 0;
    if (n < 2) {
        node.SetActive(false);
        return;
    }
    AudioMgr::PlaySound(kAppearSound);
    node.SetLocalPosition({0, posY - 30, 0});
    icon.SetRootScale(0.86f);
    node.SetLocalScale(0.24f);
    if (Node* root = icon.root.Get()) root->SetActive(true);
    const std::vector<glm::vec3> slots = Slots(n);
    // An index beyond the list of places falls back to the layer's origin instead of reading past
    // the end.
    const glm::vec3 slot = index < slots.size() ? slots[index] : glm::vec3(0);
    Tweens& tweens = GetTweens();
    Sequence burst = tweens.MakeSequence();
    burst.Append(tweens.LocalMove(&node, slot, 0.33f).SetEase(Ease::OutBack));
    burst.Join(tweens.Scale(&node, 1.0f, 0.18f));
    const Ref<ClipPlayer> clips = icon.animator;
    burst.AppendCallback(*this, [clips] {
        ClipPlayer* player = clips.Get();
        // Each icon enters its clip at a random point in the first 40%, so that the icons do not
        // move in step.
        if (player && player->HasClip("SingleReward"))
            player->Play("SingleReward", ClipPlay{.normalizedTime = CosmeticRandom::Float(0.0f, 0.4f), .layer = 0});
    });
}

void FlyRewardGiftBoxAndOpen::StartFlyOut() {
    if (activityType == ModuleType::None) ObserverMgr::Notify("HelpGame_ModuleChange");
    DelayedCall(kFlyOutDelay, [this] {
        if (Node* glow = boxBgEffect.Get()) glow->GetWorld().Destroy(*glow);
        if (Node* copy = boxCopy.Get()) copy->SetActive(false);
        if (ButtonEx* button = getRewardBtn.Get()) button->SetInteractable(false);
        if (Node* box = rewardBoxObj.Get()) {
            // A box with a player leaves through its own animation, and the player is enabled
            // first so that the trigger can act; one without a player is simply switched off.
            if (ClipPlayer* clips = rewardBoxAnim.Get()) {
                clips->SetEnabled(true);
                clips->SetTrigger("GiftBoxDisAppear");
            } else {
                box->SetActive(false);
            }
        }
        StartRoutine(Ending());
        HideTapToContinueText();
    });
}

// Measured from its start, the icons leave at 0.25 seconds, the backdrop fades at 0.5, and the
// notices for None and StageReward go out at 0.85 and 1.45. The values are refreshed at 2.85, and
// a Merge box waits one more second before closing.
Routine FlyRewardGiftBoxAndOpen::Ending() {
    co_await Seconds(0.25);
    FlyListStaggered();
    co_await Seconds(0.25);
    if (Image* backdrop = blackBgImg.Get()) GetTweens().Fade(backdrop, 0, 0.25f);
    co_await Seconds(0.35);
    if (activityType == ModuleType::None) ObserverMgr::Notify_WithArray("MainSceneUI_ShowHGSceneDecorateDone");
    co_await Seconds(0.6);
    if (activityType == ModuleType::StageReward)
        ObserverMgr::Notify_WithArray("MainSceneUI_CollectActivityRewardsFinished");
    co_await Seconds(1.4);
    NotifyValuesChanged();
    if (activityType == ModuleType::Merge) co_await Seconds(1);
    // The window may have been torn down during the waits, so this is checked before closing and
    // sending the last notices.
    if (IsDestroyed() || GetNode().Destroying()) co_return;
    OnCloseBtn();
    AfterFlownClose(closeCallback);
}

// The callback is ignored here; the activity type alone decides which notices follow, and types
// other than Merge and StageReward send none.
void FlyRewardGiftBoxAndOpen::AfterFlownClose(const OwnedCallback<>&) {
    if (activityType == ModuleType::Merge) {
        ObserverMgr::Notify_WithArray("MainSceneUI_MergeActivityRewardsFinished");
    } else if (activityType == ModuleType::StageReward) {
        ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
        StageRewardLogic::Instance().CheckStatus();
    }
}

}  // namespace vr
