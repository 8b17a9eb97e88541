// One level in memory: everything its level file holds, in typed records with lookups by cell. The reader makes it,
// play builds the board from it and keeps a few per-play values in it, and the level editor edits it and writes it.
#pragma once
#include "board/level/LevelRecords.h"
#include "core/ElementTypes.h"
#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"

#include <memory>
#include <vector>

namespace vr {

// Records of the terrain, cover areas, target areas and obstacles; each kind's header defines it.
struct TinCanConfig;
struct SnowConfig;
struct TileDirectionConfig;
struct ConveyorConfig;
struct ObstructConfig;
struct PortalConfig;
struct GlassPaperConfig;
struct BlindsConfig;
struct TableClothConfig;
struct PuzzleMapConfig;
struct OrigamiConfig;
struct TargetArea;
struct BottleBoxConfig;
struct BigFishTankConfig;
struct ExplodeUmbrellaConfig;
struct CakeBombConfig;
struct OilBoxConfig;
struct GopherBoxConfig;
struct SafeBoxConfig;
struct CatBoxConfig;
struct BigCandyConfig;
struct MidCandyConfig;
struct IncubatorConfig;
struct NeonLightConfig;
struct ShootingTargetBoxConfig;
struct ColumnConfig;
struct StoneColumnConfig;
struct TapeMeasure2Config;
struct IceCrusherConfig;
struct TrainConfig;
struct BedTableConfig;
struct PizzaSpawnConfig;
struct SpecialBoxConfig;
struct PunchBoxConfig;
struct MoveGridValue;
struct SpecialConfig;
template <typename T>
class UndirectedGraph;

class LevelConfig {
public:
    template <typename T>
    using Dic = OrderedMap<int, std::shared_ptr<T>>;

    LevelConfig();
    ~LevelConfig();
    LevelConfig(const LevelConfig&) = delete;
    LevelConfig& operator=(const LevelConfig&) = delete;

    // Header.
    int levelId = 0;
    int mapCol = 0;
    int mapRow = 0;
    LevelDifficultyType levelDifficultyType = LevelDifficultyType::Normal;
    int stepLimit = 30;
    // The online step change already added to stepLimit, so that a level played again gets it once.
    int onlineStepChange = 0;
    // Moves to make before the chosen start boosters are placed; 0 places them at once.
    int useStartPropsRoundNumber = 0;
    // The in-level booster that is free once here; -1 for none.
    int freePropId = -1;

    // Goals and colour weights (colour number -> weight; -1 shares the rest of 100, 0 is off).
    std::shared_ptr<LevelTargetConfig> levelTargetConfig = std::make_shared<LevelTargetConfig>();
    OrderedMap<int, int> colorWeightDic;

    // Cell records. The maps, keyed by tile index, are the authority; the arrays hold the same records at slot
    // row * 9 + column, for those cells whose slot lies inside mapRow * mapCol.
    std::vector<std::shared_ptr<TileConfig>> tileConfigArr;
    std::vector<std::shared_ptr<ElementConfig>> elementConfigArr;
    Dic<TileConfig> tileConfigDic;
    Dic<ElementConfig> elementConfigDic;

    // Spawn rules.
    std::vector<EntranceGenConfig> entranceCommonChanceConfigList;
    Dic<EntranceCustomChanceConfig> entranceCustomChanceConfigDic;
    Dic<EntranceCustomPresetConfig> entranceCustomPresetConfigDic;
    std::vector<CountControlConfig> countControlConfigList;

    // Per-cell spawners.
    OrderedMap<int, RandomGenType> shoeBoxGenTypeConfigDic;
    OrderedMap<int, RandomGenType> ringBoxGenTypeConfigDic;
    OrderedMap<int, ColorBoxHpType> colorBoxGenTypeConfigDic;
    std::shared_ptr<TinCanConfig> tinCanConfig;
    Dic<TinCanConfig> tinCanConfigDic;
    std::shared_ptr<SnowConfig> snowConfig;
    Dic<SnowConfig> snowConfigDic;

    // Module counts.
    int shoeBoxGenShoeCount = 0;
    int colorBoxGenCount = 0;
    int ringBoxGenRingCount = 0;

    // Terrain.
    Dic<TileDirectionConfig> tileDirectionDic;
    Dic<ConveyorConfig> conveyorDic;
    OrderedMap<int, DirectionType> magicBoxConfigDic;
    std::vector<std::shared_ptr<ObstructConfig>> obstructConfigList;
    std::vector<std::shared_ptr<PortalConfig>> portalConfigList;

    // Cover areas.
    Dic<GlassPaperConfig> glassPaperConfigDic;
    Dic<BlindsConfig> blindsDic;
    Dic<TableClothConfig> picnicClothDic;
    Dic<PuzzleMapConfig> puzzleMapCfgDic;
    Dic<OrigamiConfig> origamiDic;

    // Target areas.
    Dic<TargetArea> bubbleMachineTargetAreaDic;
    Dic<TargetArea> bedsideTableTargetAreaDic;
    Dic<TargetArea> bigCandyExceptTargetAreaDic;
    Dic<TargetArea> incubatorTargetAreaDic;
    Dic<TargetArea> pizzaSpawnTargetAreaDic;

