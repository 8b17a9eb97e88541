// The level picture tool in the driver: `screenshots FROM TO` makes the tool, as the debug hub's function panel does,
// and runs its board pictures over the levels, `editor-screenshots FROM TO` its pictures of the levels in the level
// editor; `settle` waits for the run, and the state line's `screenshots` lists the pictures in the data folder and
// the six settings that a board run changes and puts back.
#include "core/CoreState.h"
#include "core/StrU.h"
#include "debug/DebugOverlays.h"
#include "debug/LevelScreenshot.h"
#include "engine/Engine.h"
#include "engine/base/DriveRegistry.h"
#include "engine/scene/World.h"
#include "main/guide/GuideMgr.h"
#include "play/flow/LevelLogic.h"
#include "ui/tween/UIEnableMove.h"

#include <algorithm>
#include <filesystem>

namespace vr {
namespace {

struct Run {
    RoutineHandle handle;
};

bool Running() {
    Engine* engine = CoreState::Current().GetEngine();
    const RoutineHandle handle = CoreState::Current().Store<Run>().handle;
    return engine && handle && engine->GetWorld().Routines().IsRunning(handle);
}

// Starts a run of the tool over the step's two levels.
bool StartRun(const std::vector<std::string>& args, std::string& error, bool inEditor) {
    LevelScreenshot* tool = args.size() == 2 ? LevelScreenshot::Open() : nullptr;
    if (!tool) {
        error = args.size() == 2 ? "the picture tool could not be made" : "the step needs the first and the last level";
        return false;
    }
    const int32_t first = StrU::ToInt(args[0]), last = StrU::ToInt(args[1]);
    CoreState::Current().Store<Run>().handle =
        tool->StartRoutine(inEditor ? tool->Capture_Range2(first, last) : tool->Capture_Range(first, last));
    return true;
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep(
        "screenshots", "screenshots FROM TO: pictures of the built board of each level",
        [](const std::vector<std::string>& args, std::string& error) { return StartRun(args, error, false); });
    DriveRegistry::RegisterStep(
        "editor-screenshots", "editor-screenshots FROM TO: pictures of each level in the level editor",
        [](const std::vector<std::string>& args, std::string& error) { return StartRun(args, error, true); });
    DriveRegistry::RegisterBusy("level pictures", Running);
    DriveRegistry::RegisterState("screenshots", [](JsonValue state) {
        Engine* engine = CoreState::Current().GetEngine();
        Json shots = Json::Object();
        Json files = Json::Array();
        std::vector<std::string> names;
        std::error_code error;
        if (engine)
            for (const auto& entry : std::filesystem::directory_iterator(engine->DataFolder() / "Screenshot", error))
                names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        for (const auto& name : names) files.Append(Json(name));
        shots.Set("files", files);
        shots.Set("running", Json(Running()));
        const FPSMgr* fps = FPSMgr::Instance();
        shots.Set("fps", Json(fps && fps->Enabled()));
        shots.Set("guide", Json(GuideMgr::IsGuideEnable()));
        shots.Set("closeMove", Json(UIEnableMove::IsCloseMove()));
        shots.Set("preload", Json(LevelLogic::UsePreLoadRes()));
        shots.Set("byFrame", Json(LevelLogic::InitByFrame()));
        shots.Set("frameRate", Json(engine ? engine->TargetFrameRate() : 0));
        state.Set("screenshots", shots);
    });
    return true;
}();

}  // namespace
}  // namespace vr
