// Two colour balls swapped together: the board dims, the balls fuse in a swirl of light and the whole board is
// blasted; two two-colour balls blast it twice, and hold every refill until the second has begun.
#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "core/DelayCallU.h"
#include "core/ObjectPool.h"
#include "core/QMC.h"
#include "elements/ElementSprite.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/EffectPool.h"
#include "play/specials/ColorBallU.h"
#include "play/specials/Combo.h"
#include "play/specials/MapBombU.h"

namespace vr {

namespace {

constexpr std::string_view kEffect = "Total/SpecialTwoColorAnimation";
constexpr std::string_view kSuperEffect = "Total/SuperSpecialTwoColorAnimation";
constexpr std::string_view kBlastSound = "LevelScene/Special_Combo_DoubleMagicBallActivation";
constexpr std::string_view kSuperBlastSound = "LevelScene/Super_DoubleMagicBallActivation";
constexpr std::string_view kActive = "active";
constexpr float kDimAfter = 0.5f;
constexpr float kLiftAfter = 0.3f;
constexpr float kHighlightAfter = 0.3f;
// Both times count from the start of the super effect. The first blast comes at 0.767 s, the
// dimming lifts kLiftAfter later at 1.067 s, and refills are held until 1.367 s, 0.6 s after that
// blast.
constexpr float kSuperFirstBlast = 0.767f;
constexpr float kSuperRefillHold = 1.367f;

void Dim(bool active) {
    if (LevelLogic* logic = LevelLogic::Instance()) logic->ShowSpecialBlackMask(active);
}

}  // namespace

void TwoColorCombo::ExchangeSpecial(ElementSprite* curSelectElement, ElementSprite* element1, ElementSprite* element2,
                                    int tileIndex1, int tileIndex2, Bubble* bubble1, Bubble* bubble2,
                                    const std::function<void()>& callback) {
    // The dimming waits on the dragged ball's node; with no dragged ball it is not scheduled, but
    // the exchange still runs.
    if (curSelectElement) DelayCallU::DelayCall(&curSelectElement->GetNode(), kDimAfter, [] { Dim(true); });
    ExchangeSpecialDoubleColor(curSelectElement, element1, element2, tileIndex1, tileIndex2, bubble1, bubble2,
                               callback);
}

void TwoColorCombo::ActiveSpecial(bool IsCreateCarpet, int toIndex) {
    Start(IsCreateCarpet, toIndex, kEffect);
    // An empty effect means Start has already blasted the board and ended the combo, so going on
    // would run the ending twice.
    if (!effect) return;
    // The callback holds this pointer, which keeps the combo alive until the animation ends.
    auto self = std::static_pointer_cast<TwoColorCombo>(shared_from_this());
    PlayActive([self] { self->OnComplete(); });
}

void TwoSuperColorCombo::ActiveSpecial(bool IsCreateCarpet, int toIndex) {
    Start(IsCreateCarpet, toIndex, kSuperEffect);
    if (!effect) return;
    auto self = std::static_pointer_cast<TwoSuperColorCombo>(shared_from_this());
    PlayActive([self] { self->OnComplete(); });

    // Nothing falls into the board until the second blast is under way.
    const float until = ColorBallU::Now() + kSuperRefillHold;
    // Each slot is turned into its tile index and given the same end time: started at 20.0, the
    // whole board waits until 21.367.
    for (int slot = 0; slot < QMC::kTileCount; ++slot) TileMgr::SetDropTime(TileU::GetIndex(slot), until);

    // The delayed call takes the ball's Ref and a copy of the flag instead of the combo, so it
    // must check that the ball still exists when it runs.
    Ref<ElementSprite> a = elementSpriteA;
    const bool carpet = isCreateCarpet;
    DelayCallU::DelayCall(effect.Get(), kSuperFirstBlast, [a, carpet] {
        ElementSprite* ball = a.Get();
        if (!ball) return;
        // The first of the two blasts; the second comes from OnComplete when the animation ends.
        WholeBoardBlast(*ball, carpet, kSuperBlastSound);
        // The dimming is lifted here, which is why OnComplete passes false for liftDim.
        DelayCallU::DelayCall(&ball->GetNode(), kLiftAfter, [] { Dim(false); });
    });
}

// Shared opening of both combos: reserves and hides the balls, then places the named effect on
// side A. Callers learn the outcome from effect, which is set only on success.
void TwoColorCombo::Start(bool IsCreateCarpet, int toIndex, std::string_view effectName) {
    BeginPair(IsCreateCarpet, toIndex);
    ElementSprite* a = elementSpriteA.Get();
    ElementSprite* b = elementSpriteB.Get();
    for (ElementSprite* ball : {a, b}) {
        if (!ball) continue;
        Reserve(ball);
        ball->GetNode().SetActive(false);
    }
    EffectPool* effects = EffectPool::Instance();
    ObjectPool* pool = effects ? effects->GetSpecialParticlePool(effectName) : nullptr;
    // Side A is required as well as the pool, because the effect takes its position from that
    // ball.
    Node* node = pool && a ? pool->ApplyObject(true) : nullptr;
    if (!node) {
        // With no effect to wait for, the pair goes off at once.
        Log::Error("two colour balls: no effect {}", effectName);
        if (a) {
            Retire(a);
            Retire(b);
            WholeBoardBlast(*a, isCreateCarpet, kBlastSound);
        }
        // No animation will run to lift the dimming later, so it is lifted now.
        Dim(false);
        EndCombo();
        return;
    }
    node->SetWorldPosition(a->GetNode().WorldPosition());
    effect = Ref<Node>(*node);
}

// Without a ClipPlayer, done runs before this method returns, so the ending happens inside the
// caller's ActiveSpecial.
void TwoColorCombo::PlayActive(std::function<void()> done) {
    Node* node = effect.Get();
    ClipPlayer* clips = node ? node->GetInChildren<ClipPlayer>(true) : nullptr;
    if (!clips) {
        done();
        return;
    }
    // Starts from time 0 because a pooled effect may come back with its clip already played.
    clips->Play(kActive, {.normalizedTime = 0, .onComplete = OwnedCallback<>(*node, std::move(done))});
}

void TwoColorCombo::WholeBoardBlast(ElementSprite& a, bool isCreateCarpet, std::string_view sound) {
    AudioMgr::PlaySound(sound, 1);
    MapBombU::BombAll(a.Col(), a.Row(), a.GetNode().WorldPosition(), &a, isCreateCarpet, true);
}

void TwoColorCombo::Finish(std::string_view blastSound, bool liftDim) {
    ElementSprite* a = elementSpriteA.Get();
    ElementSprite* b = elementSpriteB.Get();
    if (liftDim && a) DelayCallU::DelayCall(&a->GetNode(), kLiftAfter, [] { Dim(false); });
    if (Node* node = effect.Get()) {
        PooledObject* pooled = node->Get<PooledObject>();
        if (ObjectPool* pool = pooled ? pooled->pool.Get() : nullptr) pool->ReturnObject(*node);
    }
    // Cleared so the combo cannot reach a node that the pool may hand to someone else.
    effect = {};
    // The positions are copied while tileIndex still tells where each ball stands, before Retire;
    // the delayed highlight then needs neither ball.
    std::vector<glm::vec3> cells;
    for (ElementSprite* ball : {a, b})
        if (ball) cells.push_back(MapU::GetTilePosition(ball->tileIndex));
    Retire(a);
    Retire(b);
    if (a) WholeBoardBlast(*a, isCreateCarpet, blastSound);
    DelayCallU::DelayCall(kHighlightAfter, [cells] {
        for (const glm::vec3& at : cells) TileHighlight(at);
    });
    EndCombo();
}

void TwoColorCombo::OnComplete() { Finish(kBlastSound, true); }

// Plays the second blast and leaves the dimming to the call made at the first one.
void TwoSuperColorCombo::OnComplete() { Finish(kSuperBlastSound, false); }

}  // namespace vr
