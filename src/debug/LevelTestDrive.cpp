// The level tester in the driver: `level-test MODE FROM TO [TIMES [SPEED]]` starts it through the debug hub's
// level-test panel's own start (Normal, Loop or Random, swipes that match, the tutorial off and the level screen's
// debug buttons on), `level-test stop` ends it, `level-test-next LEVEL` waits for the tester's next play and fails
// unless it is of that level, and the state line's `levelTest` says what it is doing.
#include "core/CoreState.h"
#include "core/StrU.h"
#include "debug/DebugMgr.h"
#include "debug/LevelTestMgr.h"
#include "debug/panels/SmallDebugPanels.h"
#include "engine/Engine.h"
#include "engine/base/DriveRegistry.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"

namespace vr {
namespace {

constexpr const char* kUsage = "level-test Normal|Loop|Random FROM TO [TIMES [SPEED]] | level-test stop";
// The panel's own waits between two moves, as its inputs first read.
constexpr float kPanelMinDuration = 0.1f;
constexpr float kPanelMaxDuration = 1.0f;

// The level screen of the play that a script saw last: a new one is the tester's next play.
struct SeenPlay {
    ObjectId level;
};
ObjectId PlayingLevel() {
    LevelLogic* logic = LevelLogic::Instance();
    return logic && logic->isPlayable() ? logic->Id() : ObjectId{};
}

bool Start(const std::vector<std::string>& args, std::string& error) {
    auto mode = args.empty() ? std::nullopt : EnumParse<LevelTestMode>(args[0]);
    if (!mode || args.size() < 3 || args.size() > 5) {
        error = kUsage;
        return false;
    }
    if (DebugMgr::IsReleaseMode()) {
        error = "the level tester is a developer build's";
        return false;
    }
    if (!CoreState::Current().GetEngine()) {
        error = "no game to test";
        return false;
    }
    // The level on screen now, if any, is no play of this test.
    CoreState::Current().Store<SeenPlay>().level = PlayingLevel();
    LevelTestSetup setup{.mode = *mode};
    setup.firstLevel = StrU::ToInt(args[1]);
    setup.lastLevel = StrU::ToInt(args[2]);
    setup.playsEach = args.size() > 3 ? StrU::ToInt(args[3]) : 1;
    setup.minDuration = kPanelMinDuration;
    setup.maxDuration = kPanelMaxDuration;
    setup.speed = args.size() > 4 ? StrU::ToInt(args[4]) : 1;
    MainDebug_LevelTest::Start(setup);
    return true;
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep("level-test", std::string(kUsage) + ": starts or stops the automated level tester",
                                [](const std::vector<std::string>& args, std::string& error) {
                                    if (args.size() == 1 && args[0] == "stop") {
                                        LevelTestMgr::Dispose();
                                        return true;
                                    }
                                    return Start(args, error);
                                });
    DriveRegistry::RegisterStep(
        "level-test-next", "level-test-next LEVEL: waits for the level tester's next play, which must be of LEVEL",
        [](const std::vector<std::string>& args, std::string& error) {
            CoreState::Current().Store<SeenPlay>().level = PlayingLevel();
            LevelTestMgr* tester = LevelTestMgr::IsInstanced() ? LevelTestMgr::Instance() : nullptr;
            if (!tester || args.size() != 1 || tester->currentLevelId != StrU::ToInt(args[0])) {
                error = tester ? "the tester plays level " + std::to_string(tester->currentLevelId) : "no tester";
                return false;
            }
            return true;
        },
        [] {
            const ObjectId playing = PlayingLevel();
            return !LevelTestMgr::IsInstanced() ||
                   (playing != ObjectId{} && playing != CoreState::Current().Store<SeenPlay>().level);
        });
    DriveRegistry::RegisterState("levelTest", [](JsonValue state) {
        Json test = Json::Object();
        const bool on = LevelTestMgr::IsInstanced();
        test.Set("on", Json(on));
        if (LevelTestMgr* tester = on ? LevelTestMgr::Instance() : nullptr) {
            test.Set("running", Json(tester->isFuncOpen));
            test.Set("mode", Json(std::string(EnumName(tester->mode))));
            test.Set("level", Json(tester->currentLevelId));
            test.Set("plays", Json(tester->currentPlayCount));
        }
        Engine* engine = CoreState::Current().GetEngine();
        test.Set("speed", Json(engine ? engine->GetWorld().Clock().timeScale : 1.0f));
        state.Set("levelTest", test);
    });
    return true;
}();

}  // namespace
}  // namespace vr
