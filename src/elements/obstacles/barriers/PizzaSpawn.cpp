/*
 * Runs the oven's cycle on top of the shared spawner: Init turns the kind into a starting state,
 * Open picks the targets, and Destroyed, instead of removing the oven, sets one timer for the
 * throw and a later one for the reset. The state ties them together: the throw needs an oven still
 * active, and the reset either readies it or closes it. Once the goal is covered, the ovens not in
 * mid-opening are closed together.
 */
#include "elements/obstacles/barriers/PizzaSpawn.h"

#include "app/AudioMgr.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "core/BoardKinds.h"
#include "core/QMC.h"
#include "play/pools/EffectPool.h"

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(PizzaSpawn)

VR_BOARD_KIND(BarrierElementType::PizzaSpawn1, BarrierElementType::PizzaSpawn3, .folder = "PizzaSpawn/",
              .particleFolder = "PizzaSpawn/", .goal = LevelCollectType::Pizza, .palette = "PizzaSpawn")

namespace {
constexpr float kClickRaiseSeconds = 0.5f;
}  // namespace

void PizzaSpawn::Init(int cell) {
    Super::Init(cell);
    genJewelCount = kHitsPerOpening;
    const bool known = barrierType >= BarrierElementType::PizzaSpawn1 && barrierType <= BarrierElementType::PizzaSpawn3;
    // PizzaSpawn1 gives 1 hit to open and PizzaSpawn3 gives 3; a kind outside that range falls
    // back to 1 and plays no idle clip here.
    InitState(known ? static_cast<int>(barrierType) - static_cast<int>(BarrierElementType::PizzaSpawn1) + 1 : 1);
    if (known) PlayIdle();
}

void PizzaSpawn::PlayIdle() {
    static constexpr std::array<std::string_view, 3> kIdle = {"idle1", "idle2", "idle3"};
    // active (3) and close (4) have no idle clip and would index past the three names.
    if (state <= State::idle3) PlayAnimation(kIdle[static_cast<size_t>(state)]);
}

void PizzaSpawn::Init_Edit(int cell, Node*) {
    Init(cell);
    PlayIdle();
}

void PizzaSpawn::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) {
        effects->SetBarrierParticlePool(kBreakParticle);
        effects->SetBarrierParticlePool(kFlyParticle);
    }
}

void PizzaSpawn::PlaySound_BeAttacked() {
    if (state == State::idle3)
        AudioMgr::PlaySound("LevelScene/Drawer_State_1");
    else if (state == State::idle2)
        AudioMgr::PlaySound("LevelScene/Drawer_State_2");
}

void PizzaSpawn::OnTouchClick() {
    if (ClipPlayer* shake = clickAnimator.Get()) shake->SetTrigger("CommonShakeClip_1");
    AudioMgr::PlaySound("LevelScene/Nut_Click");
    AddOrder_ByClick(kClickRaiseSeconds);
}

void PizzaSpawn::Open() {
    finallyTargetList = PizzaSpawnU::GetGenList(genJewelCount);
    // The opening oven is left open: it closes itself at its reset, after throwing.
    if (PizzaSpawnU::IsEnoughToCollect(collectType, 0)) PizzaSpawnU::SetAllPizzaSpawnState();
}

// The throw must come first: the reset at 44/60 s moves the state out of active, which the throw
// at 32/60 s asks for.
void PizzaSpawn::Destroyed() {
    const int life = returnToPoolTimes;
    After(kThrowDelay, [this, life] {
        if (returnToPoolTimes == life && state == State::active) PlayCreat();
    });
    After(kResetDelay, [this, life] {
        if (returnToPoolTimes != life) return;
        if (state == State::close) {
            AudioMgr::PlaySound("LevelScene/Drawer_State_Empty");
            return;
        }
        if (state != State::active) return;
        state = State::idle3;
        // This is where the oven that covered the goal closes, since SetAllPizzaSpawnState passed
        // it over.
        if (PizzaSpawnU::IsEnoughToCollect(collectType, 0))
            SetIsEnough();
        else
            ReadyAgain();
    });
}

float PizzaSpawn::StartScale(int i) const {
    static constexpr std::array<float, 3> kScales = {0.77f, 0.79f, 0.85f};
    return kScales[static_cast<size_t>(std::min(i, 2))];
}

void (*PizzaSpawn::UnlockTarget())(int) { return &PizzaSpawnU::UnLockTargetTile; }

void PizzaSpawnU::SetAllPizzaSpawnState() {
    for (int slot = QMC::kTileCount - 1; slot >= 0; --slot) {
        ElementSprite* element = TileMgr::GetElementSprite(TileU::GetIndex(slot));
        if (!element || !element->Kind().IsA(PizzaSpawn::StaticKind())) continue;
        auto* oven = static_cast<PizzaSpawn*>(element);
        // An oven in mid-opening still has to throw; its own reset timer makes the goal check.
        if (oven->state != DrawerSpawner::State::active) oven->SetIsEnough();
    }
}

}  // namespace vr
