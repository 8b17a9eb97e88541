// Scene switches in the driver: `scene MainScene` and `scene LevelScene [LEVEL]` switch as the game's buttons do,
// `settle` waits while a switch runs, and the state line names the open scene (`scene`) and shows the loading screen
// (`loading`: shown, background and tip) so that a script can check what it showed.
#include "app/GameMgr.h"
#include "app/shell/SceneMgr.h"
#include "core/StrU.h"
#include "engine/base/DriveRegistry.h"
#include "ui/dialogs/Loading_New.h"

namespace vr {

namespace {

constexpr const char* kUsage = "scene MainScene | LevelScene [LEVEL]";

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep("scene", std::string(kUsage) + ": switches scenes as the game's buttons do",
                                [](const std::vector<std::string>& args, std::string& error) {
                                    SceneMgr* scenes = SceneMgr::Instance();
                                    auto type = args.empty() ? std::nullopt : EnumParse<SceneType>(args[0]);
                                    if (!scenes || !type || args.size() > 2) {
                                        error = scenes ? kUsage : "the scene manager is gone";
                                        return false;
                                    }
                                    if (args.size() == 2) GameMgr::SetLastSelectLevelId(StrU::ToInt(args[1]));
                                    scenes->LoadScene(*type);
                                    return true;
                                });
    DriveRegistry::RegisterBusy("scene switch", [] {
        SceneMgr* scenes = SceneMgr::Instance();
        return scenes && scenes->isSceneLoading;
    });
    DriveRegistry::RegisterState("scene", [](JsonValue state) {
        SceneMgr* scenes = SceneMgr::Instance();
        state.Set("scene", Json(scenes ? scenes->currentSceneName : std::string()));
    });
    DriveRegistry::RegisterState("loading", [](JsonValue state) {
        Loading_New* screen = Loading_New::Instance();
        Json loading = Json::Object();
        loading.Set("shown", Json(screen && screen->IsOnShow()));
        loading.Set("background", Json(screen ? screen->BackgroundIndex() : 0));
        loading.Set("tip", Json(screen ? screen->TipIndex() : 0));
        state.Set("loading", loading);
    });
    return true;
}();

}  // namespace
}  // namespace vr
