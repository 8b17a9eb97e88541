// The cat box: a layer a hit on the animator that owns it, and the last hit frees the cat and lays glass over the
// box and the ring around it, which the blanket goal then wants.
#include "board/grid/GroundU.h"
#include "elements/layers/Blanket.h"
#include "elements/obstacles/LargeBoard.h"
#include "elements/obstacles/large/CatBox.h"

namespace vr::test {
namespace {

class CatBoxTest : public LargeBoardTest {
protected:
    CatBox& Box(int type) {
        LargeBoard({"..RGB", "..BYR", "GRBYP", "YPRGB"},
                   "\"catBoxConfigDic\": [{\"tileIndex\": 0, \"largeType\": " + std::to_string(type) + "}],");
        auto& goals = logic_->levelConfig->levelTargetConfig->levelTargetList;
        goals.clear();
        for (auto [type, count] : {std::pair{LevelCollectType::CatBox, 1}, std::pair{LevelCollectType::Blanket, 0}}) {
            auto goal = std::make_shared<LevelTarget>();
            goal->targetType = LevelTargetType::Collect;
            goal->collectType = type;
            goal->collectCount = count;
            goals.push_back(goal);
        }
        auto* box = LargeAt<CatBox>(0, 0);
        if (!box) throw std::runtime_error("no cat box");
        return *box;
    }
    // The layer shown now, and what it plays.
    static std::string Showing(const CatBox& box) {
        std::string shown;
        for (const Ref<ClipPlayer>* layer : {&box.animator5, &box.animator4, &box.animator3, &box.animator2})
            if (ClipPlayer* clips = layer->Get(); clips && clips->GetNode().ActiveSelf())
                shown += (shown.empty() ? "" : "+") + std::string(clips->Current());
        return shown;
    }
};

TEST_F(CatBoxTest, EachHitBreaksOneLayerOnTheAnimatorThatOwnsIt) {
    CatBox& box = Box(4925);
    EXPECT_EQ(box.ShowHp(), 5);
    EXPECT_EQ(Showing(box), "idle5");
    for (const char* state : {"break5", "break4", "break3", "break2"}) {
        HitAt(1, 1);
        EXPECT_EQ(Showing(box), state);
        app_.Seconds(0.4);
    }
    EXPECT_EQ(Collected(LevelCollectType::CatBox), 0);
    HitAt(0, 1);
    EXPECT_EQ(Collected(LevelCollectType::CatBox), 1);
    EXPECT_EQ(At(0, 0), nullptr) << "the box has gone at once";
}

TEST_F(CatBoxTest, TheLastHitLaysGlassOverTheBoxAndItsRingAndTheBlanketGoalWaitsForIt) {
    Box(4921);
    EXPECT_EQ(Showing(*LargeAt<CatBox>(0, 0)), "idle1");
    HitAt(0, 0);
    EXPECT_EQ(At(1, 1), nullptr);
    // Until the glass lies the blanket goal stays open, however long that takes.
    int frames = 0;
    for (; frames < 120 && !GroundU::IsBlanket(TileU::GetIndex(0, 0)); ++frames) {
        EXPECT_TRUE(LevelTargetMgr::IsNeedCollect(LevelCollectType::Blanket, false)) << frames;
        app_.Frames(1);
    }
    ASSERT_LT(frames, 120) << "the glass was laid";
    EXPECT_GE(frames, 40) << "after the glass's appearance";
    app_.Frames(1);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(GroundU::IsBlanket(TileU::GetIndex(r, c)), r <= 2 && c <= 2) << r << c;
    EXPECT_EQ(logic_->levelConfig->levelTargetConfig->getLevelCollectTypeCount(LevelCollectType::Blanket), 9);
    EXPECT_EQ(LevelTargetMgr::SnowManGlassPending(), 0);
}

}  // namespace
}  // namespace vr::test
