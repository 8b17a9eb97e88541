/*
 * Polls a table of keys each frame and runs the action of each one that was pressed. Most actions
 * go through Resume, which puts the challenge's record back to running at a given stage in memory;
 * saving is left to the action. Others open a window, clear guide steps or show a reward. The
 * actions share the one WaterChallegeData instance, so when two keys go down in a frame the later
 * one works on what the earlier one left.
 */
#include "debug/TestDreamAdventure.h"

#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "main/guide/GuideData.h"
#include "meta/events/WaterChallegeData.h"
#include "meta/events/water/WaterChallendeAlert.h"
#include "meta/events/water/WaterChallengeInfoAlert.h"
#include "meta/events/water/WaterChallengeJoinAnimAlert.h"
#include "meta/events/water/WaterChallengeRewardsAlert.h"
#include "rewards/overlays/FlyRewardActivity.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace vr {

VR_REGISTER_COMPONENT(TestDreamAdventure)

namespace {

constexpr int32_t kStatusRunning = 2;
constexpr int32_t kStatusTimedOut = 5;
constexpr std::array<int32_t, 3> kGuideSteps{1013, 1014, 1015};
constexpr int32_t kRewardItem = 11;
constexpr int32_t kRewardCount = 3;

WaterChallegeData& Run() { return WaterChallegeData::Instance(); }

// The run is back on its way: no cool-down, not in a level.
void Resume(int32_t stage) {
    WaterChallegeData& run = Run();
    run.status = kStatusRunning;
    run.gameCoolOverTime = 0;
    run.currentStageId = stage;
    run.inGame = false;
}

void OpenWindow(std::string_view path, AssetQueuePtr queue) {
    // The caller has already built the queue by the time the manager is looked up; with no manager
    // no window opens.
    if (AlertMgr* alerts = AlertMgr::Instance())
        alerts->ShowAlert(std::string(path), AlertOpenAnim::None, AlertDim::Own, {}, std::move(queue));
}

void KeyJ() {
    WaterChallegeData& run = Run();
    Resume(0);
    // The round ends 86,400,000 ms from now, which is one day.
    run.roundEndTime = TimeU::Now() + TestDreamAdventure::kRoundMs;
    run.SaveData();
    OpenWindow(WaterChallengeJoinAnimAlert::kPath, WaterChallengeJoinAnimAlert::PreLoad());
}

void KeyN() {
    Resume(TestDreamAdventure::NextStage(Run().currentStageId));
    Run().SaveData();
}

void KeyB() {
    WaterChallegeData& run = Run();
    Resume(TestDreamAdventure::NextStage(run.currentStageId));
    // Set after Resume, which would otherwise put the status back to running.
    run.status = kStatusTimedOut;
    WaterChallendeAlert::Preload(WaterChallengeOpenType::TimeOutLose);
}

void KeyP() {
    // Steps through stages 1 to 7: from 6, s is 7 and gives 0 + 7 = 7; from 7, s is 8 and gives 1
    // + 0 = 1.
    const int32_t s = Run().currentStageId + 1;
    Resume(s / 8 + s % 8);
    Run().SaveData();
}

void KeyO() {
    // Stages 0 to 6 keep their number and 7 folds to 1, so the key mainly sets the run going again
    // where it stands.
    const int32_t s = Run().currentStageId;
    Resume(s / 7 + s % 7);
    Run().SaveData();
}

void KeyT() {
    WaterChallegeData& run = Run();
    // Clears the run without Resume, because the status must end at 0 and not at running. The
    // round's end time is left as it was.
    run.status = 0;
    run.currentStageId = 0;
    run.gameCoolOverTime = 0;
    run.inGame = false;
    run.SaveData();
}

void StageKey(int32_t stage) {
    Resume(stage);
    Run().SaveData();
}

void KeyG() {
    GuideData& guide = GuideData::Instance();
    // Takes out just the three listed steps, so they count as unfinished again while the other
    // finished ids stay.
    std::erase_if(guide.finishIdList, [](int32_t id) {
        return std::find(kGuideSteps.begin(), kGuideSteps.end(), id) != kGuideSteps.end();
    });
    guide.SaveData();
}

void Key8() {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    alerts->ShowAlert(std::string(FlyRewardActivity::kPath), AlertOpenAnim::None, AlertDim::Own,
                      OpenedAs<FlyRewardActivity>([](FlyRewardActivity& window) {
                          window.ShowRewardLayer(
                              RewardConfig(kRewardItem, kRewardCount), std::string(), std::string(),
                              OwnedCallback<>([] { ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0); }));
                      }));
}

// The action is a plain function pointer, so a lambda in the table may capture nothing. The
// table's length is written out: with an entry too few, the last one would hold a null key and a
// null action.
struct KeyAction {
    const char* key;
    void (*action)();
};

// In this order within a frame.
const std::array<KeyAction, 15> kKeys{{
    {"J", &KeyJ},
    {"K", [] { OpenWindow(WaterChallengeInfoAlert::kPath, WaterChallengeInfoAlert::PreLoad()); }},
    {"L", [] { OpenWindow(WaterChallengeRewardsAlert::kPath, WaterChallengeRewardsAlert::PreLoad()); }},
    {"N", &KeyN},
    {"B", &KeyB},
    {"P", &KeyP},
    {"O", &KeyO},
    {"U", &KeyN},
    {"T", &KeyT},
    {"1", [] { StageKey(1); }},
    {"2", [] { StageKey(2); }},
    {"3", [] { StageKey(3); }},
    {"G", &KeyG},
    {"9", [] { Run().SaveData(); }},
    {"8", &Key8},
}};

}  // namespace

// Steps through stages 1 to 6: 5 gives 6 / 7 + 6 % 7 = 6, and 6 gives 7 / 7 + 7 % 7 = 1. Stage 0
// goes to 1.
int32_t TestDreamAdventure::NextStage(int32_t stage) { return (stage + 1) / 7 + (stage + 1) % 7; }

void TestDreamAdventure::Update(float) {
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return;
    const Input& input = engine->GetInput();
    for (const KeyAction& key : kKeys)
        if (input.KeyPressed(key.key)) key.action();
}

}  // namespace vr
