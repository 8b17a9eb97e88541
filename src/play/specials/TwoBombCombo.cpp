// Two bombs swapped together: they merge on the target cell and go off as one blast of the 9 x 9 square around it.
#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "core/DelayCallU.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/pools/EffectPool.h"
#include "play/specials/Combo.h"
#include "play/specials/MapBombU.h"
#include "play/specials/SpecialSprite.h"

namespace vr {

namespace {

constexpr std::string_view kActivationSound = "LevelScene/Special_Combo_DoubleBombActivation";
constexpr std::string_view kBurst = "Total/DoubleBombExplode";
constexpr float kDefaultDropTime = 0.76666665f;
constexpr float kHighlightDelay = 0.3f;
constexpr int kRange = 4;

}  // namespace

void TwoBombCombo::ActiveSpecial(bool IsCreateCarpet, int toIndex) {
    BeginPair(IsCreateCarpet, toIndex);
    if (bombDropTime == 0) bombDropTime = kDefaultDropTime;
    ElementSprite* a = elementSpriteA.Get();
    ElementSprite* b = elementSpriteB.Get();
    if (!a || !b) {
        EndCombo();
        return;
    }
    Reserve(a);
    Reserve(b);
    a->IsHidden(true);
    b->IsHidden(true);

    // Where the pair stands is read before the bombs go back to their pools.
    const int cellA = a->tileIndex, cellB = b->tileIndex;
    const glm::vec3 at = a->GetNode().WorldPosition();
    const glm::vec3 highlightA = MapU::GetTilePosition(cellA), highlightB = MapU::GetTilePosition(cellB);
    AudioMgr::PlaySound(kActivationSound, 1);
    Retire(a);
    Retire(b);
    if (EffectPool* effects = EffectPool::Instance()) EffectPool::Spawn(effects->GetSpecialParticlePool(kBurst), at);

    MapBombU::BombRange(
        at, cellA, a, kRange, isCreateCarpet,
        {.raduis = 0.23f, .shakeSize = 1, .showShader = true, .waveSpeed = 1.7f, .bombDropTime = bombDropTime});
    DelayCallU::DelayCall(&a->GetNode(), kHighlightDelay, [highlightA, highlightB] {
        TileHighlight(highlightA);
        TileHighlight(highlightB);
    });
    EndCombo();
    LevelSceneMgr::AddActivateCount_Special("2004", 1);
}

}  // namespace vr
