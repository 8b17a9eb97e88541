// The stage animations of the water challenge's main window: the counters rolling on, the heads jumping to the next
// platform or falling into the water, the platform left behind sinking, tilting or struck, and the last stage's
// collection of the pot share.
#include "app/AudioMgr.h"
#include "core/CosmeticRandom.h"
#include "engine/base/Log.h"
#include "meta/events/WaterChallegeData.h"
#include "meta/events/water/WaterChallendeAlert.h"
#include "meta/events/water/WaterChallengeArt.h"
#include "meta/events/water/WaterChallengeRewardsAlert.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneUI.h"
#include "ui/tween/LTweenU.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace vr {

namespace {

constexpr int32_t kLastStage = WaterChallegeData::kStageCount;
constexpr int32_t kLastPlace = WaterChallendeAlert::kHeadCount - 1;
// Head 0, the player's, is never drawn, so these are heads 1 to 10. The number must not exceed
// kLastPlace, or kLastPlace - head would fall below zero.
constexpr int32_t kDrawnHeads = 10;
// Counts the player's head, so a win takes seven of the ten drawn heads and leaves three to fall,
// one for each landing point.
constexpr int32_t kWinners = 8;
// Leaves out the player's head: eight of the ten drawn heads move on, and the two left fall
// together with the player.
constexpr int32_t kLosersMovingOn = 8;
constexpr float kJumpLift = 0.16666667f;
constexpr float kJumpMove = 0.4f;
constexpr float kHopTime = 0.5f;
constexpr float kHopHeight = 1.0f;
constexpr float kFallStepAfterWin = 1.3433334f;
constexpr float kFallStepAfterLoss = 1.31f;
constexpr float kFallsAfter = 0.45f;
constexpr float kFailedSoundAfter = 1.3166667f;
// Longer than the flight sequence of 0.167 + 0.4 + 0.833 = 1.4 s, so a head is hidden only after
// its tween has ended.
constexpr float kFallenHiddenAfter = 1.7666667f;
constexpr float kFlightHold = 0.8333333f;
constexpr float kFlightRise = 3.0f;
// Counted from PlayJumpWin(). The fallen heads reach the water at about 1.34 + 0.45 + 0.17 + 0.4 =
// 2.36 s, so their landing is seen before the result window opens.
constexpr float kResultAfter = 3.0f;
constexpr float kSplashDrop = 0.3f;
constexpr float kStartSplashOffset = 2.0f;
// A world unit is a hundred design pixels.
constexpr float kUnit = 100.0f;

constexpr std::string_view kLight = "MainScene/Dream_UI_Light";
constexpr std::string_view kJumpSound = "MainScene/Dream_Success_Jump";
constexpr std::string_view kFailSound = "MainScene/Dream_Failed_Jump";
constexpr std::string_view kPop = "MainScene/WaterChanllegen_Pop";
constexpr std::string_view kGloveSound = "MainScene/WaterChanllegen_BoxingGlove";
constexpr std::string_view kChainSound = "MainScene/WaterChanllegen_Chain";
constexpr std::string_view kSinkSound = "MainScene/WaterChanllegen_Sink";

void Forced(std::string_view sound) { AudioMgr::PlaySound(sound, 1, false, true); }
void Unforced(std::string_view sound) { AudioMgr::PlaySound(sound, 1, false, false); }

// Heads 1 to 10 in a random order: the first taken jump, the rest fall in the order left. Which face goes where
// is only shown, so the order comes from the cosmetic generator.
class HeadDraw {
public:
    HeadDraw() {
        for (int32_t head = 1; head <= kDrawnHeads; ++head) order_.push_back(head);
        CosmeticRandom::Shuffle(order_);
    }
    // 0 once every head is taken.
    int32_t Take() { return next_ < order_.size() ? order_[next_++] : 0; }
    // A copy, so a delayed call can keep it after the draw itself is gone. After seven takes it
    // holds three heads, after eight takes two.
    std::vector<int32_t> Remaining() const {
        return {order_.begin() + static_cast<std::ptrdiff_t>(next_), order_.end()};
    }

private:
    std::vector<int32_t> order_;
    size_t next_ = 0;
};

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->SetText(text);
}

}  // namespace

