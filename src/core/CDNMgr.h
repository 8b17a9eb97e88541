// Module downloads from the content delivery network.
#pragma once
#include "core/ModuleTypes.h"

namespace vr {

class CDNMgr {
public:
    static void Init();
    // Makes sure the current chapter's core art is present.
    static void DownloadScene_Current();
    // The launch may go on: the current chapter's core art is present, or the launch stopped waiting for it.
    static bool mCheckDownloadLaunchHelpSceneDone();
    static void AddTaskByLaunch_Release();
    static void AddTaskByLaunch_Dev();
    // Forgets every finished download, so that an updated app fetches its modules again.
    static void ClearDownloadFinishList();
    // The module has been downloaded and recorded.
    static bool IsDownloadFinish(HDModuleType moduleType);
};

}  // namespace vr
