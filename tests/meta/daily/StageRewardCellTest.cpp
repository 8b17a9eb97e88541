// The stage list of the weekly collection: a tap on a stage's reward tells what it holds. The current stage's single
// item says nothing, a locked chest lists its contents, a locked double-reward time shows its tip, any other locked
// single item asks for red jewels; a second tap hides what the first showed.
#include "app/player/PlayerData.h"
#include "core/TimeU.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "meta/daily/StageRewardConfig.h"
#include "meta/daily/StageRewardLogic.h"
#include "meta/daily/collect/StageRewardCell.h"
#include "meta/daily/collect/StageRewardProgressAlert.h"
#include "services/OnlineConfigMgr.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include "support/DesignTables.h"
#include "support/TestApp.h"

namespace vr {
namespace {

struct StageRewardCellTest : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();

    void SetUp() override {
        test::LoadDesignTables(app);
        StageRewardConfig::Instance().ReloadConfig();
        PlayerData::Instance().SetMaxUnlockLevelId(25);
        OnlineConfigMgr& online = OnlineConfigMgr::Instance();
        online.CollectOpenNo = 1;
        online.CollectOpenStartTime = TimeU::Now() - 1000;
        online.CollectOpenEndTime = TimeU::Now() + 30LL * 86'400'000;
        StageRewardLogic::Instance().RefreshLogic(TimeU::Now());
        ASSERT_TRUE(StageRewardLogic::IsCollecting_Red() || StageRewardLogic::IsCollecting_Plane());
        mgr.ShowAlert(std::string(StageRewardProgressAlert::kPath), AlertOpenAnim::None, AlertDim::Own, {},
                      StageRewardProgressAlert::PreLoad());
        ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(std::string(StageRewardProgressAlert::kPath)); }));
        app.Seconds(1);
    }
    // The cell that shows a stage, among those the list has made.
    StageRewardCell* Cell(int32_t stage) {
        BaseAlert* window = mgr.GetAlert(std::string(StageRewardProgressAlert::kPath));
        Node* content = window ? window->GetNode().Find("Root/List/Viewport/Content") : nullptr;
        if (!content) return nullptr;
        for (const auto& child : content->Children())
            if (auto* cell = child->Get<StageRewardCell>(); cell && child->ActiveInHierarchy() && cell->curLv == stage)
                return cell;
        return nullptr;
    }
    void Tap(StageRewardCell& cell) {
        const std::optional<glm::vec2> at = app.GetEngine().ScreenLocator()(cell.rewardBtn->GetNode());
        ASSERT_TRUE(at);
        Input& input = app.GetEngine().GetInput();
        input.InjectPointer({PointerPhase::Down, *at, 0});
        app.Frames(1);
        input.InjectPointer({PointerPhase::Up, *at, 0});
        app.Seconds(2);
    }
    // Which of the cell's three tips show: the text, the double-time and the chest tip.
    static std::string Tips(const StageRewardCell& cell) {
        std::string shown;
        if (cell.txtTip && cell.txtTip->isOnShow) shown += "text ";
        if (cell.doubleTip && cell.doubleTip->isOnShow) shown += "double ";
        if (cell.rewardTip && cell.rewardTip->isOnShow) shown += "chest ";
        return shown.empty() ? "none" : shown.substr(0, shown.size() - 1);
    }
};

TEST_F(StageRewardCellTest, ATapOnAStagesRewardShowsTheTipOfWhatItHoldsAndASecondHidesIt) {
    // The shipped rounds: stage 1 coins, 2 a chest, 3 double-reward time, 5 unlimited lives; stage 1 is current.
    struct Case {
        int32_t stage;
        const char* shown;
    };
    const Case cases[] = {{1, "none"}, {2, "chest"}, {3, "double"}, {5, "text"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        StageRewardCell* cell = Cell(c.stage);
        ASSERT_TRUE(cell);
        Tap(*cell);
        EXPECT_EQ(Tips(*cell), c.shown);
        Tap(*cell);
        EXPECT_EQ(Tips(*cell), "none");
    }
}

}  // namespace
}  // namespace vr
