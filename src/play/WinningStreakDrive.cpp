// The winning streak in the driver: `streak N` carries a streak of N won levels (1 to 3) into the next level start,
// as N wins in a row would, so that a script can watch its boosters fly in.
#include "engine/base/DriveRegistry.h"
#include "play/WinningStreakData.h"

#include <charconv>

namespace vr {
namespace {

constexpr int32_t kLongestStreak = 3;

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
    return true;
}();

}  // namespace
}  // namespace vr
