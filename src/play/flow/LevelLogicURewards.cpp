// What a won level pays: the stars and the coin preview when the bonus phase starts, the coins and the hand-off
// to the success window, the activities and the cloud save when it ends.
#include "app/GameMgr.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/ServerData.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/AddressU.h"
#include "core/CountU.h"
#include "core/QMC.h"
#include "core/RandomU.h"
#include "meta/daily/StageRewardLogic.h"
#include "meta/dress/DressLogic.h"
#include "meta/events/BattlePassLogic.h"
#include "meta/events/CupRankLogic.h"
#include "meta/merge/MergeLogic.h"
#include "play/SuperColorLogic.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelRewardConfig.h"
#include "play/flow/LevelSceneMgr.h"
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
// The bonus phase's seed is drawn from 1 to this.
constexpr int32_t kSeedTop = 32766;

bool IsCoinLevel(LevelDifficultyType type) { return type == LevelDifficultyType::Coin; }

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
    const int32_t stars = row ? row->Stars : 0;
    GameMgr::mLastLevelWinStarCount() = stars;
    PlayerData& player = PlayerData::Instance();
    player.SetStarCount(CountU::Add(player.StarCount(), stars));
    const int32_t coins = LevelSceneMgr::GetCollectCoinCount() + (row ? row->BaseCoins : 0);
    RewardU::PickReward(kCoinItem, coins, "CoinLevel");
    GameMgr::lastLevelHadGetCoinCount() = coins;
}

void LevelLogicU::EndGetMoreReward(LevelDifficultyType type) {
    if (IsCoinLevel(type)) return;
    GameMgr::lastLevelHadGetCoinCount() += LevelSceneMgr::GetMoreExtraCoinCount();
    RewardU::PickReward(kCoinItem, GameMgr::lastLevelHadGetCoinCount(), "LevelSuccess");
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
    if (StageRewardLogic::Instance().IsModuleOpen()) StageRewardLogic::CollectActivityItems();
    if (CupRankLogic::Instance().IsModuleOpen()) CupRankLogic::Instance().CollectActivityItems();
    auto row = LevelRewardConfig::Instance().GetLevelRewardVo(difficulty);
    const int32_t multiply = row ? row->Multiply : 1;
    if (BattlePassLogic::Instance().IsModuleOpen()) BattlePassLogic::Instance().AddBattlePassActivityItems(multiply);
    if (MergeLogic::Instance().IsModuleOpen()) MergeLogic::Instance().AddMergeActivityItems(multiply);
    if (SuperColorLogic::Instance().IsModuleOpen()) SuperColorLogic::Instance().AddSuperColorActivityItems();
    ServerData::SaveData_Player_ToCloud();
}

}  // namespace vr
