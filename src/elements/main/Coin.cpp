/*
 * Wraps the base piece's hit handling in sounds, a wobble and a burst of gold. A hit must first
 * pass the spent-hit check; then it wobbles a coin that will survive and goes on to the base
 * class. Collected raises the level's coin count before telling observers which cell the coin came
 * from.
 */
#include "elements/main/Coin.h"

#include "app/AudioMgr.h"
#include "core/BoardKinds.h"
#include "core/ObserverMgr.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/pools/EffectPool.h"

namespace vr {

VR_REGISTER_COMPONENT(Coin)

VR_BOARD_KIND(FlexElementType::Coin, FlexElementType::Coin, .folder = "Coin/", .particleFolder = "Coin/",
              .goal = LevelCollectType::Coin, .palette = "Coin")

namespace {
constexpr std::string_view kShakeClip = "GoldCoinClickClip";
constexpr float kClickRaiseSeconds = 0.5f;
}  // namespace

void Coin::PlaySound_BeAttacked() { AudioMgr::PlaySound("LevelScene/Coin_Crush"); }

void Coin::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) effects->SetFlexParticlePool(FlexElementType::Coin);
}

void Coin::OnTouchClick() {
    AudioMgr::PlaySound("LevelScene/Coin_Click");
    if (ClipPlayer* shake = shakeAnimator.Get()) shake->Play(kShakeClip, {.normalizedTime = 0});
    AddOrder_ByClick(kClickRaiseSeconds);
}

void Coin::Destroyed() {
    // The burst goes off before the base class runs, while tileIndex is still sure to name the
    // coin's cell.
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetFlexParticlePool(FlexElementType::Coin), PieceU::CellPosition(tileIndex));
    Super::Destroyed();
}

void Coin::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    // Must stay first: a refused hit may neither wobble the coin nor reach the base class.
    if (PieceU::RefuseSpentHit(*this)) return;
    // A coin that survives the hit wobbles; the last hit breaks it without one.
    if (ClipPlayer* shake = shakeAnimator.Get(); shake && ShowHp() > 1) shake->Play(kShakeClip, {.normalizedTime = 0});
    // The base class is told the hit is unmatched, whatever the caller passed.
    Super::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
}

void Coin::Collected() {
    LevelSceneMgr::AddCollectCoinCount();
    ObserverMgr::Notify_Int("CoinLvCoin", tileIndex);
}

void Coin::OnDestroy() {
    mOriPropertyBlock.Drop();
    Super::OnDestroy();
}

}  // namespace vr
