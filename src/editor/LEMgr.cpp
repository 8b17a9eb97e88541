#include "editor/LEMgr.h"

#include "board/level/LevelConfig.h"
#include "board/terrain/ObstructCell.h"
#include "core/CoreState.h"
#include "editor/LEGridItem.h"

namespace vr {

VR_REGISTER_COMPONENT(LEMgr)

namespace {

struct LEMgrState {
    Ref<LEMgr> instance;
};

LEMgrState& State() { return CoreState::Current().Store<LEMgrState>(); }

}  // namespace

LEMgr* LEMgr::Instance() { return State().instance.Get(); }

void LEMgr::Awake() { State().instance = this; }

void LEMgr::OnDestroy() {
    if (State().instance.Get() == this) State().instance = nullptr;
    Super::OnDestroy();
}

}  // namespace vr
