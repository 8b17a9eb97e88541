// Counts how often the main screen is told to go on with its queue of pop-ups, as a window of that queue does when it
// is done.
#pragma once
#include "core/ObserverMgr.h"
#include "engine/scene/Object.h"

namespace vr::test {

struct PopUpQueueWatch : Object {
    int resumed = 0;
    void Resume(float) { ++resumed; }
    PopUpQueueWatch() { ObserverMgr::Add_Float("MainScene_CheckAutoShowAlert", this, &PopUpQueueWatch::Resume); }
    ~PopUpQueueWatch() override {
        ObserverMgr::Remove_Float("MainScene_CheckAutoShowAlert", this, &PopUpQueueWatch::Resume);
    }
};

}  // namespace vr::test
