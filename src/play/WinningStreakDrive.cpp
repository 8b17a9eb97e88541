// The winning streak in the driver: `streak N` carries a streak of N won levels (1 to 3) into the next level start,
// as N wins in a row would, so that a script can watch its boosters fly in. The gallery pictures the streak's panel
// where a player meets it first: under the retry window of a lost level that cost a streak of two, its gift and bar
// falling to nothing.
#include "app/ConfigMgr.h"
#include "app/player/PlayerData.h"
#include "core/CoreState.h"
#include "core/TimeU.h"
#include "engine/base/DriveRegistry.h"
#include "play/WinningStreakData.h"
#include "play/WinningStreakLogic.h"
#include "play/flow/windows/GameStartAlert.h"
#include "ui/AlertMgr.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

namespace vr {
namespace {

constexpr int32_t kLongestStreak = 3;

constexpr std::string_view kPanel = "Prefabs/UI/CommonUI/GameStartAlert/WinningStreakPanel";
// A player past the level that opens the streak, retrying a level of its first stretch.
constexpr int32_t kStreakPlayerLevel = 40;
constexpr int32_t kRetriedLevel = 5;
constexpr int32_t kLostStreak = 2;
// The bar has fallen and the gift has changed.
constexpr double kStreakLost = 2.5;

// What the picture of the panel changed, given back after it; the gallery's player is new.
struct StreakBefore {
    bool held = false;
    int32_t level = 0;
    int32_t count = 0;
    int32_t preCount = 0;
};

StreakBefore& Before() { return CoreState::Current().Store<StreakBefore>(); }

std::optional<double> OpenPanel(const std::string& address) {
    if (address != kPanel) return std::nullopt;
    PlayerData& player = PlayerData::Instance();
    WinningStreakData& streak = WinningStreakData::Instance();
    Before() = {true, player.MaxUnlockLevelId(), streak.WinningStreakCount, streak.WinningStreakPreCount};
    player.SetMaxUnlockLevelId(std::max(Before().level, kStreakPlayerLevel));
    WinningStreakLogic::Instance().RefreshLogic(TimeU::Now());
    streak.WinningStreakPreCount = kLostStreak;
    streak.WinningStreakCount = 0;
    ConfigMgr::Instance().GetLevelConfig(kRetriedLevel, [](const std::shared_ptr<LevelConfig>& level) {
        if (level) GameStartAlert::Open(level, true);
    });
    return kStreakLost;
}

void ClosePanel() {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
    const StreakBefore before = std::exchange(Before(), {});
    if (!before.held) return;
    PlayerData::Instance().SetMaxUnlockLevelId(before.level);
    WinningStreakData& streak = WinningStreakData::Instance();
    streak.WinningStreakCount = before.count;
    streak.WinningStreakPreCount = before.preCount;
    streak.SaveData();
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep("streak", "streak N: the next level starts after a winning streak of N (1 to 3)",
                                [](const std::vector<std::string>& args, std::string& error) {
                                    int32_t count = 0;
                                    const std::string word = args.empty() ? std::string() : args[0];
                                    const auto [end, failed] =
                                        std::from_chars(word.data(), word.data() + word.size(), count);
                                    if (args.size() != 1 || failed != std::errc() || end != word.data() + word.size() ||
                                        count < 1 || count > kLongestStreak) {
                                        error = "streak needs a streak of 1 to 3";
                                        return false;
                                    }
                                    WinningStreakData& streak = WinningStreakData::Instance();
                                    streak.WinningStreakCount = count;
                                    streak.SaveData();
                                    return true;
                                });
    DriveRegistry::RegisterShowcase("the winning streak's panel", {OpenPanel, ClosePanel});
    return true;
}();

}  // namespace
}  // namespace vr
