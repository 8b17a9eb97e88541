/*
 * Gives covers their shared behaviour: warming the pool of their kind, standing on their cell,
 * rising in draw order for half a second when tapped, and going back to the pool.
 */
#include "elements/layers/CoverSprite.h"

#include "board/grid/MapU.h"
#include "core/BoardKinds.h"
#include "engine/scene/Node.h"
#include "play/pools/TilePool.h"

namespace vr {

VR_REGISTER_COMPONENT(CoverSprite)

VR_BOARD_KIND(CoverType::TinCan1, CoverType::TinCan5, .palette = "TinCan")

namespace {
constexpr float kTapRaiseSeconds = 0.5f;
}  // namespace

void CoverSprite::Preload() {
    Super::Preload();
    if (TilePool* pools = TilePool::Instance()) pools->SetCoverPool(static_cast<int32_t>(coverType));
}

void CoverSprite::Init(int cell) {
    Super::Init(cell);
    GetNode().SetWorldPosition(MapU::GetTilePosition(cell));
}

void CoverSprite::OnTouchClick() {
    Super::OnTouchClick();
    AddOrder_ByClick(kTapRaiseSeconds);
}

void CoverSprite::Destroyed() { MarkDestryAndReturnPool(); }

int CoverSprite::GetPlaneTargetWeight(int targetIndex) {
    // A cover with no hit points left weighs 0; otherwise the base decides.
    return Hp() == 0 ? 0 : Super::GetPlaneTargetWeight(targetIndex);
}

}  // namespace vr
