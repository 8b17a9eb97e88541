// The tutorial guide: which guide step is on screen, and what the windows tell it when they open.
#pragma once
#include <string>

namespace vr {

struct GuideMgr {
    // A guide step is on screen.
    static bool IsInGuide();
    // The running guide step lets the player touch the cell; true when no step is running.
    static bool IsInTileInGuide(int tileIndex);
    // The tutorial is showing its step that combines two specials.
    static bool IsInCombineSpecialGuide();
    // The tutorial is switched on.
    static bool IsGuideEnable();
    // Opens the first unfinished guide of the scene type (2 for the level scene) whose trigger holds.
    static void CheckGuide(int sceneType);
    // The swap-two-specials guide is due and not on screen yet.
    static bool IsHaveCombineSpecialElementsGuide();
    // Two specials stand side by side on these cells: shows, once per player, the step that swaps them together.
    static void CheckSpecialCombineGuide(int tileIndex1, int tileIndex2);
    // A window showed its first frame; uiName is its object's name.
    static void CheckOnAlertOpen(const std::string& uiName);
    // While set the back key is ignored.
    static bool IsStoryMapGuide();
    static void SetStoryMapGuide(bool value);
};

}  // namespace vr
