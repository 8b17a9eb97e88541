// The gallery pictures the level's effects that play only while something happens in a level, in a level played for
// them, at their fullest: the start boosters' drops onto their pieces as a level begins with boosters chosen in its
// start window; the winning streak's boosters landing on theirs after the streak's box has thrown them; the flash of
// a goal's icon as a collected piece reaches it; and the sparkles over the tick of a goal just met.
#include "app/items/RewardConfig.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Log.h"
#include "play/flow/GoalItem.h"
#include "play/flow/LevelSceneUI.h"
#include "play/specials/GameItemU.h"

#include <array>
#include <string_view>
#include <vector>

namespace vr {
namespace {

constexpr std::string_view kLevel = "5";

// The three start boosters, one each, as a player who chose them all begins a level.
const std::vector<int> kStartBoosters{GameItemU::kStartRocket, GameItemU::kStartBomb, GameItemU::kStartColor};

bool DropStartBoosters() { return GameItemU::UseStartItem_Normal(kStartBoosters); }

bool ThrowStreakBoosters() {
    std::vector<RewardConfig> rewards;
    rewards.reserve(kStartBoosters.size());
    for (int booster : kStartBoosters) rewards.emplace_back(booster, 1);
    return GameItemU::UseStartItem_WinningStreak(rewards);
}

GoalItem* FirstGoal() {
    LevelSceneUI* screen = LevelSceneUI::Instance();
    if (!screen || screen->uiGoalItems.empty()) return nullptr;
    return screen->uiGoalItems.front().Get();
}

// A collected piece lands on the first goal's icon.
bool HitGoal() {
    GoalItem* goal = FirstGoal();
    if (!goal) return false;
    goal->PlayAnimation();
    return true;
}

// The first goal is met: its count gives way to the tick, over which the sparkles burst half a second later.
bool MeetGoal() {
    GoalItem* goal = FirstGoal();
    if (!goal) return false;
    goal->UpdateCompleted();
    return true;
}

// The star is halfway down onto its piece, its streak behind it; the streak's boosters have flown out of the box
// (2.3 s) and one has just landed, its flash at its brightest; the icon's flash has spread; the tick has landed and
// the sparkles burst over it (0.5 s).
constexpr double kStarFalling = 0.3;
constexpr double kStreakLanded = 2.45;
constexpr double kGoalFlash = 0.12;
constexpr double kTickSparkles = 0.7;

struct LevelEffect {
    std::string_view address;
    std::string_view level;
    bool (*play)();
    double shown;
};

constexpr std::array kLevelEffects = {
    LevelEffect{"Prefabs/UI/LevelScene/Game/StartItemFlyDownAni", kLevel, &DropStartBoosters, kStarFalling},
    LevelEffect{"Prefabs/UI/LevelScene/Game/WinningStreakItemFlyDownAni", kLevel, &ThrowStreakBoosters, kStreakLanded},
    LevelEffect{GoalItem::kGoalHitEffect, kLevel, &HitGoal, kGoalFlash},
    LevelEffect{GoalItem::kCoinHitEffect, kLevel, &MeetGoal, kTickSparkles},
};

std::string LevelOf(const std::string& address) { return DriveRegistry::LevelOfRow(kLevelEffects, address); }

std::optional<double> Play(const std::string& address) {
    const LevelEffect* effect = DriveRegistry::RowOf(kLevelEffects, address);
    if (!effect || !LevelSceneUI::Instance()) return std::nullopt;
    if (!effect->play()) {
        Log::Error("gallery: level {} could not play '{}'", effect->level, address);
        return std::nullopt;
    }
    return effect->shown;
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("the level's effects as they play in a level", {.open = Play, .level = LevelOf});
    return true;
}();

}  // namespace
}  // namespace vr
