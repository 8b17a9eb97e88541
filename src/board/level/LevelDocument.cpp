// The level file as a whole: its header and the order in which the sections are read and written.
#include "board/level/LevelConfig.h"
#include "board/level/LevelConfigU.h"
#include "board/level/LevelDocU.h"
#include "board/level/LevelStepLimit.h"
#include "core/TimeU.h"
#include "elements/AreaConfigs.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>

namespace vr {
namespace {

struct Section {
    void (*load)(JsonValue, LevelConfig&);
    void (LevelConfig::*save)(JsonValue);
};

#define VR_SECTION(Name) \
    Section { &LevelConfig::LoadConfig_##Name, &LevelConfig::SaveConfig_##Name }
// The file's order: later sections build on the cell records the first ones make.
const std::array kSections = {
    VR_SECTION(ColorWeight),
    VR_SECTION(Target),
    VR_SECTION(Tile),
    VR_SECTION(TileExt),
    VR_SECTION(Flex),
    VR_SECTION(Special),
    VR_SECTION(Barrier),
    VR_SECTION(Large),
    VR_SECTION(Ground),
    VR_SECTION(Surround),
    VR_SECTION(Cover),
    VR_SECTION(Sky),
    VR_SECTION(Append),
    VR_SECTION(ElementConfigExt),
    VR_SECTION(EntranceChance),
    VR_SECTION(CustomEntranceChance),
    VR_SECTION(CustomEntrancePreset),
    VR_SECTION(CountControl),
    VR_SECTION(GlassPaper),
    VR_SECTION(ShoeBoxGenType),
    VR_SECTION(RingBoxGenType),
    VR_SECTION(MagicBox),
    VR_SECTION(TinCan),
    VR_SECTION(Portal),
    VR_SECTION(BottleBox),
    VR_SECTION(BigFishTank),
    VR_SECTION(ExplodeUmbrella),
    VR_SECTION(CakeBomb),
    VR_SECTION(TileDirection),
    VR_SECTION(Conveyor),
    VR_SECTION(Blinds),
    VR_SECTION(PicnicCloth),
    VR_SECTION(PuzzleMap),
    VR_SECTION(Column),
    VR_SECTION(StoneColumn),
    VR_SECTION(TapeMeasure2),
    VR_SECTION(IceCrusher),
    VR_SECTION(Origami),
    VR_SECTION(Snow),
    VR_SECTION(ColorBoxGenType),
    VR_SECTION(BedsideTable),
    VR_SECTION(MovingHamster),
    VR_SECTION(Obstruct),
    VR_SECTION(BowTie),
    VR_SECTION(ModuleConfig),
    VR_SECTION(TargetAreaConfig),
    VR_SECTION(OilBox),
    VR_SECTION(GopherBox),
    VR_SECTION(SafeBox),
    VR_SECTION(CatBox),
    VR_SECTION(BigCandy),
    VR_SECTION(MidCandy),
    VR_SECTION(Incubator),
    VR_SECTION(NeonLight),
    VR_SECTION(ShootingTargetBox),
    VR_SECTION(DiskRack),
    VR_SECTION(Train),
    VR_SECTION(PizzaSpawn),
    VR_SECTION(PunchBox),
};
#undef VR_SECTION
static_assert(kSections.size() == 59);

// Columns beyond 100 would not decode back from a tile index, and rows beyond it are no board anyone plays; sizes
// outside this range, negative ones included, would size the cell arrays from nonsense.
constexpr int kMaxMapSide = 100;
// The goal bar's places, which the goals fill in their order.
constexpr size_t kGoalPlaces = 4;

void CheckSize(const char* key, int value) {
    if (value < 0 || value > kMaxMapSide)
        LevelDocU::Fail(fmt::format("\"{}\" is {}; a board side must lie in 0..{}", key, value, kMaxMapSide));
}

// What a level needs before anyone can play it: moves to play with, a board with cells, goals of kinds the game
// knows that count from nothing up, and a difficulty the game knows. A file that lacks one is refused with the reason,
// never mended.
void CheckPlayable(JsonValue document, const LevelConfig& level) {
    if (level.stepLimit < kMinStepLimit || level.stepLimit > kMaxStepLimit)
        LevelDocU::Fail(fmt::format("\"stepLimit\" is {}; a level is played in {}..{} moves",
                                    document["stepLimit"].Exists() ? document["stepLimit"].Dump() : "missing",
                                    kMinStepLimit, kMaxStepLimit));
    if (level.mapRow == 0 || level.mapCol == 0)
        LevelDocU::Fail(
            fmt::format("the board has no cells (\"mapRow\" {}, \"mapCol\" {})", level.mapRow, level.mapCol));
    const auto& goals = level.levelTargetConfig->levelTargetList;
    const auto kinds = EnumValues<LevelCollectType>();
    size_t shown = 0;
    for (size_t at = 0; at < goals.size(); ++at) {
        if (!goals[at]) continue;
        if (goals[at]->collectCount < 0)
            LevelDocU::Fail(fmt::format("goal {} counts {}; a goal cannot ask for less than nothing", at + 1,
                                        goals[at]->collectCount));
        // A kind the game does not know has no picture to show and nothing on the board that counts for it; nor has
        // a goal that collects none of them.
        const bool empty = goals[at]->targetType == LevelTargetType::None;
        if (!empty && goals[at]->collectType == LevelCollectType::None)
            LevelDocU::Fail(fmt::format("goal {} collects nothing", at + 1));
        // The goal bar leaves an empty goal out (the editor keeps one for each row left blank), so a kind that it
        // names would be wanted where nobody sees it, and nothing it collects would count.
        if (empty && goals[at]->collectType != LevelCollectType::None)
            LevelDocU::Fail(fmt::format("goal {} has no target type but collects kind {}", at + 1,
                                        static_cast<int>(goals[at]->collectType)));
        // The goal bar has a place for each of the first goals that it shows only.
        if (!empty && shown++ >= kGoalPlaces)
            LevelDocU::Fail(fmt::format("goal {} stands past the goal bar's {} places", at + 1, kGoalPlaces));
        if (std::find(kinds.begin(), kinds.end(), goals[at]->collectType) == kinds.end())
            LevelDocU::Fail(fmt::format("goal {} collects kind {}, which the game does not know", at + 1,
                                        static_cast<int>(goals[at]->collectType)));
    }
    // A picnic cloth shows the picture of the kind it collects and takes only that kind.
    for (const auto& [tile, cloth] : level.picnicClothDic) {
        if (!cloth) continue;
        if (cloth->collectType == LevelCollectType::None)
            LevelDocU::Fail(fmt::format("picnicClothDic: the cloth at tile {} collects nothing", tile));
        if (std::find(kinds.begin(), kinds.end(), cloth->collectType) == kinds.end())
            LevelDocU::Fail(fmt::format("picnicClothDic: the cloth at tile {} collects kind {}, unknown to the game",
                                        tile, static_cast<int>(cloth->collectType)));
    }
    JsonValue difficulty = document["levelDifficultyType"];
    if (difficulty.Exists() && !difficulty.IsInteger())
        LevelDocU::Fail(fmt::format("\"levelDifficultyType\" is {}, not a whole number", difficulty.Dump()));
    auto known = EnumValues<LevelDifficultyType>();
    if (std::find(known.begin(), known.end(), level.levelDifficultyType) == known.end())
        LevelDocU::Fail(fmt::format("\"levelDifficultyType\" {} is no difficulty the game knows",
                                    static_cast<int>(level.levelDifficultyType)));
}

}  // namespace

std::shared_ptr<LevelConfig> LevelConfig::LoadLevelConfig(JsonValue document, int levelId) {
    if (!document) return nullptr;
    if (!document.IsObject()) LevelDocU::Fail("the level is not a JSON object");
    auto level = std::make_shared<LevelConfig>();
    level->levelId = levelId;
    level->levelDifficultyType = static_cast<LevelDifficultyType>(JsonU::GetInt_DV(document, "levelDifficultyType", 1));
    level->stepLimit = JsonU::GetInt(document, "stepLimit");
    level->mapCol = JsonU::GetInt(document, "mapCol");
    level->mapRow = JsonU::GetInt(document, "mapRow");
    level->useStartPropsRoundNumber = JsonU::GetInt(document, "useStartPropsRoundNumber");
    level->freePropId = JsonU::GetInt_DV(document, "freePropId", -1);
    CheckSize("mapRow", level->mapRow);
    CheckSize("mapCol", level->mapCol);
    auto slots = static_cast<size_t>(level->mapRow) * static_cast<size_t>(level->mapCol);
    level->tileConfigArr.assign(slots, nullptr);
    level->elementConfigArr.assign(slots, nullptr);
    for (const auto& section : kSections) section.load(document, *level);
    return level;
}

std::shared_ptr<LevelConfig> LevelConfig::TryLoadLevelConfig(JsonValue document, int levelId, std::string_view file) {
    const LevelConfigU::Reading reading(file);
    try {
        auto level = LoadLevelConfig(document, levelId);
        if (level) {
            level->file = file;
            CheckPlayable(document, *level);
        }
        return level;
    } catch (const JsonError& error) {
        Log::Error("关卡配置读取错误：{} {}: {}", levelId, file, error.what());
        return nullptr;
    }
}

Json LevelConfig::SaveLevelConfig() {
    int64_t start = TimeU::Now();
    Json document = Json::Object();
    JsonU::Put(document, "levelDifficultyType", static_cast<int>(levelDifficultyType));
    JsonU::Put(document, "stepLimit", stepLimit);
    JsonU::Put(document, "mapRow", mapRow);
    JsonU::Put(document, "mapCol", mapCol);
    if (useStartPropsRoundNumber != 0) JsonU::Put(document, "useStartPropsRoundNumber", useStartPropsRoundNumber);
    if (freePropId != -1) JsonU::Put(document, "freePropId", freePropId);
    for (const auto& section : kSections) (this->*section.save)(document);
    Log::Info("Gen LevelJson Cost: {}", TimeU::Now() - start);
    return document;
}

}  // namespace vr