// The index is the stage being left, not the one reached. FallHeads() counts this delay from the
// same moment as kFallsAfter: at stage 0 the platform starts at 0.617 s, just as the falling heads
// take off (0.45 + 0.167), while at stage 3 it starts at once. A stage outside the table gets 0.
float WaterChallendeAlert::GetHeadJumpDelayTime(int32_t stage) {
    static constexpr float kDelays[] = {0.6166667f, 0.48333335f, 0.56666666f, 0.0f, 0.56666666f, 0.5f, 0.1f};
    return stage >= 0 && stage < static_cast<int32_t>(std::size(kDelays)) ? kDelays[stage] : 0.0f;
}

// --- Counters
// ---------------------------------------------------------------------------------------------------------

void WaterChallendeAlert::PlayShowStep() {
    AudioMgr::PreLoadSound(kLight);
    // Each part starts from the end of the one before: the label grows, changes its text, shrinks,
    // and the player counter follows. The burst comes about 1.25 + 0.3 + 0.1 + 0.2 = 1.85 s after
    // the call.
    DelayedCall(1.25f, [this] {
        TweenEx::ScaleToU(WaterChallengeArt::NodeOf(stepTex), 1.3f, 0.3f)
            .SetEase(Ease::OutBack)
            .OnComplete(*this, [this] {
                // _curStep is read here, with the label at its largest, and not when the animation
                // was asked for, so it must hold the new stage by then.
                SetText(stepTex, fmt::format("{}/{}", _curStep, kLastStage));
                TweenEx::ScaleToU(WaterChallengeArt::NodeOf(stepTex), 1.0f, 0.2f)
                    .SetEase(Ease::InBack)
                    .SetDelay(0.1f)
                    .OnComplete(*this, [this] {
                        Forced(kLight);
                        if (Node* burst = numParticleRoot1.Get()) burst->SetActive(true);
                        DelayedCall(0.033333335f, [this] { PlayShowPlayerCount(); });
                    });
            });
    });
}

void WaterChallendeAlert::PlayShowPlayerCount() {
    TweenEx::ScaleToU(WaterChallengeArt::NodeOf(playerTex), 1.3f, 0.3f)
        .SetEase(Ease::OutBack)
        .OnComplete(*this, [this] { StartRoutine(PlayerCountStartChange()); });
}

// Rolls from the survivors of the stage before _curStep to those of _curStep in one second of
// frame time.
Routine WaterChallendeAlert::PlayerCountStartChange() {
    const WaterChallegeData& water = WaterChallegeData::Instance();
    const int32_t from = water.GetWaterChallengeStepWinPlayerCountList(_curStep - 1);
    const int32_t to = water.GetWaterChallengeStepWinPlayerCountList(_curStep);
    if (from == -1 || to == -1) co_await NextFrame();
    float t = 0;
    while (t < 1.0f) {
        co_await NextFrame();
        t += GetNode().GetWorld().Clock().deltaTime;
        // Capping t at 1 keeps a long last frame from running past the target. From 100 to 80, t =
        // 0.33 gives 93.4, shown as 93.
        const float shown = std::floor(static_cast<float>(from) + std::min(t, 1.0f) * static_cast<float>(to - from));
        SetText(playerTex, fmt::format("{}/{}", static_cast<int32_t>(shown), WaterChallegeData::kPlayerCount));
    }
    SetText(playerTex, fmt::format("{}/{}", to, WaterChallegeData::kPlayerCount));
    TweenEx::ScaleToU(WaterChallengeArt::NodeOf(playerTex), 1.0f, 0.2f).SetEase(Ease::InBack).OnComplete(*this, [this] {
        Forced(kLight);
        if (Node* burst = numParticleRoot2.Get()) burst->SetActive(true);
    });
}

// --- Heads
// ------------------------------------------------------------------------------------------------------------