    // Multi-tile obstacles, keyed by their anchor tile.
    Dic<BottleBoxConfig> bottleBoxConfigDic;
    Dic<BigFishTankConfig> bigFishTankConfigDic;
    Dic<ExplodeUmbrellaConfig> explodeUmbrellaConfigDic;
    Dic<CakeBombConfig> cakeBombConfigDic;
    Dic<OilBoxConfig> oilBoxConfigDic;
    Dic<GopherBoxConfig> gopherBoxConfigDic;
    Dic<SafeBoxConfig> safeBoxConfigDic;
    Dic<CatBoxConfig> catBoxConfigDic;
    Dic<BigCandyConfig> bigCandyConfigDic;
    Dic<MidCandyConfig> midCandyConfigDic;
    Dic<IncubatorConfig> incubatorConfigDic;
    Dic<NeonLightConfig> neonLightConfigDic;
    Dic<ShootingTargetBoxConfig> shootingTargetBoxConfigDic;

    // Bow ties and key cabinets.
    std::vector<std::shared_ptr<UndirectedGraph<int>>> bowTieGraphList;
    std::vector<std::vector<int>> diskRackList;

    // Line obstacles and trains.
    Dic<ColumnConfig> columnDic;
    Dic<StoneColumnConfig> stoneColumnDic;
    Dic<TapeMeasure2Config> tapeMeasure2Dic;
    Dic<IceCrusherConfig> iceCrusherDic;
    Dic<TrainConfig> trainConfigDic;

    // Bedside tables, pizza spawners, hamsters.
    Dic<BedTableConfig> bedsideTableConfigDic;
    Dic<PizzaSpawnConfig> pizzaConfigDic;
    std::vector<int> hamsterConfigList;

    // Kept while a level is edited or played but not stored in the level file.
    // The file the level was read from, which errors about its content name; empty for a level made in memory.
    std::string file;
    Dic<SpecialBoxConfig> clockworkBoxConfigDic;
    Dic<PunchBoxConfig> punchBoxConfigDic;
    Dic<TargetArea> topHatTargetAreaDic;
    std::vector<int> mapScreenElementIndexList;
    std::vector<std::shared_ptr<MoveGridValue>> moveGrids;
    std::vector<std::shared_ptr<SpecialConfig>> specialConfigs;

    // The level file. LoadLevelConfig throws JsonError for a file it cannot read and returns no partial level.
    // TryLoadLevelConfig reads a level to be played: it also refuses one that cannot be played (no moves or too many,
    // a board of no cells, a negative goal or one of an unknown kind, a difficulty of the wrong kind or unknown), and
    // logs why with the file.
    static std::shared_ptr<LevelConfig> LoadLevelConfig(JsonValue document, int levelId);
    static std::shared_ptr<LevelConfig> TryLoadLevelConfig(JsonValue document, int levelId, std::string_view file);
    // Not const: writing drops count-control groups that limit nothing, from the level too.
    Json SaveLevelConfig();

    // Lookups by cell; null when the cell has no record.
    std::shared_ptr<TileConfig> GetTileConfig(int row, int col) const;
    std::shared_ptr<TileConfig> GetTileConfig(int tileIndex) const;
    std::shared_ptr<ElementConfig> GetElementConfig(int row, int col) const;
    std::shared_ptr<ElementConfig> GetElementConfig(int tileIndex) const;
    // Null outside the 11 x 9 area too.
    std::shared_ptr<ElementConfig> GetElementConfigByElementIndex(int tileIndex) const;
    // Replaces the map's record; the arrays keep theirs. Outside the 11 x 9 area it logs and changes nothing.
    void SetElementConfigByElementIndex(int tileIndex, std::shared_ptr<ElementConfig> record);
    std::shared_ptr<SpecialBoxConfig> GetClockworkBoxConfig(int tileIndex) const;
    void SetColorBoxHpByConfigByElementIndex(int tileIndex, ColorBoxHpType type);
    ColorBoxHpType GetColorBoxHpByConfigByElementIndex(int tileIndex) const;
    // Rows of the 11 x 9 area between the first and the last row holding a tile; 0 for a board without tiles.
    int GetRealRowCount() const;
    // Colours whose weight is -1.
    int GetElementColorCount() const;
    // Puts back the values a play changes: module counts from the goals and the scripted drops to come.
    void ResetDynamicConfig();
    // The editor's check before a test play: false when a fixed colour would match with pieces under sky.
    bool CheckEditLevelConfig() const;
    // Whether the cell lies under a blind, a picnic cloth or a puzzle map.
    bool IsCoveredByArea(int tileIndex) const;

