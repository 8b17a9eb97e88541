/*
 * Adds pool warming and a tap lift to the shared element behaviour. Preload picks the pool by
 * barrierType, so the type must be set before it runs.
 */
#include "elements/obstacles/barriers/BarrierSprite.h"

#include "core/BoardKinds.h"
#include "play/pools/TilePool.h"

namespace vr {

VR_REGISTER_COMPONENT(BarrierSprite)

VR_BOARD_KIND(BarrierElementType::SmallFishTank, BarrierElementType::SmallFishTank,
              .goal = LevelCollectType::SmallFishTank, .goalPicture = "SmallFishTank", .palette = "SmallFishTank")

namespace {

constexpr float kClickRaiseTime = 0.5f;

}  // namespace

void BarrierSprite::Preload() {
    ElementSprite::Preload();
    // With no tile pool instance, only the base warm-up happens.
    if (TilePool* pools = TilePool::Instance()) pools->SetBarrierPrefabsPool(static_cast<int32_t>(barrierType));
}

void BarrierSprite::OnTouchClick() {
    ElementSprite::OnTouchClick();
    AddOrder_ByClick(kClickRaiseTime);
}

}  // namespace vr
