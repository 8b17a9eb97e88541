// Simulated opponents. A robot is a small saved record (a name, a picture, a behaviour profile and a seed); the
// moments at which it wins levels are rebuilt from the profile and the seed, so a saved robot keeps its history
// across restarts and updates.
#pragma once
#include "engine/base/Fields.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vr {

// One behaviour profile: how fast a robot wins levels while it works, how long it works and how long it rests.
struct RobotConfig {
    int32_t robotId = 0;
    float passLevelTimeHour = 0;
    float passLevelTimeRange = 0;
    float workTimeHour = 0;
    float workTimeRange = 0;
    float sleepTimeHour = 0;
    float sleepTimeRange = 0;

    RobotConfig() = default;
    RobotConfig(int32_t robotId, float passLevelTimeHour, float passLevelTimeRange, float workTimeHour,
                float sleepTimeHour);
};

struct Robot {
    int32_t robotId = 0;
    // The timetable's length in ms from robotStartTime.
    int64_t maxTime = 0;
    // Epoch ms when the robot was made.
    int64_t robotStartTime = 0;
    int32_t passLevelTimeRandomSeed = 0;
    // Offsets in ms from robotStartTime at which the robot wins a level: ascending, each below maxTime.
    std::vector<int64_t> passLevelTimeList{};
    std::string name{};
    // Picture 0..9.
    int32_t avatar = 0;
    int32_t avatarFrame = 0;

    Robot() = default;
    Robot(int32_t robotId, int32_t randomSeed, int64_t maxTime);
    // Builds the timetable from the profile, the seed and maxTime, once per object; a robot read from the save
    // needs one call. A profile that does not exist (a damaged save) gives an empty timetable.
    void Start();
    bool HadStart() const { return hadStart_; }

    VR_SAVED_FIELDS(robotId, maxTime, robotStartTime, passLevelTimeRandomSeed, passLevelTimeList, name, avatar,
                    avatarFrame)

private:
    bool hadStart_ = false;
};

struct RobotMgr {
    // The 34 built-in profiles by id.
    static const std::map<int32_t, RobotConfig>& Configs();
    // The profile, or null (logged) when there is none.
    static const RobotConfig* GetRobotConfig(int32_t robotId);
    // A new robot with a random seed, name and picture and its timetable built; nothing (logged) for an unknown
    // profile.
    static std::optional<Robot> CreateRobot(int32_t robotId, int64_t maxTime);
    // Picture 0..9, weighted.
    static int32_t RandomAvatarType();
    // Always 0, but takes one draw of the shared generator.
    static int32_t RandomAvatarFrameType();
};

struct RobotU {
    // The bounds in ms of one draw: hours x (1 - range) x 3,600,000 and hours x (1 + range) x 3,600,000, each in
    // single precision from the left and truncated.
    struct Bounds {
        int64_t low = 0;
        int64_t high = 0;
    };
    static Bounds DrawBounds(float hours, float range);
    static std::vector<int64_t> GetRobotPassLevelTimeList(const RobotConfig& robotConfig, int64_t maxTime,
                                                          int32_t randomSeed);
};

struct RobotNameU {
    // The built-in names, split at "," and kept as they are (blanks and repeats included).
    static const std::vector<std::string>& NameList();
    // "Player" and four digits 15 times in 101, otherwise a name from the list.
    static std::string RandomName();
};

}  // namespace vr