void WaterChallendeAlert::JumpHead(int32_t index, Node& target, float delay) {
    // The target is held as a Ref and looked up again when the delay is over; if the place or the
    // head is gone by then, the jump is dropped.
    Ref<Node> place(target);
    DelayedCall(delay, [this, index, place] {
        HeadItem* head = Head(index);
        Node* root = head ? head->root.Get() : nullptr;
        Node* to = place.Get();
        if (!root || !to) return;
        const glm::vec3 p = to->WorldPosition();
        const glm::vec3 end(p.x, p.y, 0.0f);
        Tweens* tweens = TweenMakeU::Engine();
        if (!tweens) {
            // Without a tween engine the head is put straight on its place, so the final picture
            // is the same.
            root->SetWorldPosition(end);
            return;
        }
        if (playHeadIconAnim) {
            if (ClipPlayer* clips = head->animtor.Get())
                clips->Play(root->WorldPosition().x > p.x ? "AvatorJumpLeftClip" : "AvatorJumpRightClip", {.layer = 0});
            // The clip starts at once, but the move and the jump sound wait kJumpLift. The head
            // arrives 0.167 + 0.4 = 0.567 s after its own delay.
            Sequence jump = tweens->MakeSequence();
            jump.AppendInterval(kJumpLift);
            jump.Append(tweens->Move(root, end, kJumpMove));
            jump.SetTarget(*root);
            DelayedCall(kJumpLift, [] { Forced(kJumpSound); });
        } else {
            Forced(kJumpSound);
            // The height follows the head's world scale, so the hop shrinks with the map: 100 at
            // scale 1, 80 at scale 0.8.
            tweens->Jump(root, end, kHopHeight * kUnit * root->LossyScale().y, 1, kHopTime).SetTarget(*root);
        }
    });
}

void WaterChallendeAlert::FlyIntoWater(int32_t index, Node& landing, bool hideAfter) {
    HeadItem* head = Head(index);
    Node* root = head ? head->root.Get() : nullptr;
    Tweens* tweens = TweenMakeU::Engine();
    if (!root || !tweens) return;
    const glm::vec3 q = root->WorldPosition();
    const glm::vec3 r = landing.WorldPosition();
    const glm::vec3 end(r.x, r.y, 0.0f);
    const float rise = kFlightRise * kUnit * root->LossyScale().y;
    // Passing through a point above the midpoint makes the arc. From y 200 to y 100 at scale 1,
    // the middle lies at 150 + 300 = 450.
    const glm::vec3 middle = (q + end) * 0.5f + glm::vec3(0.0f, rise, 0.0f);
    Sequence flight = tweens->MakeSequence();
    flight.AppendInterval(kJumpLift);
    flight.Append(tweens->Path(root, {middle, end}, kJumpMove).SetEase(Ease::Linear));
    flight.AppendInterval(kFlightHold);
    flight.SetTarget(*root);
    // After a win the fallen heads vanish; after a loss they stay where they landed, the player's
    // among them.
    if (hideAfter) {
        Ref<Node> fallen(*root);
        DelayedCall(kFallenHiddenAfter, [fallen] {
            if (Node* n = fallen.Get()) n->SetActive(false);
        });
    }
}

void WaterChallendeAlert::FallHeads(int32_t step, std::vector<int32_t> drawnHeads, bool lost) {
    // The landing points belong to the platform jumped to, step, but the platform that moves is
    // the one left behind, step - 1.
    const int32_t left = step - 1;
    DelayedCall(GetHeadJumpDelayTime(left), [this, left] {
        if (left == 0)
            PlayStartPlatformAnim();
        else
            PlayPlatformAnim(left);
    });
    DelayedCall(kFallsAfter, [this, step, drawnHeads = std::move(drawnHeads), lost] {
        DelayedCall(kJumpLift, [] { Forced(kJumpSound); });
        DelayedCall(kFailedSoundAfter, [] { Forced(kFailSound); });
        // Landing points go by order: a win uses 0, 1 and 2 for three drawn heads, a loss uses 0
        // and 1 for two and keeps 2 for the player's head. The size check below stops a shorter
        // list from being read past its end.
        const size_t fallers = lost ? 2 : 3;
        for (size_t k = 0; k < fallers && k < drawnHeads.size(); ++k)
            if (Node* landing = LandingPoint(step, static_cast<int32_t>(k)))
                FlyIntoWater(drawnHeads[k], *landing, !lost);
        if (lost)
            if (Node* landing = LandingPoint(step, 2)) FlyIntoWater(0, *landing, false);
    });
}

