#include "play/flow/LevelLogic.h"

#include "board/grid/MeshCombine.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "core/CoreState.h"
#include "core/CoroutineU.h"
#include "core/WaitForSecondsU.h"
#include "debug/DebugMgr.h"
#include "elements/main/FlexSprite.h"
#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(LevelLogic)
namespace {

struct LevelLogicState {
    Ref<LevelLogic> instance;
};

LevelLogicState& State() { return CoreState::Current().Store<LevelLogicState>(); }

// The main-layer kind a piece counts as; elements of other layers have none.
FlexElementType CountedKind(const ElementSprite& elementSprite) {
    if (!elementSprite.Kind().IsA(FlexSprite::StaticKind())) return FlexElementType::None;
    return static_cast<const FlexSprite&>(elementSprite).flexType;
}

}  // namespace

LevelLogic* LevelLogic::Instance() { return State().instance.Get(); }

void LevelLogic::Awake() {
    State().instance = this;
    // Play pauses many times a second: its waits come from one table for as long as the level runs.
    WaitForSecondsU::Init();
}

void LevelLogic::OnDestroy() {
    if (State().instance.Get() == this) State().instance = nullptr;
    WaitForSecondsU::Dispose();
    CoroutineU::Dispose();
    TileMgr::Destroy();
    if (meshCombine) meshCombine->Reset();
    Super::OnDestroy();
}

void LevelLogic::Update(float) {
    if (!isMapReady || !isbigChessBoardReady) return;
    if constexpr (DebugMgr::IsDevMode())
        for (auto& tile : TileMgr::TileList())
            if (tile) tile->UpdateDebug();
}

void LevelLogic::SetMapChanged() { Unbuilt(); }

bool LevelLogic::IsHaveMoveGrid(int) const {
    Unbuilt();
    return false;
}

Routine LevelLogic::CreateLevelMap() {
    Unbuilt();
    co_return;
}

void LevelLogic::CheckGenAndMove() { Unbuilt(); }

ElementSprite* LevelLogic::CreateElementSprite_ByConfig(std::shared_ptr<ElementConfig>) {
    Unbuilt();
    return nullptr;
}

ElementSprite* LevelLogic::CreateElementSprite_Entrance(int) {
    Unbuilt();
    return nullptr;
}

void LevelLogic::InitCountControlCounter() { Unbuilt(); }

void LevelLogic::ResetBearBoxGenTypeDynamicDic() { Unbuilt(); }

void LevelLogic::ResetRingBoxGenTypeDynamicDic() { Unbuilt(); }

void LevelLogic::CountControl_Add(const ElementSprite& elementSprite) {
    FlexElementType kind = CountedKind(elementSprite);
    for (auto& counter : countControlCounterList) {
        if (!counter.CheckHasType(kind)) continue;
        ++counter.nowExistCount;
        ++counter.totalGenCount;
        return;
    }
}

void LevelLogic::CountControl_Sub(const ElementSprite& elementSprite) {
    FlexElementType kind = CountedKind(elementSprite);
    for (auto& counter : countControlCounterList) {
        if (!counter.CheckHasType(kind)) continue;
        --counter.nowExistCount;
        return;
    }
}

}  // namespace vr
