// The water challenge's stage window, opened after a level of a round is won or lost to show the run move on or
// end; its continue action is set by whoever opens it.
#pragma once
#include "core/AssetQueue.h"
#include "meta/events/WaterChallengeOpenType.h"

#include <functional>
#include <string_view>

namespace vr {

struct WaterChallendeAlert {
    static constexpr std::string_view kName = "WaterChallengeAlert";
    // The open window's animation.
    static void SetOpenType(WaterChallengeOpenType type);
    // What the window's continue does.
    static std::function<void()>& staticCallback();
    static AssetQueuePtr Preload(WaterChallengeOpenType type);
    // Preloads and opens the window with its open type, without open animation, over a dim.
    static void Open(WaterChallengeOpenType type);
};

// The join window of a round, and the window of the prize of a finished one.
struct WaterChallengeJoinAlert {
    static constexpr std::string_view kName = "WaterChallengeJoinAlert";
    static AssetQueuePtr Preload();
    // The look while the cool-down of a lost round runs.
    static void SetCDState();
};

struct WaterChallengeRewardsAlert {
    static constexpr std::string_view kPath = "Prefabs_remote/UI/WaterChallenge/WaterChallengeRewardsAlert";
    static AssetQueuePtr PreLoad();
};

}  // namespace vr