void WaterChallendeAlert::RaiseHeadsAtLastStage(int32_t step) {
    if (step != kLastStage) return;
    if (CanvasGroup* layer = HeadCanvasGroup.Get()) {
        // The new parent comes first, because SetAsLastSibling() orders a node among the children
        // of its current parent.
        layer->GetNode().SetParent(&GetNode(), true);
        layer->GetNode().SetAsLastSibling();
    }
}

bool WaterChallendeAlert::HasPlaces(int32_t step) const {
    // Only place 0 is tested for the whole platform, so callers still check each place they use.
    if (PlatformPlace(step, 0)) return true;
    Log::Error("WaterChallenge: platform {} has no places for the heads", step);
    return false;
}

bool WaterChallendeAlert::HasLandings(int32_t step) const {
    if (LandingPoint(step, 0)) return true;
    Log::Error("WaterChallenge: platform {} has no landing points in the water", step);
    return false;
}

void WaterChallendeAlert::PlayJumpWin(int32_t step) {
    if (step < 1 || step > kLastStage) {
        Log::Error("获胜后等级step:{} 应该（0，{}]", step, kLastStage);
        return;
    }
    RaiseHeadsAtLastStage(step);
    HeadDraw draw;
    if (HasPlaces(step)) {
        for (int32_t i = 0; i < kWinners; ++i) {
            // The player goes first. Take() cannot return 0 here, which would move the player's
            // head again, since seven takes are fewer than the ten heads.
            const int32_t head = i == 0 ? 0 : draw.Take();
            // Every third head adds a further pause of 0.1 s: i = 1 waits 0.65 s, i = 2 waits 0.7
            // s, i = 3 waits 0.85 s and i = 7 waits 1.15 s.
            const float delay =
                i == 0 ? 0.0f : static_cast<float>(i) * 0.05f + 0.1f + static_cast<float>(i / 3) * 0.1f + 0.5f;
            if (Node* place = PlatformPlace(step, kLastPlace - head)) JumpHead(head, *place, delay);
        }
        if (HasLandings(step)) {
            std::vector<int32_t> fallers = draw.Remaining();
            DelayedCall(kFallStepAfterWin, [this, step, fallers] { FallHeads(step, fallers, false); });
        }
    }
    // The rest stands outside the checks on places and landings, so the pot share is collected
    // even when a platform cannot show its jumps.
    if (step != kLastStage) return;
    // Loading starts now, and the delayed call keeps the queue to hand it to ShowAlert() three
    // seconds later.
    AssetQueuePtr queue = WaterChallengeRewardsAlert::PreLoad();
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->PreLoadUI(std::string(WaterChallengeRewardsAlert::kPath));
    if (LevelSceneUI* level = LevelSceneUI::Instance()) level->HideUI();
    if (LevelLogic* logic = LevelLogic::Instance()) logic->HideChess();
    DelayedCall(kResultAfter, [this, queue] {
        // Must come before ShowAlert(), so that the pending action is already in the result
        // window's staticCallback() when that window opens.
        AutoGetRewards();
        if (AlertMgr* mgr = AlertMgr::Instance())
            mgr->ShowAlert(std::string(WaterChallengeRewardsAlert::kPath), AlertOpenAnim::None, AlertDim::Own, {},
                           queue);
    });
}

void WaterChallendeAlert::PlayJumpFail(int32_t step) {
    if (step > kLastStage) {
        Log::Error("获胜后等级step:{} 应该[0, {})", step, kLastStage);
        return;
    }
    RaiseHeadsAtLastStage(step);
    HeadDraw draw;
    if (!HasPlaces(step)) return;
    // The player's head has no part in this loop and falls in FallHeads(). The waits are shorter
    // than after a win: 0.51 s for i = 1, 0.63 s for i = 3 and 0.78 s for i = 8.
    for (int32_t i = 1; i <= kLosersMovingOn; ++i) {
        const int32_t head = draw.Take();
        const float delay = static_cast<float>(i) * 0.01f + 0.5f + static_cast<float>(i / 3) * 0.1f;
        if (Node* place = PlatformPlace(step, kLastPlace - head)) JumpHead(head, *place, delay);
    }
    if (!HasLandings(step)) return;
    std::vector<int32_t> fallers = draw.Remaining();
    DelayedCall(kFallStepAfterLoss, [this, step, fallers] { FallHeads(step, fallers, true); });
}

