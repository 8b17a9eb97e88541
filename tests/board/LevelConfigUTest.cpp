/*
 * Plays a one-row board and checks that, once it runs, LevelConfigU answers with that very level
 * and that level's own cells.
 */
#include "board/level/LevelConfigU.h"

#include "board/BoardFixture.h"

namespace vr {
namespace {

class LevelConfigUTest : public test::BoardTest {};

TEST_F(LevelConfigUTest, TheCurrentLevelIsTheOnePlayed) {
    EXPECT_EQ(LevelConfigU::GetCurrentLevelConfig(), nullptr) << "no level runs and no editor is open";
    auto level = test::BoardLevel({"NN"});
    Run(level);
    EXPECT_EQ(LevelConfigU::GetCurrentLevelConfig(), level);
    EXPECT_EQ(LevelConfigU::GetElementConfig(1), level->GetElementConfig(1));
    // Index 1000 is row 1, column 0, and the board has only row 0.
    EXPECT_EQ(LevelConfigU::GetElementConfig(1000), nullptr);
}

}  // namespace
}  // namespace vr
