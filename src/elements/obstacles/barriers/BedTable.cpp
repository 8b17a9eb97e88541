/*
 * Drives a table that throws jewels when it opens and then either gets ready again or stays
 * closed. Open fixes the list of targets and checks the colour's goal, while Destroyed waits
 * kThrowDelay before it throws and reads the state only then, to choose between the empty sound
 * and ReadyAgain. Closing goes through BedTableU, which scans the whole grid and calls SetIsEnough
 * on each table of the colour.
 */
#include "elements/obstacles/barriers/BedTable.h"

#include "app/AudioMgr.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "core/BoardKinds.h"
#include "core/CoreState.h"
#include "core/QMC.h"
#include "editor/LEMgr.h"
#include "elements/obstacles/barriers/SpawnerTargetLocks.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(BedTable)

VR_BOARD_KIND(BarrierElementType::BedTable1, BarrierElementType::BedTable3, .folder = "BedTable/",
              .particleFolder = "BedTable/", .unlockPicture = "BedTable", .palette = "BedsideTable")

namespace {
constexpr float kClickRaiseSeconds = 0.5f;
constexpr std::string_view kEditMark = "Prefabs/LevelEditor/RandomGenTypeMark";
}  // namespace

void BedTable::Init(int cell) {
    Super::Init(cell);
    colorType = ElementColorType::Pink;
    genJewelCount = kHitsPerOpening;
    // The kind's distance from BedTable1 sets the starting value: BedTable1 gives 1, and the kind
    // after it gives 2.
    InitState(static_cast<int>(barrierType) - static_cast<int>(BarrierElementType::BedTable1) + 1);
    // SetIsEnough raises this flag, so it has to be cleared here, or a table that is set up again
    // would keep it.
    if (ClipPlayer* clips = animator.Get()) clips->SetBool("End", false);
    static constexpr std::array<std::string_view, 3> kIdle = {"idle1", "idle2", "idle3"};
    if (barrierType >= BarrierElementType::BedTable1 && barrierType <= BarrierElementType::BedTable3)
        PlayAnimation(kIdle[static_cast<size_t>(state)]);
}

void BedTable::Init_Edit(int cell, Node* elementObj) {
    Init(cell);
    Engine* engine = CoreState::Current().GetEngine();
    if (elementObj && engine && LEMgr::Instance()) engine->GetTemplates().InstantiateNow(kEditMark, elementObj);
}

void BedTable::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) {
        effects->SetBarrierParticlePool(kBreakParticle);
        effects->SetBarrierParticlePool(kFlyParticle);
    }
    if (TilePool* pools = TilePool::Instance()) pools->SetFlexPrefabsPool(static_cast<int32_t>(PieceType()));
}

void BedTable::PlaySound_BeAttacked() {
    if (state == State::idle2 || state == State::idle3) AudioMgr::PlaySound("LevelScene/Drawer_State_1");
}

void BedTable::OnTouchClick() {
    static constexpr std::array<std::string_view, 5> kClips = {"click1", "click2", "click3", "", "click_close"};
    // An active table gets neither click clip nor click sound, but it is still raised below.
    if (state != State::active) {
        PlayAnimation(kClips[static_cast<size_t>(state)]);
        AudioMgr::PlaySound("LevelScene/Drawer_Click");
    }
    AddOrder_ByClick(kClickRaiseSeconds);
}

void BedTable::Open() {
    // The list is taken before the closing pass, which also reaches this table if it is still in
    // the grid.
    finallyTargetList = BedTableU::GetGenList(colorType, genJewelCount);
    if (BedTableU::IsEnoughToCollect(colorType, 0)) BedTableU::SetAllBedsideTableState(colorType);
}

void BedTable::Destroyed() {
    const int life = returnToPoolTimes;
    After(kThrowDelay, [this, life] {
        // A changed count means the object went back to the pool during the wait, so this throw
        // belongs to an earlier use and is dropped.
        if (returnToPoolTimes != life) return;
        PlayCreat();
        if (state == State::close)
            AudioMgr::PlaySound("LevelScene/Drawer_State_Empty");
        else if (state == State::active)
            ReadyAgain();
    });
}

void BedTable::SetIsEnough() {
    Super::SetIsEnough();
    if (ClipPlayer* clips = animator.Get()) clips->SetBool("End", true);
}

float BedTable::StartScale(int i) const {
    static constexpr std::array<float, 3> kScales = {0.77f, 0.79f, 0.83f};
    // Pieces past the third share its scale: i = 4 reads entry 2, which is 0.83. A negative i is
    // not allowed.
    return kScales[static_cast<size_t>(std::min(i, 2))];
}

glm::vec3 BedTable::StartOffset(int i) const {
    // Out of the top, middle and bottom drawers.
    static constexpr std::array<glm::vec3, 3> kDrawers = {glm::vec3{-0.02f, 0.75f, 0}, glm::vec3{-0.013f, 0.551f, 0},
                                                          glm::vec3{0.008f, 0.455f, 0}};
    return kDrawers[static_cast<size_t>(std::min(i, 2))];
}

void (*BedTable::UnlockTarget())(int) { return &BedTableU::UnLockTargetTile; }

void BedTableU::SetAllBedsideTableState(ElementColorType colour) {
    for (int slot = QMC::kTileCount - 1; slot >= 0; --slot) {
        ElementSprite* element = TileMgr::GetElementSprite(TileU::GetIndex(slot));
        // The kind check is what makes the cast below valid; empty cells are passed over too.
        if (!element || !element->Kind().IsA(BedTable::StaticKind())) continue;
        auto* table = static_cast<BedTable*>(element);
        if (table->colorType == colour) table->SetIsEnough();
    }
}

}  // namespace vr
