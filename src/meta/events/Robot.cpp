/*
 * Makes simulated opponents and works out when they win. RobotMgr::CreateRobot picks a seed, a
 * name and a picture, and Robot::Start turns profile, seed and length into a list of win times
 * through RobotU. That list comes from a generator of its own, seeded per robot, so the same
 * inputs give the same times again. The order of the draws and the single-precision steps are
 * therefore part of the result.
 */
#include "meta/events/Robot.h"
#include "core/DictionaryEx.h"
#include "core/RandomU.h"
#include "core/StrU.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"

namespace vr {

// The built-in display names, one text separated by ",".
extern const char* const kRobotNames;

namespace {

constexpr float kMsPerHour = 3600000.0f;

// Changing a row changes the timetable that Start builds for existing robots of that profile, even
// with the same seed.
std::map<int32_t, RobotConfig> BuildConfigs() {
    // Id, hours between two wins, their spread, least work period in hours, rest in hours.
    const RobotConfig rows[] = {
        {1, 9999, 0.3f, 0, 12},   {2, 48, 0.3f, 0, 12},     {3, 36, 0.3f, 1, 12},     {4, 24, 0.3f, 1, 12},
        {5, 18, 0.3f, 1, 12},     {6, 15, 0.3f, 1, 12},     {7, 12, 0.3f, 1, 12},     {8, 10, 0.3f, 1, 12},
        {9, 8, 0.3f, 1, 12},      {10, 6, 0.3f, 1, 12},     {11, 4, 0.3f, 1, 12},     {12, 3, 0.3f, 1, 12},
        {13, 2.5f, 0.3f, 1, 12},  {14, 2, 0.3f, 1, 12},     {15, 1.5f, 0.6f, 1, 12},  {16, 0.9f, 0.6f, 1, 12},
        {17, 0.7f, 0.6f, 1, 12},  {18, 0.5f, 0.6f, 1, 12},  {19, 0.3f, 0.6f, 1, 12},  {20, 0.25f, 0.6f, 1, 12},
        {21, 0.2f, 0.6f, 1, 12},  {22, 0.15f, 0.6f, 1, 12}, {23, 0.2f, 0.6f, 2, 12},  {24, 0.1f, 0.6f, 1, 12},
        {25, 0.15f, 0.6f, 2, 12}, {26, 0.2f, 0.6f, 3, 12},  {27, 0.15f, 0.6f, 3, 12}, {28, 0.2f, 0.6f, 3, 8},
        {29, 0.1f, 0.6f, 2, 12},  {30, 0.1f, 0.6f, 3, 12},  {31, 0.15f, 0.6f, 3, 6},  {32, 0.1f, 0.6f, 3, 8},
        {33, 0.1f, 0.6f, 3, 6},   {34, 0.1f, 0.6f, 3, 4},
    };
    std::map<int32_t, RobotConfig> configs;
    for (const auto& row : rows) configs.emplace(row.robotId, row);
    return configs;
}

}  // namespace

// The spreads of work and rest are not passed and stay 0, so both lengths are fixed for the
// built-in profiles and only the time between wins varies.
RobotConfig::RobotConfig(int32_t robotId, float passLevelTimeHour, float passLevelTimeRange, float workTimeHour,
                         float sleepTimeHour)
    : robotId(robotId),
      passLevelTimeHour(passLevelTimeHour),
      passLevelTimeRange(passLevelTimeRange),
      workTimeHour(workTimeHour),
      sleepTimeHour(sleepTimeHour) {}

Robot::Robot(int32_t robotId, int32_t randomSeed, int64_t maxTime)
    : robotId(robotId), maxTime(maxTime), robotStartTime(TimeU::Now()), passLevelTimeRandomSeed(randomSeed) {}

void Robot::Start() {
    // hadStart_ is not among the saved fields, so a robot read from the save may start once again.
    if (hadStart_) {
        Log::Error("robot had start before");
        return;
    }
    hadStart_ = true;
    const RobotConfig* config = RobotMgr::GetRobotConfig(robotId);
    passLevelTimeList =
        config ? RobotU::GetRobotPassLevelTimeList(*config, maxTime, passLevelTimeRandomSeed) : std::vector<int64_t>{};
}

// The map stays unchanged for the life of the program, so the pointers that GetRobotConfig hands
// out into it stay valid.
const std::map<int32_t, RobotConfig>& RobotMgr::Configs() {
    // Built once and never changed.
    static const std::map<int32_t, RobotConfig> configs = BuildConfigs();
    return configs;
}

const RobotConfig* RobotMgr::GetRobotConfig(int32_t robotId) {
    const auto& configs = Configs();
    auto found = configs.find(robotId);
    if (found == configs.end()) {
        Log::Error("robotconfig level :{} not exist", robotId);
        return nullptr;
    }
    return &found->second;
}

std::optional<Robot> RobotMgr::CreateRobot(int32_t robotId, int64_t maxTime) {
    // Checked before any random draw, so an unknown profile does not advance the shared generator.
    if (!GetRobotConfig(robotId)) return std::nullopt;
    Robot robot(robotId, RandomU::RandomInt(), maxTime);
    robot.name = RobotNameU::RandomName();
    robot.avatar = RandomAvatarType();
    robot.avatarFrame = RandomAvatarFrameType();
    robot.Start();
    return robot;
}

int32_t RobotMgr::RandomAvatarType() {
    // The weights add up to 295, so picture 1 comes up in 120 of 295 draws, about 41%.
    static constexpr int kWeights[] = {10, 120, 20, 10, 50, 20, 15, 10, 20, 20};
    RandomMaker<int32_t> picker;
    for (int32_t avatar = 0; avatar < 10; ++avatar) picker.addKeyWeight(avatar, kWeights[avatar]);
    return picker.randomKey();
}

int32_t RobotMgr::RandomAvatarFrameType() { return RandomU::RandomInt(0, 0); }

// With 2 hours and a spread of 0.3 the bounds are about 1.4 and 2.6 hours, some 5,040,000 and
// 9,360,000 ms. A spread of 0 makes both bounds equal: 12 hours gives 43,200,000 twice. Profile 1
// goes beyond 32 bits, hence the 64-bit results.
RobotU::Bounds RobotU::DrawBounds(float hours, float range) {
    // Separate single-precision steps: the file is built without contraction, so no step is fused or widened.
    float lowFactor = 1.0f - range;
    float highFactor = 1.0f + range;
    float lowHours = hours * lowFactor;
    float highHours = hours * highFactor;
    float low = lowHours * kMsPerHour;
    float high = highHours * kMsPerHour;
    return {static_cast<int64_t>(low), static_cast<int64_t>(high)};
}

// Alternates work periods and rests until maxTime. The draws come in a fixed order: work length,
// then for each period the rest, the wins and the next work length; another order would give other
// times for the same seed.
std::vector<int64_t> RobotU::GetRobotPassLevelTimeList(const RobotConfig& robotConfig, int64_t maxTime,
                                                       int32_t randomSeed) {
    FixSeedRandom random(randomSeed);
    std::vector<int64_t> list;
    const Bounds pass = DrawBounds(robotConfig.passLevelTimeHour, robotConfig.passLevelTimeRange);
    const Bounds work = DrawBounds(robotConfig.workTimeHour, robotConfig.workTimeRange);
    const Bounds sleep = DrawBounds(robotConfig.sleepTimeHour, robotConfig.sleepTimeRange);
    int64_t workLength = random.RandomLong(work.low, work.high);
    int64_t workStart = 0;
    while (true) {
        // The rest after this work period is drawn before its wins.
        int64_t rest = random.RandomLong(sleep.low, sleep.high);
        int64_t t = workStart;
        // The length is tested after a win, so each period that is not cut off by maxTime holds at
        // least one. Profile 11 works 1 hour but needs 2.8 to 5.2 hours a win: with draws of 3 and
        // 4 hours it wins at hour 3, rests 12 hours, and wins again at hour 19.
        do {
            if (t >= maxTime) return list;
            t += random.RandomLong(pass.low, pass.high);
            if (t >= maxTime) return list;
            list.push_back(t);
        } while (t - workStart < workLength);
        workLength = random.RandomLong(work.low, work.high);
        // The rest counts from the last win, not from the planned end of the work period.
        workStart = t + rest;
    }
}

const std::vector<std::string>& RobotNameU::NameList() {
    static const std::vector<std::string> names = StrU::Split_ToStrList(kRobotNames, ",");
    return names;
}

std::string RobotNameU::RandomName() {
    // Drawn even when a listed name is used in the end; 42 would give "Player0042".
    int32_t number = RandomU::RandomInt(0, 9999);
    if (RandomU::RandomInt(0, 100) < 15) return "Player" + StrU::ToString_FixSize(number, 4);
    return DictionaryEx::RandomValue(NameList());
}

}  // namespace vr
