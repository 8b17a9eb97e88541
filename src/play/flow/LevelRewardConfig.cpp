/*
 * Builds two lookup tables from constant rows: what a win pays by difficulty, and the price of
 * each continue by its number. The first call to Instance fills them, and ReloadConfig empties and
 * refills both, so rows already handed out live on through their shared pointers but are no longer
 * the table's.
 */
#include "play/flow/LevelRewardConfig.h"

#include "app/ConfigMgr.h"
#include "core/CoreState.h"

namespace vr {

namespace {

struct RewardRow {
    LevelDifficultyType type;
    const char* description;
    int32_t baseCoins;
    int32_t multiply;
};
// The base coins are only part of a win's pay: a Hard win with 3 specials on the board and 4 moves
// left previews 50 + 3 + 4 = 57.
constexpr RewardRow kRewards[] = {{LevelDifficultyType::Normal, "普通关", 10, 1},
                                  {LevelDifficultyType::Hard, "困难关", 50, 3},
                                  {LevelDifficultyType::SuperHard, "超困难关", 80, 5},
                                  {LevelDifficultyType::Coin, "金币关", 0, 1}};

struct StepRow {
    int32_t price;
    const char* prize;
    const char* icon;
};
// Every continue gives five moves.
constexpr int32_t kContinueSteps = 5;
// A rung's number is its place here, so a row put in the middle renumbers those after it.
constexpr StepRow kLadder[] = {{900, "", ""},
                               {1900, "21_1", "Clear_H_V"},
                               {2900, "21_1|22_1", "icon_2"},
                               {3900, "22_1|23_1", "icon_3"},
                               {4900, "21_1|22_1|23_1", "icon_3"}};

}  // namespace

LevelRewardConfig& LevelRewardConfig::Instance() {
    LevelRewardConfig& config = CoreState::Current().Store<LevelRewardConfig>();
    if (config.levelRewardItems.empty() && config.buyStepItems.empty()) config.ReloadConfig();
    return config;
}

void LevelRewardConfig::ReloadConfig() {
    levelRewardItems.clear();
    buyStepItems.clear();
    // Every difficulty gets the same 1 star.
    for (const RewardRow& row : kRewards)
        levelRewardItems[row.type] = std::make_shared<LevelRewardVo>(
            LevelRewardVo{row.type, row.description, row.baseCoins, 1, true, row.multiply});
    int32_t count = 0;
    for (const StepRow& row : kLadder) {
        ++count;
        buyStepItems[std::to_string(count)] =
            std::make_shared<BuyStepVo>(BuyStepVo{count, kContinueSteps, row.price, row.prize, row.icon});
    }
}

std::shared_ptr<LevelRewardVo> LevelRewardConfig::GetLevelRewardVo(LevelDifficultyType type) const {
    auto it = levelRewardItems.find(type);
    return it == levelRewardItems.end() ? nullptr : it->second;
}

}  // namespace vr
