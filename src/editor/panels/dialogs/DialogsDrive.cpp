// The level settings that the editor's dialogs edit, in the driver's state line (`editorLevel`), so that a journey
// can check what it set and what the saved level holds when it opens again: the moves, the start boosters' move,
// the difficulty, the free prop, the goals ("Collect JewelGreen 20"), the base colours with their weights
// ("1:-1 2:40"), the count-control groups ("Coin 1 0 2 0": first kind, kinds, dropped, standing, fewest), the
// bears and rings to hand out, the entrances' level-wide weights above 0 and each scripted drop ("Jewel_Red x3").
#include "board/level/LevelConfig.h"
#include "board/level/SpecialBoxConfig.h"
#include "board/terrain/ConveyorConfig.h"
#include "editor/LEMgr.h"
#include "elements/obstacles/LargeConfigs.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Enum.h"

namespace vr {
namespace {

std::string GoalText(const LevelTarget& goal) {
    return EnumName(goal.targetType) + " " + EnumName(goal.collectType) + " " + std::to_string(goal.collectCount);
}

std::string Join(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

// A step of a scripted drop: its piece, how many, and its ice when it has one.
std::string StepText(const PresetElementConfig& step) {
    std::string text = step.flexType != FlexElementType::None ? EnumName(step.flexType) : EnumName(step.specialType);
    text += " x" + std::to_string(step.count);
    if (step.surroundType != SurroundType::None) text += " " + EnumName(step.surroundType);
    return text;
}

Json Settings(const LevelConfig& level) {
    Json out = Json::Object();
    out.Set("steps", Json(level.stepLimit));
    out.Set("startProps", Json(level.useStartPropsRoundNumber));
    out.Set("difficulty", Json(EnumName(level.levelDifficultyType)));
    out.Set("freeProp", Json(level.freePropId));
    Json goals = Json::Array();
    for (const auto& goal : level.levelTargetConfig->levelTargetList)
        if (goal && goal->targetType != LevelTargetType::None) goals.Append(Json(GoalText(*goal)));
    out.Set("goals", goals);
    std::vector<std::string> colours;
    for (const auto& [colour, weight] : level.colorWeightDic)
        colours.push_back(std::to_string(colour) + ":" + std::to_string(weight));
    out.Set("colours", Json(Join(colours)));
    Json groups = Json::Array();
    for (const CountControlConfig& g : level.countControlConfigList)
        groups.Append(
            Json(Join({EnumName(g.startFlexType), std::to_string(g.subTypeCount), std::to_string(g.maxGenCount),
                       std::to_string(g.maxExistCount), std::to_string(g.minExistCount)})));
    out.Set("countControl", groups);
    out.Set("bears", Json(level.shoeBoxGenShoeCount));
    out.Set("rings", Json(level.ringBoxGenRingCount));
    std::vector<std::string> chances;
    for (const EntranceGenConfig& c : level.entranceCommonChanceConfigList)
        if (c.weights > 0)
            chances.push_back((c.flexType != FlexElementType::None ? EnumName(c.flexType) : EnumName(c.specialType)) +
                              ":" + std::to_string(c.weights));
    out.Set("chances", Json(Join(chances)));
    Json scripts = Json::Object();
    for (const auto& [key, script] : level.entranceCustomPresetConfigDic) {
        if (!script) continue;
        std::vector<std::string> steps;
        for (const PresetElementConfig& step : script->presetElementConfigList) steps.push_back(StepText(step));
        std::string text;
        for (const std::string& step : steps) text += (text.empty() ? "" : ", ") + step;
        scripts.Set(std::to_string(key), Json(text));
    }
    out.Set("scripts", scripts);
    Json conveyors = Json::Array();
    for (const auto& [key, conveyor] : level.conveyorDic)
        if (conveyor) conveyors.Append(Json(conveyor->Step));
    out.Set("conveyorSteps", conveyors);
    Json gummies = Json::Array();
    for (const auto& [key, candy] : level.bigCandyConfigDic)
        if (candy) gummies.Append(Json(std::to_string(candy->weight_V) + "/" + std::to_string(candy->weight_H)));
    out.Set("bigGummies", gummies);
    // Each clockwork box's weights, in its specials' order: "12 3 0".
    Json clockworks = Json::Array();
    for (const auto& [key, box] : level.clockworkBoxConfigDic) {
        if (!box) continue;
        std::vector<std::string> weights;
        for (const ClockworkBoxGenConfig& choice : box->genConfigs) weights.push_back(std::to_string(choice.weights));
        clockworks.Append(Json(Join(weights)));
    }
    out.Set("clockworkWeights", clockworks);
    return out;
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterState("editorLevel", [](JsonValue state) {
        LEMgr* editor = LEMgr::Instance();
        if (editor && editor->levelConfig) state.Set("editorLevel", Settings(*editor->levelConfig));
    });
    return true;
}();

}  // namespace
}  // namespace vr
