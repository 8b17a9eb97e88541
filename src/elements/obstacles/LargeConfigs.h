// The records of the obstacles that stand on several cells: blocks anchored at their top-left cell, straight
// obstacles from a start to an end cell, and trains along a rail of corners. Each constructor lays out the footprint.
#pragma once
#include "core/ElementTypes.h"
#include "engine/base/Enum.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vr {

VR_ENUM(BallonBoxColorType, int32_t, None = 0, AllRed = 1, AllGreen = 2, AllBlue = 3, AllYellow = 4, AllPink = 5,
        FixedFourColor = 6)
VR_ENUM(NeonLightCircleColorType, int32_t, FourColor = 0, FiveColor = 1, SingleColor = 2)

struct LargeConfig {
    // The cells the obstacle stands on, its anchor first.
    std::vector<int> areaIndexList;
    LargeElementType largeType = LargeElementType::None;

    virtual ~LargeConfig() = default;
    bool Contain(int tileIndex) const;
};

// A square block of side cells whose top-left cell is tileIndex, laid out row by row.
struct LargeBlockConfig : LargeConfig {
    int tileIndex = 0;

    LargeBlockConfig(int tileIndex, int side);
};

struct BottleBoxConfig : LargeBlockConfig {
    explicit BottleBoxConfig(int tileIndex) : LargeBlockConfig(tileIndex, 2) {}
};

struct BigFishTankConfig : LargeBlockConfig {
    explicit BigFishTankConfig(int tileIndex) : LargeBlockConfig(tileIndex, 2) {}
};

struct CakeBombConfig : LargeBlockConfig {
    explicit CakeBombConfig(int tileIndex) : LargeBlockConfig(tileIndex, 2) {}
};

struct GopherBoxConfig : LargeBlockConfig {
    explicit GopherBoxConfig(int tileIndex) : LargeBlockConfig(tileIndex, 2) {}
};

struct IncubatorConfig : LargeBlockConfig {
    explicit IncubatorConfig(int tileIndex) : LargeBlockConfig(tileIndex, 2) {}
};

struct ShootingTargetBoxConfig : LargeBlockConfig {
    explicit ShootingTargetBoxConfig(int tileIndex) : LargeBlockConfig(tileIndex, 2) {}
};

struct ExplodeUmbrellaConfig : LargeBlockConfig {
    // ExplodeUmbrella4 or ExplodeUmbrella6, set after construction.
    LargeElementType umbrellaType = LargeElementType::None;

    explicit ExplodeUmbrellaConfig(int tileIndex) : LargeBlockConfig(tileIndex, 2) {}
};

struct OilBoxConfig : LargeBlockConfig {
    BallonBoxColorType ballonBoxColorType = BallonBoxColorType::None;

    OilBoxConfig(int tileIndex, BallonBoxColorType colorType)
        : LargeBlockConfig(tileIndex, 2), ballonBoxColorType(colorType) {}
};

struct SafeBoxConfig : LargeBlockConfig {
    SafeBoxConfig(int tileIndex, LargeElementType type) : LargeBlockConfig(tileIndex, 2) { largeType = type; }
};

struct CatBoxConfig : LargeBlockConfig {
    CatBoxConfig(int tileIndex, LargeElementType type) : LargeBlockConfig(tileIndex, 2) { largeType = type; }
};

struct BigCandyConfig : LargeBlockConfig {
    // Odds of splitting into horizontal or vertical middle candies.
    int weight_H = 0;
    int weight_V = 0;

    BigCandyConfig(int tileIndex, int weightH, int weightV, LargeElementType type)
        : LargeBlockConfig(tileIndex, 2), weight_H(weightH), weight_V(weightV) {
        largeType = type;
    }
};

// A two-cell candy. Its kind lives in a field of its own that hides the base one, which stays None: the level file
// and the board read this one.
struct MidCandyConfig : LargeConfig {
    int tileIndex = 0;
    // Horizontal or Vertical.
    DirectionType directionType = DirectionType::None;
    LargeElementType largeType = LargeElementType::None;

    MidCandyConfig(DirectionType direction, LargeElementType type, int tileIndex1, int tileIndex2);
};

struct NeonLightConfig : LargeBlockConfig {
    NeonLightCircleColorType circleColorType = NeonLightCircleColorType::SingleColor;
    ElementColorType startColorType = ElementColorType::Blue;

    NeonLightConfig(int tileIndex, NeonLightCircleColorType circle, ElementColorType startColor)
        : LargeBlockConfig(tileIndex, 3), circleColorType(circle), startColorType(startColor) {}
};

// A straight obstacle from its start cell to its end cell, where its head stands. Two cells on neither one row nor
// one column give no direction and the rectangle between them.
struct LargeLineConfig : LargeConfig {
    int StartElementIndex = 0;
    int EndElementIndex = 0;
    DirectionType Direction = DirectionType::None;

    LargeLineConfig(int start, int end);
};

struct ColumnConfig : LargeLineConfig {
    using LargeLineConfig::LargeLineConfig;
    static std::string GetPrefabNameByDirType() { return "WoodColumn/WoodColumn"; }
};

struct StoneColumnConfig : LargeLineConfig {
    using LargeLineConfig::LargeLineConfig;
    static std::string GetPrefabNameByDirType() { return "StoneColumn/StoneColumn"; }
};

struct IceCrusherConfig : LargeLineConfig {
    using LargeLineConfig::LargeLineConfig;
    static std::string GetPrefabNameByDirType() { return "IceCrusher/IceCrusher"; }
};

struct TapeMeasure2Config : LargeLineConfig {
    using LargeLineConfig::LargeLineConfig;
    // Empty for a direction other than the four.
    std::string GetPrefabNameByDirType() const;
};

struct PunchBoxConfig : LargeLineConfig {
    static constexpr int kDefaultCollectCount = 20;

    LevelCollectType collectType = LevelCollectType::None;
    int collectCount = kDefaultCollectCount;
    int collectPriority = 0;

    using LargeLineConfig::LargeLineConfig;
};

// A train on a rail that turns at its corners; the footprint is every rail cell from start to end.
struct TrainConfig : LargeConfig {
    int tileIndex = 0;
    // Start, every turn, end. Consecutive corners share a row or a column.
    std::vector<int> cornerIndexList;
    // Cars hidden in the start port at the beginning.
    int hideLen = 0;
    int layer = 0;

    // A rail only when the two cells share a row or a column and differ; otherwise no corners and no footprint.
    TrainConfig(int start, int end);
    // Extends the rail from its last corner to end, in line with it; a corner that continues the last run replaces
    // the last corner. Ignored on a train without a rail, and for an end off the last corner's row and column.
    void AppendLine(int end);
};

}  // namespace vr
