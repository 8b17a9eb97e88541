// The daily sign-in's rules: its day refresh, whether it is open and due, and a day's sign with what it earns.
#pragma once
#include "app/modules/BaseLogic.h"
#include "meta/daily/SignConfig.h"

#include <cstdint>
#include <optional>

namespace vr {

// What one sign earned: the week day it was and its set, and the month milestone's set when it reached one.
struct SignEarned {
    int32_t weekDay = 0;
    int32_t monthDay = 0;
    SignRewardSet dayRewards;
    SignRewardSet monthRewards;
};

class SignLogic : public BaseLogic<SignLogic> {
    VR_COMPONENT(SignLogic, BaseLogic<SignLogic>)
public:
    static constexpr int32_t kOpenAboveLevel = 9;
    static constexpr std::string_view kRewardSource = "Sign";

    // Does nothing for a time below 1.
    void RefreshLogic(int64_t now);
    void Init();
    void CheckStatus() {}
    bool IsModuleOpen();
    // Nothing signed today.
    bool IsCanSign();
    bool IsNeedAutoShowAlert();
    // Signs today, once a day, and saves.
    void DaySign(int64_t now);
    // Signs today and grants what the sign earns, all in one save. None when today was signed already or the save
    // failed (the player has been told, and nothing of the sign stands).
    std::optional<SignEarned> SignToday(int64_t now);
};

}  // namespace vr
