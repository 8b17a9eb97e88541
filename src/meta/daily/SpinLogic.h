// The spin wheel's rules: its daily refresh, its once-a-day pop-up, and a spin, which draws the slot and grants its
// reward as one change with the day's count, so that ending the game mid-turn neither repeats nor loses it.
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vr {

class SpinLogic : public BaseLogic<SpinLogic> {
    VR_COMPONENT(SpinLogic, BaseLogic<SpinLogic>)
public:
    static constexpr std::string_view kAlertPath = "Prefabs/UI/MainScene/Spin/SpinAlert";
    // The day's last spin owes the final box under this name until the wheel shows it; a launch pays it otherwise.
    static constexpr std::string_view kFinalBoxDebt = "SpinBox";
    static constexpr std::string_view kRewardSource = "Spin";

    // The day refresh; does nothing for a time below 1.
    void RefreshLogic(int64_t now);
    void Init();
    void CheckStatus() {}
    // The wheel is always there.
    bool IsModuleOpen();
    // Not yet popped up today.
    bool IsNeedAutoShowAlert();
    // A jackpot restarts the run of misses; the caller saves.
    void UpdateJackpotCount(bool isJackpot);

    // Draws the day's next spin and, in one save, grants its slot's reward, counts it and, on the day's last spin,
    // owes the final box. The slot drawn, or none when the day's spins are spent or the save failed.
    std::optional<int32_t> Spin();
    // Grants the final box that the day's last spin owes; false when nothing is owed (paid already, or never won).
    static bool PayFinalBox();
};

}  // namespace vr
