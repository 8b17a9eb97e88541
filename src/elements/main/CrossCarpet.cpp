/*
 * Ends the carpet by firing two pooled rockets, one along the row and one along the column, from
 * the cell where it stood. Destroyed lets the base class finish with the piece first and then
 * calls FireRocket once for each direction. Hits before the last are left to the base class.
 */
#include "elements/main/CrossCarpet.h"

#include "core/BoardKinds.h"
#include "core/ObjectPool.h"
#include "engine/scene/Node.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"
#include "play/specials/Combo.h"

#include <memory>

namespace vr {

VR_REGISTER_COMPONENT(CrossCarpet)

VR_BOARD_KIND(FlexElementType::CrossCarpet1, FlexElementType::CrossCarpet5, .folder = "CrossCarpet/",
              .palette = "CrossCarpet")

void CrossCarpet::Preload() {
    Super::Preload();
    // Warms what the burst will need: the carpet ground, both rocket kinds and the ground's spine
    // effect.
    if (TilePool* pools = TilePool::Instance()) {
        pools->SetGroundPool(static_cast<int32_t>(GroundType::Carpet));
        pools->SetSpecialPrefabsPool(static_cast<int32_t>(SpecialElementType::SpecialRow));
        pools->SetSpecialPrefabsPool(static_cast<int32_t>(SpecialElementType::SpecialCol));
    }
    if (EffectPool* effects = EffectPool::Instance()) effects->SetGroundSpinePool(GroundType::Carpet);
}

void CrossCarpet::Destroyed() {
    // The cell is read before the hand-back: the rockets stand where the carpet stood.
    const int cell = tileIndex;
    Super::Destroyed();
    PlayAnimation("fire_heng");
    PlayAnimation("fire_shu");
    FireRocket(SpecialElementType::SpecialRow, cell);
    FireRocket(SpecialElementType::SpecialCol, cell);
}

void CrossCarpet::FireRocket(SpecialElementType type, int cell) {
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetSpecialSpritePool(type) : nullptr;
    Node* node = pool ? pool->ApplyObject(true) : nullptr;
    auto* rocket = node ? node->Get<ElementSprite>() : nullptr;
    // If the pool, its object or the sprite component is missing, this direction gets no rocket;
    // the other is fired independently.
    if (!rocket) return;
    node->SetWorldPosition(PieceU::CellPosition(cell));
    // A pooled rocket still carries the cell of its last use, so position and cell are both set
    // before the combo starts it.
    rocket->tileIndex = cell;
    auto combo = std::make_shared<RowColAndJewelCombo>();
    // Only the first of the combo's pieces is set: the rocket goes off without a partner.
    combo->elementSpriteA = rocket;
    combo->ActiveSpecial(true, -1);
}

void CrossCarpet::OnDestroy() {
    mOriPropertyBlock.Drop();
    Super::OnDestroy();
}

}  // namespace vr
