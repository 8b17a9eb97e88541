#include "play/MapDestroyU.h"

#include "board/grid/TileMgr.h"
#include "elements/layers/CoverSprite.h"
#include "elements/layers/GroundSprite.h"
#include "elements/layers/SkySprite.h"
#include "elements/layers/SurroundSprite.h"
#include "engine/base/Log.h"

namespace vr {

void MapDestroyU::DestroySky(int tileIndex) {
    if (SkySprite* sky = TileMgr::GetSky(tileIndex)) sky->Attacked();
}

void MapDestroyU::DestroyCover(int tileIndex) {
    if (CoverSprite* cover = TileMgr::GetCover(tileIndex)) cover->BeAttacked(tileIndex, 0, true, false);
}

void MapDestroyU::DestroySurround(int tileIndex) {
    if (SurroundSprite* surround = TileMgr::GetSurround(tileIndex)) surround->BeAttacked(tileIndex, 0, true, false);
}

void MapDestroyU::DestroyAppend(int) { Unbuilt(); }

void MapDestroyU::DestroyGroundElement(int tileIndex) {
    if (GroundSprite* ground = TileMgr::GetGround(tileIndex)) ground->Attacked();
}

}  // namespace vr
