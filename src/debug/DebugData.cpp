/*
 * Draws and keeps one random number per test name, derives A/B groups from it, and reads the
 * developer overrides. GetRandomABGroup draws on a first request while DrawnABGroup only looks,
 * but both go through GroupOf, so they agree on a name. The panel's screen size sits in CoreState,
 * apart from the save block.
 */
#include "debug/DebugData.h"

#include "core/CoreState.h"
#include "core/RandomU.h"
#include "core/ScreenU.h"
#include "debug/DebugMgr.h"

namespace vr {

VR_DATA_BLOCK(DebugData, 4, Device)

int64_t DebugData::GetFixRandomLong(const std::string& name) {
    constexpr int64_t kDrawEnd = 1'000'000'000;
    DebugData& data = Instance();
    auto drawn = data.randomLongMap.find(name);
    if (drawn == data.randomLongMap.end()) {
        drawn = data.randomLongMap.emplace(name, RandomU::RandomLong(kDrawEnd)).first;
        // Only a first draw changes the map, so only then is a save made; with no current save
        // state the number is just kept in the map.
        if (SaveState::HasCurrent()) data.SaveData();
    }
    return drawn->second;
}

namespace {
// Only the last four digits decide: 1,234,999 leaves 4,999 and gives 0, while 1,235,000 leaves
// 5,000 and gives 1.
int32_t GroupOf(int64_t drawn) { return drawn % 10'000 > 4'999 ? 1 : 0; }
}  // namespace

int32_t DebugData::GetRandomABGroup(const std::string& name) { return GroupOf(GetFixRandomLong(name)); }

std::optional<int32_t> DebugData::DrawnABGroup(const std::string& name) {
    const auto& drawn = Instance().randomLongMap;
    auto found = drawn.find(name);
    if (found == drawn.end()) return std::nullopt;
    return GroupOf(found->second);
}

std::optional<int32_t> DebugData::ForcedGroup() {
    if constexpr (!DebugMgr::IsDevMode()) return std::nullopt;
    switch (Instance().mDebugABForce) {
        case 1:
            return 0;
        case 2:
            return 1;
        default:
            return std::nullopt;
    }
}

namespace {
struct DebugScreen {
    int width = 0;
    int height = 0;
};
DebugScreen& ChosenScreen() { return CoreState::Current().Store<DebugScreen>(); }
}  // namespace

int& DebugData::DebugScreenWidth() { return ChosenScreen().width; }
int& DebugData::DebugScreenHeight() { return ChosenScreen().height; }

// The resolution panel's screen replaces the measured one in the screen metrics of a developer build.
VR_ANSWER(ScreenU::debugScreenHeight, [] { return DebugMgr::IsDevMode() ? DebugData::DebugScreenHeight() : 0; })

}  // namespace vr
