/*
 * Keeps a floor of leaves in a cell and the borders where that floor ends. Init starts with the
 * borders hidden, and refreshFlowerFloorFrame sets them from the four side neighbours. Attacked
 * wears the floor down and, at zero, takes it off the grid and has the surrounding floors redraw.
 * The grow and idle clips both run on the one animator that Init switches on.
 */
#include "elements/layers/FlowerFloor.h"

#include "app/AudioMgr.h"
#include "board/grid/GroundU.h"
#include "board/grid/MapU.h"
#include "board/grid/TileU.h"
#include "core/BoardKinds.h"
#include "engine/scene/Node.h"
#include "play/pools/EffectPool.h"

#include <utility>

namespace vr {

VR_REGISTER_COMPONENT(FlowerFloor)

VR_BOARD_KIND(GroundType::FlowerFloor, GroundType::FlowerFloor, .folder = "FlowerFloor/", .spineFolder = "Clover/",
              .goal = LevelCollectType::FlowerFloor, .goalPicture = "FlowerFloor", .palette = "LuckyCloverLeaf")

namespace {

constexpr std::string_view kHitSound = "LevelScene/Lucky_Clover_Clear";
constexpr std::string_view kGrowClip = "ClovertEffect_1";
constexpr std::string_view kIdleClip = "idle";
// The sprouting leaves are lifted over neighbouring floors for as long as they grow.
constexpr int kGrowOrderRaise = 10;
constexpr float kGrowTime = 0.7f;

void Spawn(std::string_view effect, int tileIndex) {
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetFlexParticlePool(effect), MapU::GetTilePosition(tileIndex));
}

}  // namespace

void FlowerFloor::PlaySound_BeAttacked() { AudioMgr::PlaySound(kHitSound, 1.0f); }

void FlowerFloor::Preload() {
    GroundSprite::Preload();
    if (EffectPool* effects = EffectPool::Instance()) {
        effects->SetFlexParticlePool(kBreakParticle);
        effects->SetFlexParticlePool(kClickParticle);
    }
}

void FlowerFloor::Init(int cell) {
    if (spriteRenderer) spriteRenderer->GetNode().SetActive(false);
    if (animator) animator->GetNode().SetActive(true);
    GroundSprite::Init(cell);
    for (const auto* border : {&leftFlowerFloor, &rightFlowerFloor, &upFlowerFloor, &downFlowerFloor})
        if (*border) (*border)->GetNode().SetActive(false);
}

void FlowerFloor::OnTouchClick() { Spawn(kClickParticle, tileIndex); }

// A caller that asks this first cannot take ShowHp below zero in Attacked, which does not test it.
bool FlowerFloor::IsAttackable() { return ShowHp() > 0; }

bool FlowerFloor::Attacked() {
    GroundSprite::Attacked();
    ShowHp(ShowHp() - 1);
    if (ShowHp() == 0) {
        MarkDestryAndReturnPool();
        Collected();
        // The cell is cleared before the frames around it are redrawn, because a border appears
        // where IsFlowerFloor finds no floor.
        GroundU::RemoveLuckyCloverLeaf(tileIndex);
        Spawn(kBreakParticle, tileIndex);
        GroundU::refreshRoundFlowerFloorFrame(tileIndex);
    }
    PlaySound_BeAttacked();
    return true;
}

void FlowerFloor::PlayGrowAni() {
    ClipPlayer* clips = animator.Get();
    if (!clips) return;
    auto* leaves = clips->GetNode().Get<Renderable>();
    // The order is raised by a step and lowered by the same step, not saved and restored, so
    // overlapping growths still balance: from 5 to 15 to 25, then back to 15 and 5.
    if (leaves) leaves->sortingOrder += kGrowOrderRaise;
    clips->Play(kGrowClip, {.normalizedTime = 0});
    if (!leaves) return;
    // The callback holds a Ref and tests it, so leaves that are gone by then are skipped.
    Ref<Renderable> raised = leaves;
    After(kGrowTime, [raised] {
        if (raised) raised->sortingOrder -= kGrowOrderRaise;
    });
}

void FlowerFloor::PlayIdleAni() {
    if (ClipPlayer* clips = animator.Get()) clips->Play(kIdleClip, {.normalizedTime = 0});
}

void FlowerFloor::refreshFlowerFloorFrame() {
    using D = DirectionType;
    const std::pair<Ref<SpriteRenderer>*, D> borders[] = {{&leftFlowerFloor, D::Left},
                                                          {&rightFlowerFloor, D::Right},
                                                          {&upFlowerFloor, D::Up},
                                                          {&downFlowerFloor, D::Down}};
    for (auto [border, direction] : borders) {
        if (!*border) continue;
        // In a row of two floors with nothing else around, the left one hides its right border and
        // shows the other three.
        const int neighbour = TileU::GetIndex_ByDirection(tileIndex, direction);
        (*border)->GetNode().SetActive(!TileU::IsInMap911(neighbour) || !GroundU::IsFlowerFloor(neighbour));
    }
}

}  // namespace vr
