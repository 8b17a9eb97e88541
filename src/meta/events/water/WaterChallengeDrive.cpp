// The water challenge in the driver: `state` adds `water`, the record's season, run status, stage, survivors target,
// result to show, whether a cool-down runs, whether the pot share waits or was collected today, and the guide's step.
// The gallery pictures the race, its guide and its prize with a run of the player's going on, where the gallery's new
// player has none and they showed empty platforms, a bare dim and a prize of nothing: the race two stages in, its
// guide's first step over the start as a first race opens it, and the prize of a run that crossed all seven stages.
// The race's own pieces are pictured in that race: the platforms' piers as it stands, and the gloves and hammers,
// which show only while they strike, in the race as a won level moves the player past their stage, at the moment
// they hit its float.
#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "core/CoreState.h"
#include "core/TimeU.h"
#include "engine/base/DriveRegistry.h"
#include "meta/events/WaterChallegeData.h"
#include "meta/events/water/WaterChallendeAlert.h"
#include "meta/events/water/WaterChallengeRewardsAlert.h"
#include "ui/AlertMgr.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vr {
namespace {

using Type = WaterChallengeOpenType;

constexpr std::string_view kRaceName = "/WaterChallengeAlert";
constexpr int32_t kRaceStage = 2;
// A round that ends in the evening, some hours on.
constexpr int64_t kRoundLeft = (5 * 3600 + 23 * 60 + 40) * int64_t{1000};  // in ms, as the clock counts
// The counters have slid in and the heads stand on their platform.
constexpr double kRaceShown = 1.0;
// The guide opens a little after the race and fades its dim in.
constexpr double kGuideShown = 1.5;
// The prize's faces have popped in and its share has counted up.
constexpr double kPrizeShown = 4.0;

// The record as it was before a picture ran a race in it, given back after.
std::shared_ptr<WaterChallegeData>& Before() {
    return CoreState::Current().Store<std::shared_ptr<WaterChallegeData>>();
}

// A run of the player's at `stage`, opponents and survivors drawn as a join draws them.
void RunAt(int32_t stage, ActivityGuideStep guide) {
    Before() = std::make_shared<WaterChallegeData>(WaterChallegeData::Instance());
    WaterChallegeData& water = WaterChallegeData::Instance();
    water.StartNewRound();
    water.status = WaterChallegeData::kRunning;
    water.currentStageId = stage;
    water.guideStep = guide;
    water.roundEndTime = TimeU::Now() + kRoundLeft;
}

constexpr std::array<std::string_view, 3> kRacePieces{"/BridgePierSpine", "/BoxingGloveSpine_", "/ChainHammerSpine_"};

// The race window of a device tier's folder that shows the address: the window itself, or one of its pieces.
std::string RaceOf(const std::string& address) {
    constexpr std::string_view kFolders = "Prefabs_remote/UI/WaterChallenge_";
    const size_t name = address.rfind('/');
    if (!address.starts_with(kFolders) || name == std::string::npos) return {};
    if (address.ends_with(kRaceName)) return address;
    const std::string_view piece = std::string_view(address).substr(name);
    const bool held = std::any_of(kRacePieces.begin(), kRacePieces.end(),
                                  [&](std::string_view stem) { return piece.starts_with(stem); });
    return held ? address.substr(0, name) + std::string(kRaceName) : std::string();
}

// A glove or a hammer strikes the float of its stage as a won level moves the player on from it: the race opened on
// the stage after it, the heads jumping (0.75 s), the float's fall begun (1.34 s later) and the float's own delay
// after that; then the glove is at full stretch 0.3 s into its blow, the hammer on the float 0.58 s into its swing.
struct Striker {
    std::string_view name;
    int32_t stage;
    double strikes;
};
constexpr double kFallBegins = 0.75 + 1.3433334;
constexpr std::array<Striker, 4> kStrikers{{
    {"/BoxingGloveSpine_Left1", 1, kFallBegins + 0.4833333 + 0.3},
    {"/ChainHammerSpine_Left3", 3, kFallBegins + 0.58},
    {"/BoxingGloveSpine_Right5", 5, kFallBegins + 0.5 + 0.3},
    {"/ChainHammerSpine_Right6", 6, kFallBegins + 0.1 + 0.58},
}};

const Striker* StrikerOf(const std::string& address) {
    const auto found = std::find_if(kStrikers.begin(), kStrikers.end(),
                                    [&](const Striker& each) { return address.ends_with(each.name); });
    return found == kStrikers.end() ? nullptr : &*found;
}

std::optional<double> OpenRace(const std::string& address) {
    AlertMgr* mgr = AlertMgr::Instance();
    const std::string race = RaceOf(address);
    if (race.empty() || !mgr) return std::nullopt;
    const Striker* striker = StrikerOf(address);
    const Type type = striker ? Type::WinStepAnim : Type::StaticProcess;
    RunAt(striker ? striker->stage + 1 : kRaceStage, ActivityGuideStep::ActivityGuideStep_3);
    mgr->ShowAlert(race, AlertOpenAnim::None, AlertDim::Own,
                   OpenedAs<WaterChallendeAlert>([type](WaterChallendeAlert& window) { window.SetOpenType(type); }),
                   WaterChallendeAlert::Preload(type));
    return striker ? striker->strikes : kRaceShown;
}

std::optional<double> OpenGuide(const std::string& address) {
    if (address != WaterChallendeAlert::kGuidePath || !AlertMgr::Instance()) return std::nullopt;
    RunAt(0, ActivityGuideStep::ActivityGuideStep_None);
    WaterChallendeAlert::Open(Type::StaticProcess);
    return kGuideShown;
}

std::optional<double> OpenPrize(const std::string& address) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (address != WaterChallengeRewardsAlert::kPath || !mgr) return std::nullopt;
    RunAt(WaterChallegeData::kStageCount, ActivityGuideStep::ActivityGuideStep_3);
    mgr->ShowAlert(address, AlertOpenAnim::None, AlertDim::Own, {}, WaterChallengeRewardsAlert::PreLoad());
    return kPrizeShown;
}

