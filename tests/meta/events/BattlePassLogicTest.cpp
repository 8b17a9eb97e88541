#include "app/SaveFixture.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassLogic.h"

namespace vr {
namespace {

using BattlePassLogicTest = test::SaveFixture;

TEST_F(BattlePassLogicTest, ALevelStartsFromThePassAsItStandsAndWithNoPointsOfItsOwn) {
    BattlePassData::Instance().BattlePassLv = 4;
    BattlePassData::Instance().BattlePassNum = 35;
    BattlePassLogic& pass = BattlePassLogic::Instance();
    for (bool entering : {false, true}) {
        SCOPED_TRACE(entering);
        pass.levelBpNum = 6;
        pass.lastBattlePassLv = 1;
        pass.lastBattlePassNum = 2;
        pass.ResetBattlePassActivity(entering);
        EXPECT_EQ(pass.levelBpNum, 0);
        EXPECT_EQ(pass.lastBattlePassLv, entering ? 4 : 1);
        EXPECT_EQ(pass.lastBattlePassNum, entering ? 35 : 2);
    }
}

}  // namespace
}  // namespace vr
