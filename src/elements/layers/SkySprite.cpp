/*
 * Places a sky on its cell and gives the sky layer its shared defaults: pool warm-up, the release
 * of a lock on a hit and the weight for planes. Init also picks the look, switching to a still
 * picture when the level is not set up frame by frame.
 */
#include "elements/layers/SkySprite.h"

#include "board/grid/MapU.h"
#include "editor/LEMgr.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/TilePool.h"

namespace vr {

VR_REGISTER_COMPONENT(SkySprite)

namespace {

// A board drawn in one go (the level screenshot) shows the sky's flat picture instead of its animated body.
void ShowFlatPicture(Node& node, SkyType type) {
    std::vector<SpriteRenderer*> sprites = node.GetAllInChildren<SpriteRenderer>(true);
    if (!sprites.empty()) sprites.front()->GetNode().SetActive(true);
    if (auto meshes = node.GetAllInChildren<MeshRenderer>(true); !meshes.empty())
        meshes.front()->GetNode().SetActive(false);
    if (type != SkyType::Cloud || sprites.empty()) return;
    constexpr float kCloudPreviewAlpha = 0.5f;
    // All the sprites are cleared first and the first one is then set to half, so a cloud shows
    // that one picture alone.
    for (SpriteRenderer* sprite : sprites) sprite->color.a = 0;
    sprites.front()->color.a = kCloudPreviewAlpha;
}

}  // namespace

void SkySprite::OnEnable() {
    if (LEMgr::Instance()) return;
    Super::OnEnable();
}

void SkySprite::OnDisable() {
    if (LEMgr::Instance()) return;
    Super::OnDisable();
}

void SkySprite::Init(int cell) {
    tileIndex = cell;
    GetNode().SetWorldPosition(MapU::GetTilePosition(cell));
    if (!LevelLogic::InitByFrame()) ShowFlatPicture(GetNode(), skyType);
}

void SkySprite::Preload() {
    Super::Preload();
    if (TilePool* pools = TilePool::Instance()) pools->SetSkyPool(static_cast<int32_t>(skyType));
}

void SkySprite::Attacked() {
    // Gives back one lock and leaves Hp alone, as the reservation has already lowered it.
    LockCount(LockCount() - 1);
    PlaySound_BeAttacked();
}

int SkySprite::GetPlaneTargetSkyWeight(int) {
    return excel.Weight + (LevelTargetMgr::IsNeedCollect(collectType, false) ? excel.TargetWeight : 0);
}

}  // namespace vr
