// The super colour in the driver: `super-color STATE BAR` gives a started season's record in that state (1
// filling, 2 active) with that many levels won, as play from level 1403 would, so that a script can look at the
// feature's windows and play with two-colour balls.
#include "engine/base/DriveRegistry.h"
#include "play/SuperColorData.h"
#include "play/SuperColorLogic.h"

#include <charconv>

namespace vr {
namespace {

constexpr int32_t kFilling = 1;
constexpr int32_t kActive = 2;

bool ReadInt(const std::string& word, int32_t& out) {
    const auto [end, failed] = std::from_chars(word.data(), word.data() + word.size(), out);
    return failed == std::errc() && end == word.data() + word.size();
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep(
        "super-color", "super-color STATE BAR: the super colour filling (1) or active (2), with BAR levels won",
        [](const std::vector<std::string>& args, std::string& error) {
            int32_t state = 0;
            int32_t bar = 0;
            if (args.size() != 2 || !ReadInt(args[0], state) || !ReadInt(args[1], bar) ||
                (state != kFilling && state != kActive) || bar < 0 ||
                (state == kFilling && bar >= SuperColorLogic::kFullBar) ||
                (state == kActive && bar < SuperColorLogic::kFullBar)) {
                error = "super-color needs state 1 with a bar of 0 to 9, or state 2 with a bar of 10 or more";
                return false;
            }
            SuperColorData& data = SuperColorData::Instance();
            data.status = 1;
            data.SuperColorState = state;
            data.SuperColorWinStreakCount = bar;
            data.SuperColorRecordWinStreakCount = -1;
            data.SaveData();
            return true;
        });
    return true;
}();

}  // namespace
}  // namespace vr
