#include "services/OnlineStepMgr.h"

#include "board/level/LevelStepLimit.h"
#include "core/CoreState.h"
#include "core/PlatformU.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "services/OnlineConfigMgr.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace vr {
namespace {

struct OnlineSteps {
    bool built = false;
    // Client version -> level -> step change.
    OrderedMap<int, OrderedMap<int, int>> onlineStepDataDic;
};

OnlineSteps& Steps() { return CoreState::Current().Store<OnlineSteps>(); }

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// A part that is no whole number counts as 0.
int Number(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() ? value : 0;
}

// Every level is played in kMinStepLimit..kMaxStepLimit moves, so a change beyond their difference fits no level: it
// is a slip of the makers, or a number that would overflow the level's moves. Such a change is none.
constexpr int kMaxStepChange = kMaxStepLimit - kMinStepLimit;

std::optional<int> StepChange(std::string_view text) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) return std::nullopt;
    if (ec != std::errc{} || end != text.data() + text.size()) return 0;
    if (value < -kMaxStepChange || value > kMaxStepChange) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

void OnlineStepMgr::Parse(std::string_view table) {
    OnlineSteps& steps = Steps();
    steps.built = true;
    steps.onlineStepDataDic.Clear();
    if (table.empty()) return;
    for (std::string_view entry : Split(table, '^')) {
        const auto parts = Split(entry, '_');
        if (parts.size() != 3) continue;
        const std::optional<int> change = StepChange(parts[2]);
        if (!change) {
            Log::Error(
                "OnlineStepMgr: the online configuration's step table entry \"{}\" is left out: a level's "
                "moves change by at most {} either way",
                entry, kMaxStepChange);
            continue;
        }
        OrderedMap<int, int>* levels = steps.onlineStepDataDic.Find(Number(parts[0]));
        if (!levels) levels = &steps.onlineStepDataDic.Set(Number(parts[0]), {});
        levels->Set(Number(parts[1]), *change);
    }
}

int OnlineStepMgr::GetOnlineStep(int levelId) {
    // Built once a run: a newer answer of the server takes effect at the next start.
    if (!Steps().built) Parse(OnlineConfigMgr::Instance().LevelStepsInfo);
    const OrderedMap<int, int>* levels = Steps().onlineStepDataDic.Find(CrossU::GetClientVersionInt());
    const int* change = levels ? levels->Find(levelId) : nullptr;
    return change ? *change : 0;
}

}  // namespace vr
