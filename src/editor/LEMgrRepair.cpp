// The manager's repair of the edited board, its check of the key-cabinet groups and its completion of a puzzle.
#include "editor/LEMgr.h"
#include "engine/base/Log.h"

namespace vr {

void LEMgr::RepairMap() { Unbuilt(); }
void LEMgr::CheckAllKeyCabinet() { Unbuilt(); }
void LEMgr::AddPuzzleMapDone() { Unbuilt(); }

}  // namespace vr