// --- Platforms
// --------------------------------------------------------------------------------------------------------

namespace {

// How the platform of one stage goes down, with times in seconds from the call of
// PlayPlatformAnim().
struct PlatformMove {
    // A pointer to member lets one static table name the obstacle of whichever window plays the
    // move; null for a stage without one.
    Ref<ClipPlayer> WaterChallendeAlert::*obstacle;
    std::string_view obstacleClip;
    std::string_view sound;
    // Used only with an obstacle; without one the sound plays at once.
    float soundAfter;
    // "sink", "active_right" or "active_left"; empty for none.
    std::string_view pierClip;
    // Not used for "active_left", which starts at once.
    float pierAfter;
    // When the splash is made. The sink sound comes 0.5 s earlier, so this must be at least 0.5.
    float total;
};

// Row 0 is stage 1, as the start platform has PlayStartPlatformAnim(). The index is not checked
// here: PlayPlatformAnim() lets through 1 to kLastStage - 1, and the table needs a row for each of
// those.
const PlatformMove& MoveOf(int32_t stage) {
    using A = WaterChallendeAlert;
    static const PlatformMove kMoves[] = {
        {&A::BoxingGloveSpine_Left, "active1", kGloveSound, 0.11666667f, "sink", 1.6f, 2.1333334f},
        {nullptr, {}, kPop, 0.0f, "active_right", 0.0f, 1.15f},
        {&A::ChainHammerSpine_Left, "active1", kChainSound, 0.6f, "sink", 0.6666667f, 1.2f},
        {nullptr, {}, kPop, 0.0f, "active_left", 0.0f, 1.15f},
        {&A::BoxingGloveSpine_Right, "active2", kGloveSound, 0.11666667f, "sink", 1.6f, 2.1333334f},
        {&A::ChainHammerSpine_Right, "active2", kChainSound, 0.6f, "sink", 0.8666667f, 1.4000001f},
    };
    return kMoves[stage - 1];
}

// A pier or obstacle that has played its part goes.
std::function<void()> HideAndDestroy(Ref<ClipPlayer> graphic) {
    // Holding a Ref makes this do nothing if the graphic went away before its clip ended.
    return [graphic] {
        if (ClipPlayer* g = graphic.Get()) {
            Node& node = g->GetNode();
            node.SetActive(false);
            node.GetWorld().Destroy(node);
        }
    };
}

}  // namespace

void WaterChallendeAlert::PlayPlatformAnim(int32_t k) {
    if (k < 1 || k > kLastStage - 1 || bridgePierSpinList.empty()) return;
    // k only chooses the move while the pier is always the front one, so k must be the first stage
    // the window shows.
    ClipPlayer* pier = bridgePierSpinList.front().Get();
    if (!pier) return;
    const PlatformMove& move = MoveOf(k);
    Ref<ClipPlayer> pierRef(*pier);
    // Taken now, because PlayAnimation() moves the pier to BottomLayout and the pier is destroyed
    // when its clip ends, while the splash has to appear where it stood.
    Ref<Node> water(pier->GetNode().Parent());
    // LTweenU::DelayCall() is given no owner, so its callbacks hold Refs and check them before
    // use.
    Ref<WaterChallendeAlert> self(*this);
    if (move.obstacle) {
        if (ClipPlayer* obstacle = (this->*move.obstacle).Get()) {
            PlayAnimation(obstacle, move.obstacleClip, false, HideAndDestroy(Ref<ClipPlayer>(*obstacle)), 0);
            obstacle->GetNode().SetActive(true);
            obstacle->GetNode().SetAsLastSibling();
            LTweenU::DelayCall(move.soundAfter, [sound = move.sound] { Unforced(sound); });
        }
    } else {
        Unforced(move.sound);
    }
    // This clip plays under the pier's own parent; the others go through PlayAnimation(), which
    // moves the pier and destroys it at the end.
    if (move.pierClip == "active_left") {
        pier->Play(move.pierClip, {.layer = 0});
        pier->GetNode().SetAsLastSibling();
    } else {
        LTweenU::DelayCall(move.pierAfter, [self, pierRef, clip = move.pierClip] {
            WaterChallendeAlert* window = self.Get();
            if (window && pierRef.Get()) window->PlayAnimation(pierRef.Get(), clip, false, HideAndDestroy(pierRef), 0);
        });
    }
    // At stage 1 the pier's clip starts at 1.6 s, this sound at 1.63 s and the splash at 2.13 s.
    LTweenU::DelayCall(move.total - 0.5f, [] { Unforced(kSinkSound); });
    LTweenU::DelayCall(move.total, [self, water] {
        if (WaterChallendeAlert* window = self.Get()) window->playSindParticle(water.Get(), 0);
    });
}

