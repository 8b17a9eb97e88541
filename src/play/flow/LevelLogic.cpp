#include "play/flow/LevelLogic.h"

#include "board/grid/MeshCombine.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "core/CoreState.h"
#include "core/CoroutineU.h"
#include "core/WaitForSecondsU.h"
#include "debug/DebugMgr.h"
#include "elements/main/FlexSprite.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "ui/tween/UIEnableMove.h"

namespace vr {

VR_REGISTER_COMPONENT(LevelLogic)
namespace {

struct LevelLogicState {
    Ref<LevelLogic> instance;
    bool isNeedCheckMatch = false;
    float checkMatchDelayTime = 0;
    float checkMatchCDTime = 0;
    float waitCalmTime = 0;
    bool mapChanged = false;
    bool UsePreLoadRes = true;
    bool InitByFrame = true;
    int Id666 = 0;
};

// The board stays busy this long after any change.
constexpr float kCalmSeconds = 0.5f;
// The end-of-level check waits this long after the board settles.
constexpr float kEndCheckDelay = 0.1f;

float GameTime() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? static_cast<float>(engine->GetWorld().Clock().time) : 0.0f;
}

LevelLogicState& State() { return CoreState::Current().Store<LevelLogicState>(); }

// The main-layer kind a piece counts as; elements of other layers have none.
FlexElementType CountedKind(const ElementSprite& elementSprite) {
    if (!elementSprite.Kind().IsA(FlexSprite::StaticKind())) return FlexElementType::None;
    return static_cast<const FlexSprite&>(elementSprite).flexType;
}

}  // namespace

LevelLogic* LevelLogic::Instance() { return State().instance.Get(); }

bool& LevelLogic::isNeedCheckMatch() { return State().isNeedCheckMatch; }
float& LevelLogic::checkMatchDelayTime() { return State().checkMatchDelayTime; }
float& LevelLogic::checkMatchCDTime() { return State().checkMatchCDTime; }
float& LevelLogic::waitCalmTime() { return State().waitCalmTime; }
bool& LevelLogic::mapChanged() { return State().mapChanged; }
bool& LevelLogic::UsePreLoadRes() { return State().UsePreLoadRes; }
bool& LevelLogic::InitByFrame() { return State().InitByFrame; }
int& LevelLogic::Id666() { return State().Id666; }

namespace {

// Once the map is built the level screen's board panel slides in, and the level begins when it has arrived.
std::function<void()> AwaitBoardPanel() {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !logic->isMapReady) return {};
    return [level = Ref<LevelLogic>(logic)] {
        if (LevelLogic* live = level.Get()) live->isbigChessBoardReady = true;
    };
}

}  // namespace

VR_ANSWER(UIEnableMove::levelAwaitingPanel, &AwaitBoardPanel)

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

void LevelLogic::SetMapChanged() {
    if (mapChanged()) return;
    mapChanged() = true;
    waitCalmTime() = GameTime() + kCalmSeconds;
}

void LevelLogic::IsRepairingMap(bool value) {
    if (_isRepairingMap == value) return;
    _isRepairingMap = value;
    if (value)
        hadCheckMapCanExchangeAfterOpt = false;
    else
        checkEndGameDelayTime = GameTime() + kEndCheckDelay;
}

bool LevelLogic::IsHaveMoveGrid(int) const {
    Unbuilt();
    return false;
}

Routine LevelLogic::CreateLevelMap() {
    Unbuilt();
    co_return;
}

void LevelLogic::MoveToUIGoalItem(Node*, LevelCollectType, int, bool, bool) { Unbuilt(); }

void LevelLogic::PerformCostStep() { Unbuilt(); }

void LevelLogic::OperateAftPerformCostLife() { Unbuilt(); }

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
