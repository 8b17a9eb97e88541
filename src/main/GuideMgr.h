// The tutorial guide: which guide step is on screen, and what the windows tell it when they open.
#pragma once
#include <string>

namespace vr {

struct GuideMgr {
    // A guide step is on screen.
    static bool IsInGuide();
    // The tutorial is showing its step that combines two specials.
    static bool IsInCombineSpecialGuide();
    // A window showed its first frame; uiName is its object's name.
    static void CheckOnAlertOpen(const std::string& uiName);
    // While set the back key is ignored.
    static bool IsStoryMapGuide();
    static void SetStoryMapGuide(bool value);
};

}  // namespace vr
