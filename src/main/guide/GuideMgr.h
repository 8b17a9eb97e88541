// The tutorial guide's manager: decides when a guide of the tutorial table starts (by scene and level, when a window
// opens, when the board offers a tap or a swap of specials, when an activity asks), opens the guide window for each
// step, records finished guides, and answers the board and the windows: is a step on screen, may this cell be
// touched, is this a swap step. Its state lives for the run, in the game's state; only finished guides are saved.
#pragma once
#include "main/guide/GuideConfig.h"

#include <string>
#include <vector>

namespace vr {

struct GuideMgr {
    static constexpr std::string_view kGuideView = "Prefabs/UI/CommonUI/Guide/GuideView";
    // The scenes a guide row names (SceneType).
    static constexpr int32_t kMainScene = 1;
    static constexpr int32_t kLevelScene = 2;

    // The master switch; while off no guide starts. Only developer tools turn it off.
    static bool& IsGuideEnable();
    // The scene given to the last CheckGuide.
    static int32_t& currTriggerScene();
    // The step the manager regards as on screen; null when none.
    static GuideVoPtr& currGuideVo();
    // The name of the last window that opened; never cleared when a window closes.
    static std::string& currOpenAlert();
    // Cells (row * 1000 + column) the player may touch during the current board step.
    static std::vector<int32_t>& guideTiles();

    // Starts the first unfinished guide of the scene (1 main, 2 level) whose level and window condition holds.
    static void CheckGuide(int32_t scene);
    // Every window calls this as it starts, with its object's name.
    static void CheckOnAlertOpen(const std::string& uiName);
    // Opens the guide window for the step one frame later, on the level's alert canvas in a level.
    static void ShowGuideAlert(const GuideVoPtr& guideVo);
    // The guide window's step completed: the next step opens, or the guide is finished.
    static void OnGuideStepFinish(const GuideVoPtr& guideVo);
    // The guide is finished (its last step, or the skip button): saved, and the scene's guides are checked again.
    static void OnGuideGroupFinish(const GuideVoPtr& guideVo);
    // The row's level and window condition.
    static bool IsMatchTrigger(const GuideVo& guideVo);

    // A special on this cell can be fired by a tap: shows, once per player, the step that taps it. True when the
    // guide is handled (shown, on screen, or skipped while no special has been tapped yet).
    static bool CheckSpecialClickGuide(int32_t tileIndex);
    // Two specials stand side by side on these cells: shows, once per player, the step that swaps them together.
    static void CheckSpecialCombineGuide(int32_t tileIndex1, int32_t tileIndex2);
    // The swap-two-specials guide is due and not on screen yet.
    static bool IsHaveCombineSpecialElementsGuide();

    // The activity guide of that module type (105 merge, 107 battle pass) could start now.
    static bool IsHaveShowActiviyGuide(int32_t activityType);
    // Starts it; false when it cannot start.
    static bool ShowActiviyGuide(int32_t activityType);
    static bool IsHaveSpecialGuide(const GuideVoPtr& newGuideStep);
    // Closes the other windows and shows the guide's first step; false when it cannot start.
    static bool ShowSpecialGuideAlert(const GuideVoPtr& newGuideStep);

    // A guide step is on screen.
    static bool IsInGuide();
    // The running step lets the player touch the cell; true when no step is running.
    static bool IsInTileInGuide(int32_t tileIndex);
    // The running step is a swap on the board: a plain tap does nothing.
    static bool IsInSwapTileGuide();
    // The swap-two-specials step is on screen: a tapped special does not fire.
    static bool IsInCombineSpecialGuide();

    // While set the back key is ignored.
    static bool IsStoryMapGuide();
    static void SetStoryMapGuide(bool value);
};

}  // namespace vr