    // Spawn rule lookups: by tile search the records' entrance lists; by group id use the key.
    std::shared_ptr<EntranceCustomChanceConfig> GetEntrance_CustomChanceConfig_ByElementIndex(int tileIndex) const;
    std::shared_ptr<EntranceCustomChanceConfig> GetEntrance_CustomChanceConfig_ByGroupId(int groupId) const;
    bool AddEntrance_CustomChanceConfigByElementIndex(int tileIndex,
                                                      std::shared_ptr<EntranceCustomChanceConfig> config);
    bool AddEntrance_CustomChanceConfigByGroupId(int groupId, std::shared_ptr<EntranceCustomChanceConfig> config);
    void RemoveEntrance_CustomChanceConfig_ByElementIndex(int tileIndex);
    void RemoveEntrance_CustomChanceConfig_ByGroupId(int groupId);
    std::shared_ptr<EntranceCustomPresetConfig> GetEntrance_CustomPresetConfig_ByElementIndex(int tileIndex) const;
    std::shared_ptr<EntranceCustomPresetConfig> GetEntrance_CustomPresetConfig_ByGroupId(int groupId) const;
    bool AddEntance_CustomPresetConfig_ByGroupId(int groupId, std::shared_ptr<EntranceCustomPresetConfig> config);
    bool AddEntrance_CustomPresetConfigByElementIndex(int tileIndex,
                                                      std::shared_ptr<EntranceCustomPresetConfig> config);
    void RemoveEntance_CustomPresetConfig_ByGroupId(int groupId);
    // A script record holds the tile and drops are still to come.
    bool IsEntrance_CustomPreset_Effective(int tileIndex) const;

    // Section readers and writers, in the order of the file. A reader runs whether or not its key is present and
    // first clears what it fills; a writer adds its member or nothing.
#define VR_LEVEL_SECTION(Name)                                             \
    static void LoadConfig_##Name(JsonValue document, LevelConfig& level); \
    void SaveConfig_##Name(JsonValue document);
    VR_LEVEL_SECTION(ColorWeight)
    VR_LEVEL_SECTION(Target)
    VR_LEVEL_SECTION(Tile)
    VR_LEVEL_SECTION(TileExt)
    VR_LEVEL_SECTION(Flex)
    VR_LEVEL_SECTION(Special)
    VR_LEVEL_SECTION(Barrier)
    VR_LEVEL_SECTION(Large)
    VR_LEVEL_SECTION(Ground)
    VR_LEVEL_SECTION(Surround)
    VR_LEVEL_SECTION(Cover)
    VR_LEVEL_SECTION(Sky)
    VR_LEVEL_SECTION(Append)
    VR_LEVEL_SECTION(ElementConfigExt)
    VR_LEVEL_SECTION(EntranceChance)
    VR_LEVEL_SECTION(CustomEntranceChance)
    VR_LEVEL_SECTION(CustomEntrancePreset)
    VR_LEVEL_SECTION(CountControl)
    VR_LEVEL_SECTION(GlassPaper)
    VR_LEVEL_SECTION(ShoeBoxGenType)
    VR_LEVEL_SECTION(RingBoxGenType)
    VR_LEVEL_SECTION(MagicBox)
    VR_LEVEL_SECTION(TinCan)
    VR_LEVEL_SECTION(Portal)
    VR_LEVEL_SECTION(BottleBox)
    VR_LEVEL_SECTION(BigFishTank)
    VR_LEVEL_SECTION(ExplodeUmbrella)
    VR_LEVEL_SECTION(CakeBomb)
    VR_LEVEL_SECTION(TileDirection)
    VR_LEVEL_SECTION(Conveyor)
    VR_LEVEL_SECTION(Blinds)
    VR_LEVEL_SECTION(PicnicCloth)
    VR_LEVEL_SECTION(PuzzleMap)
    VR_LEVEL_SECTION(Column)
    VR_LEVEL_SECTION(StoneColumn)
    VR_LEVEL_SECTION(TapeMeasure2)
    VR_LEVEL_SECTION(IceCrusher)
    VR_LEVEL_SECTION(Origami)
    VR_LEVEL_SECTION(Snow)
    VR_LEVEL_SECTION(ColorBoxGenType)
    VR_LEVEL_SECTION(BedsideTable)
    VR_LEVEL_SECTION(MovingHamster)
    VR_LEVEL_SECTION(Obstruct)
    VR_LEVEL_SECTION(BowTie)
    VR_LEVEL_SECTION(ModuleConfig)
    VR_LEVEL_SECTION(TargetAreaConfig)
    VR_LEVEL_SECTION(OilBox)
    VR_LEVEL_SECTION(GopherBox)
    VR_LEVEL_SECTION(SafeBox)
    VR_LEVEL_SECTION(CatBox)
    VR_LEVEL_SECTION(BigCandy)
    VR_LEVEL_SECTION(MidCandy)
    VR_LEVEL_SECTION(Incubator)
    VR_LEVEL_SECTION(NeonLight)
    VR_LEVEL_SECTION(ShootingTargetBox)
    VR_LEVEL_SECTION(DiskRack)
    VR_LEVEL_SECTION(Train)
    VR_LEVEL_SECTION(PizzaSpawn)
    VR_LEVEL_SECTION(PunchBox)
#undef VR_LEVEL_SECTION
};

}  // namespace vr
