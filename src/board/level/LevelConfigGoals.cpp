// The goals and the colour weights of a level, and the goal operations play and the editor use.
#include "board/level/LevelConfig.h"
#include "board/level/LevelConfigU.h"
#include "board/level/LevelDocU.h"
#include "core/StrU.h"
#include "editor/LevelConfigEU.h"
#include "engine/base/Log.h"

#include <optional>

namespace vr {
namespace {

// Loads, saves and alters a level's goals and its colour weights. A goal has a base count, which
// comes from the file or is recounted from the board, and a separate added amount that changes
// without touching the base; saving writes the base. Colour weights start out shared, the file
// overrides single colours, and saving writes just what differs from that start.
constexpr int kMinGoalCount = 4;
constexpr int kFirstColour = 1;
constexpr int kLastColour = 5;
// A colour at this weight takes part and shares what the positive weights leave.
constexpr int kSharedWeight = -1;

// A colour weight's colour, by its member name or its number; a name of no colour is told with the level's file.
std::optional<int> WeightedColour(std::string_view name) {
    // Names are tried before numbers. A number is returned without a check that it is a colour;
    // the load does that by looking it up in its map.
    for (const auto& [member, value] : EnumTableOf<FlexElementType>().Entries())
        if (member == name) return static_cast<int>(value);
    if (auto number = StrU::TryParseLong(name)) return static_cast<int>(*number);
    Log::Error("{} has no member '{}'{}", EnumTableOf<FlexElementType>().TypeName(), name, LevelConfigU::FileNote());
    return std::nullopt;
}

}  // namespace

// Sets the base count of each goal of this type and leaves the added amounts as they are.
void LevelTargetConfig::setLevelCollectTypeCount(LevelCollectType type, int count) {
    for (auto& goal : levelTargetList)
        if (goal->collectType == type) goal->collectCount = count;
}

// Answers for the first goal of the type, even if more follow. A result of 0 can mean there is no
// such goal, which containLevelCollectType tells apart.
int LevelTargetConfig::getLevelCollectTypeCount(LevelCollectType type) const {
    for (const auto& goal : levelTargetList)
        if (goal->collectType == type) return goal->RealCollectCount();
    return 0;
}

bool LevelTargetConfig::containLevelCollectType(LevelCollectType type) const {
    for (const auto& goal : levelTargetList)
        if (goal->collectType == type) return true;
    return false;
}

void LevelTargetConfig::addCollectTypeCount(LevelCollectType type, int addCount) {
    for (auto& goal : levelTargetList) {
        if (goal->collectType != type) continue;
        // Sums up over calls, so a negative addCount takes away. Goals of the same type all
        // receive the full amount; it is not divided among them.
        goal->collectAddCount += addCount;
        goal->chenged = true;
    }
}

void LevelTargetConfig::ResetAllCollectTypeCount() {
    // Clears the added amounts alone: the base counts and the chenged marks stay.
    for (auto& goal : levelTargetList) goal->collectAddCount = 0;
}

void LevelTargetConfig::dynamicRefresh_glassOrCarpet_collectCount() {
    // Pairs each area goal with the function that counts it. Some names differ between the two
    // sides, such as Cloud with CottonCandy, so the pairing has to be kept by hand.
    const std::pair<LevelCollectType, int (*)()> kAreaGoals[] = {
        {LevelCollectType::Blanket, &LevelConfigEU::getGoalCount_Blanket},
        {LevelCollectType::Carpet, &LevelConfigEU::getGoalCount_Carpet},
        {LevelCollectType::Cloud, &LevelConfigEU::getGoalCount_CottonCandy},
        {LevelCollectType::FlowerFloor, &LevelConfigEU::getGoalCount_LuckyCloverLeaf},
    };
    for (auto [type, count] : kAreaGoals)
        if (containLevelCollectType(type)) setLevelCollectTypeCount(type, count());
}

// Counts the colours at exactly -1. A level without weights in its file gives 5; giving one colour
// a weight of 20 or of 0 brings it to 4.
int LevelConfig::GetElementColorCount() const {
    int count = 0;
    for (const auto& [colour, weight] : colorWeightDic)
        if (weight == kSharedWeight) ++count;
    return count;
}

void LevelConfig::LoadConfig_Target(JsonValue document, LevelConfig& level) {
    auto& goals = level.levelTargetConfig->levelTargetList;
    // The list is filled up to four goals at the end, so a file with two goals gives four entries,
    // while one with six keeps its six.
    goals.clear();
    // The older key wins when both are present.
    bool older = document.Has("levelGoalConfig");
    // The three names belong together: the choice made from the one key above decides them all, so
    // the forms are never mixed within a file.
    const char* objectKey = older ? "levelGoalConfig" : "levelTargetConfig";
    const char* listKey = older ? "levelGoalList" : "levelTargetList";
    const char* typeKey = older ? "goalType" : "targetType";
    JsonValue object = LevelDocU::ObjectOf(document, objectKey);
    if (!object) LevelDocU::Fail("the level has no goals: neither \"levelTargetConfig\" nor \"levelGoalConfig\"");
    if (!object.Has(listKey)) LevelDocU::Fail(fmt::format("\"{}\" has no \"{}\"", objectKey, listKey));
    LevelDocU::ForEachRecord(object, listKey, objectKey, [&](JsonValue item) {
        auto goal = std::make_shared<LevelTarget>();
        goal->targetType = static_cast<LevelTargetType>(JsonU::GetInt(item, typeKey));
        goal->collectType = static_cast<LevelCollectType>(JsonU::GetInt(item, "collectType"));
        goal->collectCount = JsonU::GetInt(item, "count");
        goals.push_back(goal);
    });
    while (goals.size() < kMinGoalCount) goals.push_back(std::make_shared<LevelTarget>());
}

void LevelConfig::SaveConfig_Target(JsonValue document) {
    // Written under the newer names and even without a goal to put in, because the load fails when
    // the object or the list is missing.
    JsonValue list = JsonU::Add_Array(JsonU::Add_Object(document, "levelTargetConfig"), "levelTargetList");
    for (const auto& goal : levelTargetConfig->levelTargetList) {
        if (goal->collectType == LevelCollectType::None) continue;
        JsonValue item = JsonU::Add_Object(list);
        JsonU::Put(item, "targetType", static_cast<int>(goal->targetType));
        JsonU::Put(item, "collectType", static_cast<int>(goal->collectType));
        // The base count, without the added amount, so what play has added does not reach the
        // file.
        JsonU::Put(item, "count", goal->collectCount);
    }
}

void LevelConfig::LoadConfig_ColorWeight(JsonValue document, LevelConfig& level) {
    level.colorWeightDic.Clear();
    // Each colour takes part unless the file says otherwise, so this has to come before the
    // weights are read.
    for (int colour = kFirstColour; colour <= kLastColour; ++colour) level.colorWeightDic.Add(colour, kSharedWeight);
    JsonValue weights = LevelDocU::ObjectOf(document, "colorWeight");
    if (!weights) return;
    weights.ForEachMember([&](std::string_view name, JsonValue value) {
        const std::optional<int> colour = WeightedColour(name);
        // Changes existing entries and adds none: an unknown name or a number outside 1 to 5 finds
        // no entry and is passed over.
        if (int* weight = colour ? level.colorWeightDic.Find(*colour) : nullptr) *weight = JsonU::ToInt(value);
    });
}

void LevelConfig::SaveConfig_ColorWeight(JsonValue document) {
    if (colorWeightDic.Empty()) return;
    JsonValue weights = JsonU::Add_Object(document, "colorWeight");
    for (const auto& [colour, weight] : colorWeightDic)
        if (weight != kSharedWeight) JsonU::Put(weights, colour, weight);
    // A colour missing from the map is written as 0, or the next load would give it the shared
    // weight. With 1, 4 and 5 shared, 2 at 30 and no entry for 3, the file gets 30 for 2 and 0 for
    // 3.
    for (int colour = kFirstColour; colour <= kLastColour; ++colour)
        if (!colorWeightDic.Contains(colour)) JsonU::Put(weights, colour, 0);
}

}  // namespace vr