void WaterChallendeAlert::PlayStartPlatformAnim() {
    if (bridgePierSpinList.empty()) return;
    ClipPlayer* pier = bridgePierSpinList.front().Get();
    if (!pier) return;
    Ref<ClipPlayer> pierRef(*pier);
    Ref<Node> water(pier->GetNode().Parent());
    Ref<WaterChallendeAlert> self(*this);
    Unforced(kPop);
    pier->Play("active_left", {.layer = 0});
    pier->GetNode().SetAsLastSibling();
    LTweenU::DelayCall(0.8333333f, [] { Unforced(kSinkSound); });
    LTweenU::DelayCall(1.15f, [self, water] {
        if (WaterChallendeAlert* window = self.Get()) window->playSindParticle(water.Get(), kStartSplashOffset);
    });
    // The splash made at 1.15 s hangs on the pier's parent, so destroying the pier does not take
    // it along.
    LTweenU::DelayCall(2.0f, [pierRef] {
        if (ClipPlayer* p = pierRef.Get()) p->GetNode().GetWorld().Destroy(p->GetNode());
    });
}

void WaterChallendeAlert::PlayAnimation(ClipPlayer* graphic, std::string_view animationName, bool loop,
                                        std::function<void()> onComplete, int32_t trackIndex) {
    if (!graphic || TweenEx::IsMissing(graphic)) return;
    Node& node = graphic->GetNode();
    // Moved to the end of BottomLayout's children; if that layout is missing, the clip still plays
    // where the graphic is.
    if (Node* lower = BottomLayout.Get()) {
        node.SetParent(lower, true);
        node.SetAsLastSibling();
    }
    ClipPlay play{.layer = trackIndex, .loop = loop};
    // The callback is bound to the graphic, not to the window, since the graphic is what it acts
    // on.
    if (onComplete) play.onComplete = OwnedCallback<>(*graphic, std::move(onComplete));
    graphic->Play(animationName, std::move(play));
}

void WaterChallendeAlert::playSindParticle(Node* particleParent, float offsetY) {
    if (!particleParent || TweenEx::IsMissing(particleParent)) return;
    AssetUEx::Instantiate(*this, kSplashPath, particleParent,
                          InstanceCallback(*this, [offsetY](const std::string&, Node* splash) {
                              // The instance arrives through a callback and may be null, in which
                              // case there is no splash.
                              if (!splash) return;
                              Node* parent = splash->Parent();
                              const glm::vec3 at = parent ? parent->WorldPosition() : splash->WorldPosition();
                              // The drop follows the splash's world scale: at scale 1 it is 30 for
                              // an offset of 0 and 230 for the start platform's offset of 2.
                              const float drop = (offsetY + kSplashDrop) * kUnit * splash->LossyScale().y;
                              splash->SetWorldPosition({at.x, at.y - drop, at.z});
                              splash->SetActive(true);
                          }));
}

// --- The end of the run
// -----------------------------------------------------------------------------------------------

void WaterChallendeAlert::AutoGetRewards() {
    WaterChallegeData::Instance().PickReward();
    OnCloseBtn();
    // The exchange empties the static slot, which outlives the window, so a later window cannot
    // run the same action again. With nothing pending, the result window's callback is left as it
    // is. After the close above, only statics are touched.
    if (std::function<void()> pending = std::exchange(staticCallback(), {}))
        WaterChallengeRewardsAlert::staticCallback() = std::move(pending);
}

}  // namespace vr
