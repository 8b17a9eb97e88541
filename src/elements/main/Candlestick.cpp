/*
 * Runs a piece that lights one more of its candles with each hit and leaves the board after the
 * last. The shown hit points choose the body's clips and which candles light. Leaving is delayed:
 * a piece still wanted as a goal is collected, while another one fades with an effect first.
 */
#include "elements/main/Candlestick.h"

#include "app/AudioMgr.h"
#include "board/grid/TileMgr.h"
#include "core/BoardKinds.h"
#include "core/QMC.h"
#include "elements/obstacles/large/CakeBombCandle.h"
#include "engine/anim/Clip.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"

namespace vr {

VR_REGISTER_COMPONENT(Candlestick)

VR_BOARD_KIND(FlexElementType::Candlestick1, FlexElementType::Candlestick3, .folder = "Candlestick/",
              .goal = LevelCollectType::Candlestick, .goalPicture = "CandleHolder", .unlockPicture = "CandleHolder",
              .palette = "Candlestick")

namespace {
Node* ShowBarrierEffect(std::string_view name, glm::vec3 at) {
    EffectPool* effects = EffectPool::Instance();
    return effects ? EffectPool::Spawn(effects->GetBarrierParticlePool(name), at) : nullptr;
}
}  // namespace

void Candlestick::Awake() {
    Super::Awake();
    // Candles are numbered in the order of the root's children, and children without the component
    // are passed over.
    if (Node* root = candleRoot.Get())
        for (const auto& child : root->Children())
            if (auto* candle = child->Get<CakeBombCandle>()) candles.emplace_back(candle);
}

void Candlestick::SetCandle(int index, int state) {
    // An index without a candle is ignored, so callers may count on kCandleCount even if the
    // template holds fewer.
    if (index < 0 || index >= static_cast<int>(candles.size())) return;
    if (auto* candle = static_cast<CakeBombCandle*>(candles[static_cast<size_t>(index)].Get())) candle->SetState(state);
}

int Candlestick::CandleState(int index) const {
    if (index < 0 || index >= static_cast<int>(candles.size())) return CakeBombCandle::kUnlit;
    const auto* candle = static_cast<const CakeBombCandle*>(candles[static_cast<size_t>(index)].Get());
    return candle ? candle->state : CakeBombCandle::kUnlit;
}

void Candlestick::PlayByHp(std::string_view at3, std::string_view at2, std::string_view otherwise) {
    PlayAnimation(ShowHp() == 3 ? at3 : ShowHp() == 2 ? at2 : otherwise);
}

void Candlestick::Init(int cell) {
    Super::Init(cell);
    // LightCandle only lights and never puts out, so candles left burning by an earlier use are
    // reset first.
    for (int i = 0; i < static_cast<int>(candles.size()); ++i) SetCandle(i, CakeBombCandle::kUnlit);
    PlayByHp("idle3", "idle2", "idle1");
    LightCandle(ShowHp(), false);
}

void Candlestick::LightCandle(int num, bool isAttacked) {
    for (int i = 0; i < static_cast<int>(candles.size()); ++i) {
        // A hit lights a single candle, while setup lights all those already earned. If
        // kCandleCount is 3, a hit leaving 2 lights candle 0 and one leaving 0 lights candle 2; a
        // piece set up with 1 lights candles 0 and 1.
        const bool light = isAttacked ? i == kCandleCount - 1 - num : i < kCandleCount - num;
        if (light) SetCandle(i, CakeBombCandle::kLighting);
    }
}

void Candlestick::ShakeByAttack() {
    for (int i = 0; i < static_cast<int>(candles.size()); ++i)
        if (CandleState(i) == CakeBombCandle::kBurning) SetCandle(i, CakeBombCandle::kFlicker);
}

void Candlestick::PlaySound_BeAttacked() { AudioMgr::PlaySound("LevelScene/Candle_Holder_LightUp"); }

void Candlestick::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) {
        effects->SetBarrierParticlePool(kBreakParticle);
        effects->SetBarrierParticlePool(kDisappearParticle);
    }
}

void Candlestick::OnTouchClick() {
    PlayByHp("Click_3", "Click_2", "Click_1");
    ShakeByAttack();
    AudioMgr::PlaySound("LevelScene/Candle_Holder_Click");
    PlayAnimationFromStart(ClipHash("Click"));
}

void Candlestick::BeAttacked(int, float, bool, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    AddOrder_ByAtk(0.5f);
    if (Node* body = spine.Get()) body->SetActive(true);
    // Chosen before the count falls, so a hit at 3 plays break3; the candle is then picked from
    // the new count, 2.
    PlayByHp("break3", "break2", "break1");
    ShowHp(ShowHp() - 1);
    LightCandle(ShowHp(), true);
    if (Node* effect = ShowBarrierEffect(kBreakParticle, PieceU::CellPosition(tileIndex)))
        effect->SetParent(&GetNode(), true);
    if (ShowHp() != 0) {
        UpdateElementSprite();
    } else {
        // Decided at the hit, so a goal met during the delay does not change how this piece
        // leaves.
        const bool wanted = LevelTargetMgr::IsNeedCollect(collectType, false);
        const int recycled = returnToPoolTimes;
        After(kLeaveAt, [this, wanted, recycled] {
            // A changed count means the piece has been back to the pool since the hit, and this
            // call must not remove its new use. The second delay needs the same test.
            if (returnToPoolTimes != recycled) return;
            if (wanted) {
                AudioMgr::PlaySound("LevelScene/Candle_Holder_Collect");
                Collected();
                Destroyed();
                return;
            }
            ShowBarrierEffect(kDisappearParticle, PieceU::CellPosition(tileIndex));
            After(kFadeSeconds, [this, recycled] {
                if (returnToPoolTimes == recycled) Destroyed();
            });
        });
        // Counted from the hit, not from the moment the piece is gone.
        TileMgr::SetDropTime(tileIndex, LevelLogicU::PassTime() + PieceU::kDropHoldSeconds);
    }
    PlaySound_BeAttacked();
}

void Candlestick::PlayMoveEndAnim() {
    if constexpr (!QMC::useLogicDropEndMove) {
        ClipPlayer* shake = shakeAnimator.Get();
        if (!shake) return;
        shake->SetEnabled(true);
        // Alternates between two clips, so a landing right after another still switches clip.
        shake->Play(shake->Current() == "FallingDone" ? "FallingDone2" : "FallingDone", {.normalizedTime = 0});
    }
}

void Candlestick::OnDestroy() {
    mOriPropertyBlock.Drop();
    Super::OnDestroy();
}

}  // namespace vr
