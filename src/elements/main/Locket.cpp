/*
 * Plays the locket's sounds and break effect on top of the flexible piece base. Preload()
 * registers the effect pool under the kind that Destroyed() later asks for, so the two must keep
 * the same key.
 */
#include "elements/main/Locket.h"

#include "app/AudioMgr.h"
#include "core/BoardKinds.h"
#include "play/pools/EffectPool.h"

namespace vr {

VR_REGISTER_COMPONENT(Locket)

VR_BOARD_KIND(FlexElementType::Locket, FlexElementType::Locket, .folder = "Locket/", .particleFolder = "Locket/",
              .goal = LevelCollectType::Locket, .goalPicture = "Locket", .unlockPicture = "Locket", .palette = "Locket")

void Locket::PlaySound_BeAttacked() { AudioMgr::PlaySound("LevelScene/Locket_Break1"); }

void Locket::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) effects->SetFlexParticlePool(FlexElementType::Locket);
}

void Locket::OnTouchClick() {
    Super::OnTouchClick();
    AudioMgr::PlaySound("LevelScene/Locket_Click");
}

void Locket::Destroyed() {
    // Spawned before the base call, while tileIndex still names the cell the locket held; without
    // an effect pool the locket leaves with no effect.
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetFlexParticlePool(FlexElementType::Locket), PieceU::CellPosition(tileIndex));
    Super::Destroyed();
}

void Locket::OnDestroy() {
    mOriPropertyBlock.Drop();
    Super::OnDestroy();
}

}  // namespace vr
