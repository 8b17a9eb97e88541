// What a won level pays: the stars and the coin preview when the bonus phase starts, the coins and the hand-off
// to the success window, what the bonus added to the weekly collection and the cloud save when it ends. The coins
// are owed from the start, in the win's own save, so that a game ended during the bonus still has them once.
#include "app/GameMgr.h"
#include "app/items/OwedRewards.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "app/save/ServerData.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/AddressU.h"
#include "core/CountU.h"
#include "core/QMC.h"
#include "core/RandomU.h"
#include "meta/dress/DressLogic.h"
#include "play/SuperColorLogic.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelRewardConfig.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelWinActivities.h"
#include "play/flow/windows/LevelSucessAlert.h"
#include "play/specials/SpecialSprite.h"
#include "services/EventMgr.h"
#include "ui/AlertMgr.h"

#include <algorithm>
#include <string>

namespace vr {
namespace {

constexpr int32_t kCoinItem = 2;
constexpr int32_t kStarItem = 3;
// The debts of a won level, paid at the end of its bonus: its coins, and on a coin level its star, which has always
// been added quietly (no analytics: the source "Skip").
constexpr std::string_view kCoinsDebt = "LevelCoins";
constexpr std::string_view kStarDebt = "LevelStar";
constexpr std::string_view kQuiet = "Skip";
// The bonus phase's seed is drawn from 1 to this.
constexpr int32_t kSeedTop = 32766;

bool IsCoinLevel(LevelDifficultyType type) { return type == LevelDifficultyType::Coin; }

int32_t OwedCoins() {
    for (const auto& reward : OwedRewards::Owed(kCoinsDebt).rewardConfigList)
        if (reward.itemId == kCoinItem) return reward.rewardCount;
    return 0;
}

RewardConfigSet Coins(int32_t count) { return RewardConfigSet{{RewardConfig(kCoinItem, count)}}; }

const LevelConfig* RunningLevel() {
    LevelLogic* logic = LevelLogic::Instance();
    return logic && logic->levelConfig ? logic->levelConfig.get() : nullptr;
}

}  // namespace

void LevelLogicU::PreGetLevelNormalReward(const LevelConfig& config) {
    if (IsCoinLevel(config.levelDifficultyType)) return;
    GameMgr::isNeedFlyCoinOrStar() = true;
    auto row = LevelRewardConfig::Instance().GetLevelRewardVo(config.levelDifficultyType);
    // A difficulty without a row pays as a normal level.
    if (!row) {
        Log::Error("LevelRewardConfig: no reward for difficulty {}; paid as a normal level",
                   static_cast<int>(config.levelDifficultyType));
        row = LevelRewardConfig::Instance().GetLevelRewardVo(LevelDifficultyType::Normal);
    }
    const int32_t stars = row ? row->Stars : 0;
    const int32_t baseCoins = row ? row->BaseCoins : 0;
    GameMgr::mLastLevelWinStarCount() = stars;
    RewardU::PickReward(kStarItem, stars, "LevelSuccess");
    const auto& chapterStars = DressLogic::Instance().finishChapterCostTotalStarList;
    if (std::ranges::find(chapterStars, config.levelId - 2) != chapterStars.end())
        EventMgr::FibEvent("Dress", "k5", "RemainStar_" + std::to_string(PlayerData::Instance().StarCount()));
    GameMgr::lastLevelHadGetCoinCount() = GetPreExtraRewardCoin(true) + baseCoins;
}

void LevelLogicU::OweLevelReward(const LevelConfig& config) {
    int32_t coins = GameMgr::lastLevelHadGetCoinCount();
    if (!IsCoinLevel(config.levelDifficultyType)) {
        OwedRewards::Owe(kCoinsDebt, Coins(coins), "LevelSuccess");
    } else {
        auto row = LevelRewardConfig::Instance().GetLevelRewardVo(LevelDifficultyType::Coin);
        coins = LevelSceneMgr::GetCollectCoinCount() + (row ? row->BaseCoins : 0);
        OwedRewards::Owe(kStarDebt, RewardConfigSet{{RewardConfig(kStarItem, row ? row->Stars : 0)}}, kQuiet);
        OwedRewards::Owe(kCoinsDebt, Coins(coins), "CoinLevel");
    }
    Log::Info("level {} won: {} coins owed until its bonus ends", config.levelId, coins);
}

int LevelLogicU::GetPreExtraRewardCoin(bool getRemainStepReward) {
    LevelSceneMgr::resetCompoundSpecialElementCount();
    for (int small = 0; small < QMC::kTileCount; ++small) {
        ElementSprite* element = TileMgr::GetElementSprite(TileU::GetIndex(small));
        if (element && element->Kind().IsA(SpecialSprite::StaticKind()))
            LevelSceneMgr::addCompoundSpecialElementCount(element);
    }
    const int sum = LevelSceneMgr::CompoundSpecialElementCount();
    if (!getRemainStepReward) return sum;
    RandomU::Coin_Random_Key() = RandomU::RandomInt(1, kSeedTop);
    return sum + LevelSceneMgr::getRemainStep_IncludeExtra();
}

int LevelLogicU::GetSpecialSpriteToCoinCount(const ElementSprite* specialSprite) {
    return specialSprite && specialSprite->Kind().IsA(SpecialSprite::StaticKind()) ? 1 : 0;
}

void LevelLogicU::GetCoinLevelReward(LevelDifficultyType type) {
    if (!IsCoinLevel(type)) return;
    auto row = LevelRewardConfig::Instance().GetLevelRewardVo(LevelDifficultyType::Coin);
    GameMgr::isNeedFlyCoinOrStar() = true;
    GameMgr::mLastLevelWinStarCount() = row ? row->Stars : 0;
    // The win owes the star and the coins collected until it; the coins its bonus collected come with them.
    const int32_t coins = LevelSceneMgr::GetCollectCoinCount() + (row ? row->BaseCoins : 0);
    SaveBatch batch;
    OwedRewards::Pay(kStarDebt);
    OwedRewards::Pay(kCoinsDebt, Coins(std::max(0, coins - OwedCoins())));
    if (!batch.Commit()) Log::Warn("the coin level's star and {} coins could not be saved", coins);
    GameMgr::lastLevelHadGetCoinCount() = coins;
}

void LevelLogicU::EndGetMoreReward(LevelDifficultyType type) {
    if (IsCoinLevel(type)) return;
    const int32_t extra = LevelSceneMgr::GetMoreExtraCoinCount();
    GameMgr::lastLevelHadGetCoinCount() += extra;
    // The preview was owed when the bonus started; what the bonus's cascades added is paid with it.
    OwedRewards::Pay(kCoinsDebt, Coins(extra));
}

void LevelLogicU::GetLevelReward(bool) {
    const LevelConfig* level = RunningLevel();
    const LevelDifficultyType difficulty = level ? level->levelDifficultyType : LevelDifficultyType::Normal;
    if (AlertMgr* alerts = AlertMgr::Instance()) {
        const int32_t coins = GameMgr::lastLevelHadGetCoinCount();
        alerts->ShowAlert(
            std::string(LevelSucessAlert::kPath),
            OpenedAs<LevelSucessAlert>(
                [difficulty, coins](LevelSucessAlert& alert) { alert.ShowSucessFlow(difficulty, coins); }),
            LevelSucessAlert::PreLoad(LevelLogic::Instance() ? LevelLogic::Instance()->levelConfig : nullptr));
    }
    // The activities took their gains with the win; the collection adds what the bonus cleared.
    LevelWinActivities::RecordBonus();
    if (SuperColorLogic::Instance().IsModuleOpen()) SuperColorLogic::Instance().AddSuperColorActivityItems();
    ServerData::SaveData_Player_ToCloud();
}

}  // namespace vr
