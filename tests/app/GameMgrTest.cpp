/*
 * Checks what GameMgr works out from the save: the level to play, the life cap and the recorded
 * display values. Tests change the player, battle pass or module data first, then ask GameMgr.
 */
#include "SaveFixture.h"
#include "app/GameMgr.h"
#include "app/modules/ModuleData.h"
#include "app/player/PlayerData.h"
#include "meta/events/BattlePassData.h"

namespace vr {
namespace {

class GameMgrTest : public test::SaveFixture {};

TEST_F(GameMgrTest, TheLevelToPlayIsTheHighestUnlockedUntilOneIsChosen) {
    PlayerData::Instance().SetMaxUnlockLevelId(7);
    EXPECT_EQ(GameMgr::LastSelectLevelId(), 7);
    GameMgr::SetLastSelectLevelId(3);
    EXPECT_EQ(GameMgr::LastSelectLevelId(), 3);
    // Zero is no level; it clears the choice, so the highest unlocked level, 7, counts again.
    GameMgr::SetLastSelectLevelId(0);
    EXPECT_EQ(GameMgr::LastSelectLevelId(), 7);
}

TEST_F(GameMgrTest, TheLifeCapRisesByThreeWhileTheBattlePassEffectLasts) {
    EXPECT_EQ(GameMgr::LifeMaxCount(), 5);
    BattlePassData::Instance().ActivityMaxHp3_EndTime = kStart + kMinute;
    EXPECT_EQ(GameMgr::LifeMaxCount(), 8);
    // The clock now stands exactly at the end time, which already counts as over.
    Advance(kMinute);
    EXPECT_EQ(GameMgr::LifeMaxCount(), 5);
}

TEST_F(GameMgrTest, TheShownValuesAreRecordedFromTheSave) {
    // Before the first recording the count is -1, which no real life count equals.
    EXPECT_EQ(GameMgr::lastLifeCount(), -1);
    ModuleData::Instance().LevelDoubleRewardEndTime = kStart + 5 * kMinute;
    PlayerData::Instance().SetLifeEndlessEndTime(kStart + 9 * kMinute);
    GameMgr::RecordItemNumber();
    EXPECT_EQ(GameMgr::lastDoubleEndlessTime(), kStart + 5 * kMinute);
    EXPECT_EQ(GameMgr::lastLifeEndlessTime(), kStart + 9 * kMinute);
    EXPECT_EQ(GameMgr::lastLifeCount(), PlayerData::Instance().LifeCount());
    EXPECT_FALSE(GameMgr::hasActivingCombo());
}

}  // namespace
}  // namespace vr
