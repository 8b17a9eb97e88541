// The goal panel and the goal flights: a slot shows what is left to collect counting only items that have landed,
// flights leave one after another, the level is won when the last item of the last goal lands, and every goal has
// its pictures.
#include "core/AddressU.h"
#include "engine/anim/ParticleEmitter.h"
#include "play/PlayBoard.h"
#include "play/flow/GoalItem.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"
#include "support/LevelScreen.h"

#include <glm/geometric.hpp>

#include <array>

namespace vr::test {
namespace {

class GoalPanelTest : public PlayBoardTest {
protected:
    // A board of red jewels whose one goal is five of them, under the level screen.
    LevelSceneUI& Screen(const std::vector<std::string_view>& rows) {
        LevelLogic& logic = Board(rows);
        logic.isMapCreated = true;  // the board is already laid
        EXPECT_NE(LayLevelScreen(GetWorld(), logic), nullptr);
        app_.Frames(1);
        LevelSceneUI* screen = LevelSceneUI::Instance();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    static std::string Shown(LevelSceneUI& screen, int slot) {
        GoalItem* item = screen.uiGoalItems.at(slot).Get();
        return item && item->goalNum.Get() ? item->goalNum.Get()->text : "<none>";
    }
};

TEST_F(GoalPanelTest, TheNumberLeftIsWrittenAsPlayersReadIt) {
    struct Case {
        LevelCollectType type;
        int count;
        std::string_view text;
    };
    for (Case c : {Case{LevelCollectType::JewelRed, 3, "3"}, Case{LevelCollectType::JewelRed, 0, ""},
                   Case{LevelCollectType::Blanket, 0, "0"}, Case{LevelCollectType::FlowerFloor, 0, "0"},
                   Case{LevelCollectType::Cloud, 0, "0"}, Case{LevelCollectType::Coin, 0, ""}}) {
        SCOPED_TRACE(EnumName(c.type));
        EXPECT_EQ(GoalItem::CountText(c.type, c.count), c.text);
    }
}

TEST_F(GoalPanelTest, ThePanelShowsEachGoalAtTheScaleItsCountAllows) {
    LevelSceneUI& screen = Screen({"RRR"});
    auto& goals = logic_->levelConfig->levelTargetConfig->levelTargetList;
    ASSERT_GE(goals.size(), 4u);
    const LevelCollectType kinds[] = {LevelCollectType::JewelRed, LevelCollectType::JewelBlue,
                                      LevelCollectType::JewelGreen};
    for (size_t n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        for (size_t i = 0; i < goals.size(); ++i) {
            goals[i] = std::make_shared<LevelTarget>();
            if (i < n) {
                goals[i]->targetType = LevelTargetType::Collect;
                goals[i]->collectType = kinds[i];
                goals[i]->collectCount = static_cast<int>(4 + i);
            }
        }
        screen.InitLevelTargetUI();
        const float scale = n == 1 ? 1.0f : n == 2 ? 0.9f : 0.8f;
        for (size_t i = 0; i < 4; ++i) {
            GoalItem* slot = screen.uiGoalItems[i].Get();
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(slot->GetNode().ActiveSelf(), i < n) << i;
            if (i >= n) continue;
            EXPECT_EQ(Shown(screen, static_cast<int>(i)), std::to_string(4 + i));
            EXPECT_FLOAT_EQ(slot->content.Get()->LocalScale().x, scale);
        }
        if (n == 3) {
            EXPECT_FLOAT_EQ(screen.uiGoalItems[2].Get()->GetNode().LocalPosition().x, 0.0f);
        }
    }
    EXPECT_EQ(LevelTargetUI::GetLevelTargetIndex(LevelCollectType::JewelGreen), 2);
    EXPECT_EQ(LevelTargetUI::GetLevelTargetIndex(LevelCollectType::JewelPink), -1);
}

// The editor keeps an empty goal for each goal row left blank, and the panel closes up behind it: a piece flies to
// the slot that shows its goal and counts there.
TEST_F(GoalPanelTest, AnEmptyGoalAheadOfTheOthersLeavesNoGapAndPiecesFlyToTheirOwnSlot) {
    LevelSceneUI& screen = Screen({"RRRRR"});
    auto& goals = logic_->levelConfig->levelTargetConfig->levelTargetList;
    goals = {std::make_shared<LevelTarget>(), std::make_shared<LevelTarget>(), std::make_shared<LevelTarget>()};
    *goals[1] = {LevelTargetType::Collect, LevelCollectType::JewelRed, 5};
    *goals[2] = {LevelTargetType::Collect, LevelCollectType::JewelBlue, 4};
    screen.InitLevelTargetUI();
    EXPECT_EQ(Shown(screen, 0), "5");
    EXPECT_EQ(Shown(screen, 1), "4");
    EXPECT_FALSE(screen.uiGoalItems[2].Get()->GetNode().ActiveSelf());
    EXPECT_EQ(LevelTargetUI::GetLevelTargetIndex(LevelCollectType::JewelRed), 0);
    EXPECT_EQ(LevelTargetUI::GetLevelTargetIndex(LevelCollectType::JewelBlue), 1);
    EXPECT_EQ(LevelTargetUI::GetLevelTargetIndex(LevelCollectType::None), -1);

    At(0, 0)->Collected();
    app_.Seconds(1.0);
    EXPECT_EQ(logic_->movingGoals, 0);
    EXPECT_EQ(Shown(screen, 0), "4");
    EXPECT_EQ(Shown(screen, 1), "4");
}

TEST_F(GoalPanelTest, ItemsCountOnTheSlotOnlyWhenTheyLandAndTheLastOneWinsTheLevel) {
    LevelSceneUI& screen = Screen({"RRRRR"});
    EXPECT_EQ(Shown(screen, 0), "5");
    for (int c = 0; c < 3; ++c) At(0, c)->Collected();
    EXPECT_EQ(logic_->movingGoals, 3);
    EXPECT_EQ(logic_->GetCollectingCount(LevelCollectType::JewelRed), 3);
    EXPECT_EQ(Shown(screen, 0), "5");
    // The flights leave a twentieth of a second apart and take five sixths of a second: at 0.86 s only the first
    // has landed.
    app_.Seconds(0.86);
    EXPECT_EQ(Shown(screen, 0), "4");
    EXPECT_EQ(logic_->movingGoals, 2);
    app_.Seconds(0.2);
    EXPECT_EQ(Shown(screen, 0), "2");
    EXPECT_EQ(logic_->movingGoals, 0);
    EXPECT_EQ(logic_->GetCollectingCount(LevelCollectType::JewelRed), 0);

    // The goal is met while the last two are still in the air, but the level is won only when they land.
    for (int c = 3; c < 5; ++c) At(0, c)->Collected();
    EXPECT_TRUE(LevelTargetMgr::IsAllLevelTargetFinish(false));
    app_.Seconds(0.5);
    EXPECT_EQ(logic_->gameStatus(), LevelGameStatus::Start);
    EXPECT_FALSE(screen.uiGoalItems[0].Get()->isCompleted);
    app_.Seconds(0.5);
    EXPECT_TRUE(screen.uiGoalItems[0].Get()->isCompleted);
    EXPECT_EQ(logic_->gameStatus(), LevelGameStatus::Over);
    EXPECT_EQ(logic_->overType, LevelGameOverType::Success);
    EXPECT_TRUE(screen.forbidClickBtnLayer.Get()->ActiveSelf());
}

TEST_F(GoalPanelTest, AFlyingTeddyTrailsSparklesAlongItsPathUntilItLands) {
    Screen({"RRRRR"});
    Node* teddy = TilePool::Instance()->GetCollectTargetPool(LevelCollectType::Shoe)->ApplyObject(true);
    ASSERT_NE(teddy, nullptr);
    teddy->SetWorldPosition(At(0, 2)->GetNode().WorldPosition());
    logic_->MoveToUIGoalItem(teddy, LevelCollectType::Shoe, 0, false, true);
    const std::array<std::string_view, 2> trails{"ShoeBox/ShoeBoxTrailParticle2", "ShoeBox/ShoeBoxTrailParticle3"};
    app_.Seconds(0.3);  // in the air
    for (std::string_view name : trails) {
        SCOPED_TRACE(name);
        ObjectPool* pool = effects_->GetBarrierParticlePool(name);
        ASSERT_NE(pool, nullptr);
        const auto flying = pool->GetNode().GetAllInChildren<ParticleEmitter>(false);
        ASSERT_EQ(flying.size(), 1u);
        EXPECT_LT(glm::distance(flying[0]->GetNode().WorldPosition(), teddy->WorldPosition()), 0.01f);
    }
    app_.Seconds(0.6);  // landed
    EXPECT_EQ(logic_->movingGoals, 0);
    for (std::string_view name : trails)
        EXPECT_EQ(effects_->GetBarrierParticlePool(name)->IdleCount(), 1u) << name << " went back to its pool";
}

TEST_F(GoalPanelTest, EveryGoalHasAPictureOnThePanelAndAnIconToFly) {
    for (LevelCollectType type : EnumValues<LevelCollectType>()) {
        if (type == LevelCollectType::None) continue;
        const std::string name(EnumName(type));
        EXPECT_TRUE(AddressU::IsAssetExist(AddressU::SpriteAddress(GoalItem::kIconFolder, name))) << name;
        EXPECT_TRUE(AddressU::IsAssetExist(std::string(TilePool::kCollectTargetRoot) + name)) << name;
    }
}

}  // namespace
}  // namespace vr::test
