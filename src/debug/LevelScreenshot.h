// The level designers' picture tool of developer builds: it walks through a range of levels and saves a picture of
// each board as play builds it, or of each level as the level editor shows it, under "Screenshot/" in the data
// folder. A run of board pictures quiets what would get in the way (the frame-rate display, the tutorial, the
// screen's moving parts, preloading and spread-out board building) and puts it all back at the end. Its template
// keeps it across the scene loads that a run makes.
#pragma once
#include "core/MonoSingleton.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vr {

class LevelScreenshot : public MonoSingleton<LevelScreenshot> {
    VR_COMPONENT(LevelScreenshot, MonoSingleton<LevelScreenshot>)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Debug/LevelScreenshot";
    // A board that is not ready after this many frames is skipped.
    static constexpr int kReadyFrames = 1000;

    // The settings a run of board pictures changes, as they were before it.
    bool fpsEnable = false;
    bool isEnableGuide = false;
    bool isCloseMove = false;
    bool usePreLoadRes = false;
    bool initByFrame = false;
    int32_t targetFrameRate = 0;

    // The tool, made from its template when there is none.
    static LevelScreenshot* Open();

    // Pictures of the built board of each level in the range.
    Routine Capture_Range(int32_t startLevelId, int32_t endLevelId);
    // Pictures of each level as the level editor lays it out.
    Routine Capture_Range2(int32_t startLevelId, int32_t endLevelId);
    // Pictures of the built board of levels 1 to 1000, waiting waitT seconds after each.
    Routine Capture_All(float waitT);
    // Loads a scene by its name directly, as the only scene.
    Routine LoadScene(std::string level);
    void RecordLevelLogicStatus();
    void RecoverLevelLogicStatus();

private:
    // A negative wait is a board run's: 0.2 s on a device, else a frame.
    Routine CaptureBoards(int32_t startLevelId, int32_t endLevelId, float waitT);
};

// A developer at a keyboard replaces the piece under the mouse on a running level: hold F1 to F5 for a colour ball,
// plane, bomb, row or column rocket, or 1 to 5 for a jewel of that colour, and click. The first held key of that
// order wins.
class ChangeElementTool : public Component {
    VR_COMPONENT(ChangeElementTool, Component)
public:
    // The kind of the first held key, special or jewel; none with no key held.
    struct Choice {
        int32_t special = 0;
        int32_t jewel = 0;
    };
    static std::optional<Choice> HeldChoice();

protected:
    void LateUpdate(float dt) override;
};

}  // namespace vr
