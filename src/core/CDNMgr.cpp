#include "core/CDNMgr.h"

#include "engine/base/Log.h"

namespace vr {

void CDNMgr::Init() { Unbuilt(); }
void CDNMgr::DownloadScene_Current() { Unbuilt(); }
// Everything ships with the game, so nothing is ever waited for.
bool CDNMgr::mCheckDownloadLaunchHelpSceneDone() { return true; }
void CDNMgr::AddTaskByLaunch_Release() { Unbuilt(); }
void CDNMgr::AddTaskByLaunch_Dev() { Unbuilt(); }
void CDNMgr::ClearDownloadFinishList() { Unbuilt(); }

bool CDNMgr::IsDownloadFinish(HDModuleType) {
    Unbuilt();
    return false;
}

}  // namespace vr
