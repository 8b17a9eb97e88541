// The game's design constants: board size, lives, fall physics, swap and hint timings, editor defaults, and the fixed
// paths of the asset and time servers. A few tuning values are edited live by the developer panels, in memory only: a
// new run starts from the built-in values, and ResetTuning puts them back within one (tests use it).
#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>

namespace vr {

class Curve;

struct QMC {
    // Opened by the rating prompt to show the game's store page.
    static constexpr std::string_view kAppId = "com.velvetrow.game";

    static constexpr int kRowMax = 11;
    static constexpr int kColMax = 9;
    static constexpr int kTileCount = kRowMax * kColMax;
    // World units; one world unit is 100 design pixels.
    static constexpr float kTileSizeX = 1.16f;
    static constexpr float kTileSizeY = 1.16f;
    // The smallest design height the camera size is computed for.
    static constexpr int kScreenHMin = 1728;

    static constexpr int kLifeMaxCount = 5;
    static constexpr int kLifeRefillTime = 1'800'000;           // ms
    static constexpr int kLifeAdRecoverCountDownTime = 60'000;  // ms between two lives won by ads
    static constexpr int kLifeAdRecoverDayMaxCount = 5;
    // Numbers from here up are shown with thousands groups.
    static constexpr int NumberHummanRead = 1000;
    static constexpr float kFrameTime = 1.0f / 60.0f;

    static constexpr bool saveUseJson = true;
    static constexpr bool LoadUseJson = true;
    // Boosters the player gets when one unlocks.
    static constexpr int kItemInitCount = 3;
    // Start boosters granted once when the highest unlocked level passes 5: "id-count" pairs joined by "_".
    static constexpr std::string_view kGameStartItems = "21-3_22-3_23-3";
    static constexpr float kShowContinue = 0.4f;
    static constexpr int kLifePurchaseCost = 900;
    static constexpr int kMergetBubbleMax = 5;
    // Above any real value: the start of minimum searches.
    static constexpr int kBigInt = 88'888'888;
    static constexpr glm::vec3 kBigVector3{88'888'888.0f, 88'888'888.0f, 88'888'888.0f};

    // Hint timings copied into the level controller at level start.
    static constexpr float kOperateSpecialTips = 1.0f;
    static constexpr float kOperateTips = 2.0f;
    static constexpr int kTargetNumber = 3;
    static constexpr float kTargetTips = 1.0f;

    // Centre of a 3x3 element relative to its anchor tile.
    static constexpr glm::vec3 offsetPos_3_3{1.16f, -1.16f, 0.0f};

    static constexpr float kDropSpeedInit = 6.2f;  // units per second
    static constexpr float kDropSpeedMax = 23.2f;
    static constexpr float kDropSpeedAccInit = 36.0f;  // units per second squared
    // Spacing in time between pieces that enter or move down one after another.
    static constexpr float kDropIntervalDuration = 0.0424f;

    // The landing bounce: its size and duration grow linearly with the landing speed above kDropSpeedOneGrid.
    static constexpr bool useLogicDropEndMove = true;
    static constexpr float minPosOff = 0.02f;
    static constexpr float maxPosOff = 0.06f;
    static constexpr float minPosOffT = 0.08f;
    static constexpr float maxPosOffT = 0.4f;
    static constexpr float kDropSpeedOneGrid = 6.0f;
    static constexpr float minRotOff = 0.3f;
    static constexpr float maxRotOff = 1.0f;
    static constexpr float minRotOffT = 0.3f;
    static constexpr float maxRotOffT = 0.3f;
    static const Curve& DropPosCurve();

    static constexpr float ExchangeTime = 8.0f / 60.0f;  // a swap, 8 frames

    static constexpr int BubbleMachineGenBubbleDefaultCount = 5;
    static constexpr int BedsideTableGenJewelDefaultCount = 3;
    static constexpr int GenMidGummyRate_V = 50;
    static constexpr int PizzaSpawnGenJewelDefaultCount = 3;
    // The level A/B version is reported at login only for players whose first client version is at least this.
    static constexpr int kLevelOptiVersion = 37'500'000;

    // Tuning edited live by the developer panels.
    struct Tuning {
        // Match detection's rule that waits for a longer match (0 off).
        int matchWaitMoreGridCount = 1;
        // A second set of fall values that the game keeps with its constants; neither falls nor panels read them.
        float kRMDropSpeedInit = 6.2f;
        float kRMDropSpeedMax = 23.2f;
        float kRMDropSpeedAccInit = 36.0f;
        float kRMDropIntervalDuration = 0.0424f;
        // Plane flight, edited by the plane-tuning panel.
        float kPlaneCircleRadius = 1.74f;
        float kPlaneSpeed = 11.0f;
        float kPlaneFlyTime = 1.1f;
        float kPlaneFlyTimeOffset = 0.2f;
        bool kPlaneIsKeepSpeed = false;
        bool kPlaneIsCheckSide = false;
    };
    static Tuning& Tune();
    static void ResetTuning();
};

// Fixed parts of the server addresses. Hosts are settings and none is built in, so these are the paths that the
// asset server hosts of the settings are joined with; the time server is a bare host of the settings.
struct QMNet {
    static constexpr std::string_view kQMDownloadServerCDN_Dev_First = "/Velvetrow";
    static constexpr std::string_view kQMDownloadServerCDN_Dev_Second = "/Velvetrow2";
    static constexpr std::string_view kQMDownloadServerCDN_Release_First = "/velvetrow/250315";
    static constexpr std::string_view kQMDownloadServerCDN_Release_Second = "/Velvetrow/250315";
    // Message id of the online configuration request.
    static constexpr int KMsgId_OnlineConfig = 90001;
    // The time server's address, from the "timeServer" setting; empty when none is set.
    static std::string kQMTimeServer();
};

}  // namespace vr
