// A bomb going off alone: it swells and bursts, and the 5 x 5 square around it is blasted ring by ring.
#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/TileMgr.h"
#include "core/DelayCallU.h"
#include "elements/obstacles/barriers/BarrierSprite.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Renderable.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/pools/EffectPool.h"
#include "play/specials/Combo.h"
#include "play/specials/MapBombU.h"
#include "play/specials/SpecialSprite.h"

namespace vr {

namespace {

constexpr std::string_view kActivationSound = "LevelScene/Special_Combo_BombActivation";
constexpr std::string_view kBurst = "Total/SpecialBombExplode_B";
constexpr float kDefaultDropTime = 0.6333333f;
constexpr int kFiringOrder = 5000;
// Two cells to each side of the bomb's own, so the square is 2 + 1 + 2 = 5 cells wide.
constexpr int kRange = 2;

}  // namespace

// Both values must be stored before ActiveSpecial, which reads them. A drop time of 0 is replaced
// there by kDefaultDropTime.
void BombAndJewelCombo::ActiveSpecial_Wave(bool IsCreateCarpet, int toIndex, int layer, float dropTime) {
    layerAdd = layer;
    bombDropTime = dropTime;
    ActiveSpecial(IsCreateCarpet, toIndex);
}

void BombAndJewelCombo::ActiveSpecial(bool IsCreateCarpet, int toIndex) {
    AudioMgr::PlaySound(kActivationSound, 1);
    if (bombDropTime == 0) bombDropTime = kDefaultDropTime;
    Combo::ActiveSpecial(IsCreateCarpet, toIndex);
    ElementSprite* a = elementSpriteA.Get();
    ElementSprite* b = elementSpriteB.Get();
    // A carpet flag that is already set stays set. Otherwise the first element passes on its
    // carpet unless its cell is SCS or holds a barrier, and the second is then asked without those
    // two tests.
    if (!isCreateCarpet && a) {
        isCreateCarpet = a->IsCarpet();
        if (TileMgr::IsSCS(a->tileIndex) || IsA<BarrierSprite>(TileMgr::GetElementSprite(a->tileIndex)))
            isCreateCarpet = false;
    }
    if (!isCreateCarpet && b && b->IsCarpet()) isCreateCarpet = true;

    // The first element is preferred when both are bombs. With no bomb at all, the combo ends
    // before anything is reserved or blasted.
    SpecialBomb* bomb = IsA<SpecialBomb>(a) ? static_cast<SpecialBomb*>(a) : nullptr;
    if (!bomb && IsA<SpecialBomb>(b)) bomb = static_cast<SpecialBomb*>(b);
    if (!bomb) {
        EndCombo();
        return;
    }
    specialBomb = Ref<SpecialBomb>(*bomb);
    Reserve(bomb);
    TakeOffBoard(bomb);

    // Copied before the bomb can go back to its pool; the burst, the blast and the highlight work
    // from these values.
    const int cell = bomb->tileIndex;
    const glm::vec3 at = bomb->GetNode().WorldPosition();
    const glm::vec3 cellAt = MapU::GetTilePosition(cell);
    ClipPlayer* bone = bomb->boneAnimation.Get();
    if (bone && bone->HasClip(SpecialSprite::kActive)) {
        Renderable* renderer = bomb->boneRenderer.Get();
        // The same amount is taken off when the clip completes, so a pooled bomb does not keep it:
        // a layerAdd of 10 raises the order by 5010 and later lowers it by 5010.
        const int raise = layerAdd + kFiringOrder;
        if (renderer) renderer->AddSortingOrder(raise);
        Ref<SpecialBomb> self(*bomb);
        // Bombs are reused, so a live reference may by then stand for another use of the object.
        // If the count was 3 at the start and is 4 when the clip completes, the callback leaves
        // the bomb alone.
        const int life = bomb->returnToPoolTimes;
        bone->Play(SpecialSprite::kActive,
                   {.normalizedTime = 0, .onComplete = OwnedCallback<>(*bomb, [self, raise, life] {
                                             SpecialBomb* b = self.Get();
                                             if (!b || b->returnToPoolTimes != life) return;
                                             if (Renderable* r = b->boneRenderer.Get()) r->AddSortingOrder(-raise);
                                             if (ClipPlayer* clips = b->boneAnimation.Get())
                                                 clips->GetNode().SetActive(true);
                                             b->MarkDestryAndReturnPool();
                                         })});
        if (isFromPlane) bone->Advance(0);
    } else {
        // Without the clip there is nothing to wait for, so the bomb is given back at once; the
        // burst and the blast still follow.
        bomb->MarkDestryAndReturnPool();
    }
    if (EffectPool* effects = EffectPool::Instance()) EffectPool::Spawn(effects->GetSpecialParticlePool(kBurst), at);

    MapBombU::BombRange(at, cell, bomb, kRange, isCreateCarpet,
                        {.raduis = 0.13f,
                         .shakeSize = 0.3f,
                         .showShader = true,
                         .shaderDelay = 0.13333334f,
                         .waveSpeed = 1,
                         .bombDropTime = bombDropTime});
    // The position is captured by value, since this function has long returned when the delay
    // ends.
    DelayCallU::DelayCall(&bomb->GetNode(), 0.3f, [cellAt] { TileHighlight(cellAt); });
    LevelSceneMgr::AddActivateCount_Special("2004", 1);
    // Does not wait for the clip, whose own callback gives the bomb back.
    EndCombo();
}

}  // namespace vr