void CloseRun() {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
    // The prize counts the coins up from what the player had before the pot paid her; the gallery's run paid none,
    // so the shown count would stay short of her coins, below zero for a new player, until a counter counted again.
    GameMgr::currShowCoinCount() = PlayerData::Instance().CoinCount();
    std::shared_ptr<WaterChallegeData> before = std::exchange(Before(), nullptr);
    if (!before) return;
    WaterChallegeData::SetInstance(before);
    before->SaveData();
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("the water race two stages into a run, and its pieces in it", {OpenRace, CloseRun});
    DriveRegistry::RegisterShowcase("the water race's guide as a first race opens it", {OpenGuide, CloseRun});
    DriveRegistry::RegisterShowcase("the water race's prize for a run that crossed every stage", {OpenPrize, CloseRun});
    DriveRegistry::RegisterState("water", [](JsonValue state) {
        if (!WaterChallegeData::InstancePtr()) return;
        const WaterChallegeData& water = WaterChallegeData::Instance();
        Json out = Json::Object();
        out.Set("season", Json(water.openNo));
        out.Set("status", Json(water.status));
        out.Set("stage", Json(water.currentStageId));
        out.Set("target", Json(water.targetPlayerCount));
        out.Set("result", Json(water.isNeedShowResult));
        out.Set("cooling", Json(water.IsInGameCoolingStatus()));
        out.Set("toPick", Json(water.isHadRewardToPick));
        out.Set("picked", Json(water.isHadPickReward));
        out.Set("wonToday", Json(water.isTodayHadSucess));
        out.Set("guide", Json(static_cast<int32_t>(water.guideStep)));
        out.Set("share", Json(WaterChallegeData::ShareOfPot(
                             water.GetWaterChallengeStepWinPlayerCountList(WaterChallegeData::kStageCount))));
        state.Set("water", out);
    });
    return true;
}();

}  // namespace
}  // namespace vr
