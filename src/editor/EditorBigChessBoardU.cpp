#include "editor/EditorBigChessBoardU.h"

#include "core/QMC.h"
#include "editor/LEMgr.h"
#include "engine/base/Log.h"

namespace vr {

bool EditorBigChessBoardU::IsBigChessBoard() {
    const LEMgr* editor = LEMgr::Instance();
    return editor && (editor->editMapRow > QMC::kRowMax || editor->editMapCol > QMC::kColMax);
}

void EditorBigChessBoardU::InitBigChessBoradLine() { Unbuilt(); }
void EditorBigChessBoardU::UpdateChessScreenNumber() { Unbuilt(); }
void EditorBigChessBoardU::SetChessScreenNumberEnable(bool) { Unbuilt(); }

}  // namespace vr
