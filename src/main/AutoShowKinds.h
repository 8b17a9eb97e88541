// What each kind of the main screen's pop-ups asks before it is owed on a visit, and what it does when its turn comes.
// The tests run once a visit, in the queue's order; a few of them record what they saw (the booster unlock, the
// dress guide's daily reminder, the automatic level start), so a later test in the visit sees the change.
#pragma once
#include "main/AutoShowAlertType.h"
#include "ui/AlertMgr.h"

#include <string>

namespace vr {

class MainScene;

struct AutoShowKinds {
    static bool IsDue(AutoShowAlertType type);
    // True when the kind showed something (a window, an overlay or a routine that will raise the event), which ends
    // the pass; false to go on with the next kind.
    static bool Show(AutoShowAlertType type, MainScene& scene);

    // Opens a pop-up of the queue; false, and nothing asked, when the window is not among the game's assets. Should
    // it still not open, the queue is told and goes on.
    static bool Open(MainScene& scene, const std::string& path, AlertOpenAnim anim, const AlertOpened& onOpened = {},
                     AssetQueuePtr queue = {}, CanvasType canvas = CanvasType::Alert1, bool queued = false);
};

}  // namespace vr
