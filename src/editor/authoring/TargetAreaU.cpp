/*
 * Redraws the bubble machines' target areas from the edited level and switches their display, both
 * through one mark list in LEMgr.
 */
#include "editor/authoring/TargetAreaU.h"

#include "board/level/LevelConfig.h"
#include "editor/EditorTargetAreaU.h"
#include "editor/LEMgr.h"

namespace vr {

void BubbleMachineU::UpdateTargetArea_Edit() {
    const LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    // With no level open, Redraw still runs, on this empty map.
    static const EditorTargetAreaU::AreaMap kNone;
    EditorTargetAreaU::Redraw(TargetMarks::BubbleMachine, &LEMgr::bubbleMachineTargetAreaList,
                              editor->levelConfig ? editor->levelConfig->bubbleMachineTargetAreaDic : kNone);
}

void BubbleMachineU::SetTargetAreaEnable(bool enable) {
    EditorTargetAreaU::SetShown(&LEMgr::bubbleMachineTargetAreaList, enable);
}

}  // namespace vr
