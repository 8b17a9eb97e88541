// The two single-item windows in a running game: the unlocked booster's window grants only on its button and flies
// only what it granted, and the item icon flies into its target, which pulses back to full size.
#include "app/items/ItemData.h"
#include "app/player/PlayerData.h"
#include "app/text/TextU.h"
#include "core/ObserverMgr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"
#include "rewards/RewardFlyAlert.h"
#include "rewards/overlays/ItemAddAlert.h"
#include "rewards/overlays/UnlockItemAlert.h"
#include "support/DesignTables.h"
#include "support/TestLog.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <gtest/gtest.h>

#include "support/PopUpQueue.h"
#include "support/TestApp.h"

namespace vr {
namespace {

// Windows open through the manager and are looked up by path, so a null from the lookup is how a
// test sees that a window has gone. The watch counts in resumed how often the pop-up queue was
// told to go on; the count runs through a whole test and is not reset between windows.
struct ItemWindows : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
    test::PopUpQueueWatch queue;

    void SetUp() override { test::LoadTables(app); }
    // The level reaches the window through the opening callback, and the wait ends when the
    // manager knows the window. A timeout is not checked here but comes back as null, which the
    // callers assert on.
    UnlockItemAlert* OpenUnlock(int level) {
        mgr.ShowAlert(std::string(UnlockItemAlert::kPath),
                      OpenedAs<UnlockItemAlert>(mgr, [level](UnlockItemAlert& w) { w.InitByLevelId(level); }),
                      UnlockItemAlert::PreLoad(std::to_string(level)));
        app.FramesUntil([&] { return mgr.GetAlert(std::string(UnlockItemAlert::kPath)) != nullptr; });
        app.Frames(1);
        return mgr.GetAlert<UnlockItemAlert>(std::string(UnlockItemAlert::kPath));
    }
    bool Open(std::string_view path) const { return mgr.GetAlert(std::string(path)) != nullptr; }
    int Count(int item) { return ItemData::Instance().GetItemInfo(item).itemCount; }
};

TEST_F(ItemWindows, ConfirmingAnUnlockedBoosterGrantsThreeAndFliesThemThenLetsTheQueueGoOn) {
    UnlockItemAlert* window = OpenUnlock(13);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->itemId, 12);
    EXPECT_EQ(window->ItemCount_Text->text, "x3");
    EXPECT_EQ(window->ItmeName_Text->text, TextU::GetText("2004012"));  // the row arrow
    const int before = Count(12);
    window->getBtn->Click();
    // Read straight after the click, without a frame in between, so the grant cannot wait for the
    // fly-out.
    EXPECT_EQ(Count(12), before + 3);
    app.Seconds(0.2);
    EXPECT_FALSE(Open(UnlockItemAlert::kPath));
    EXPECT_EQ(queue.resumed, 0);  // the fly-out is on its way
    app.Seconds(3);
    EXPECT_FALSE(Open(RewardFlyAlert::kPath));
    EXPECT_EQ(queue.resumed, 1);
}

TEST_F(ItemWindows, ClosingWithoutConfirmingGrantsAndFliesNothing) {
    UnlockItemAlert* window = OpenUnlock(7);
    ASSERT_TRUE(window);
    const int before = Count(11);
    window->OnEscape();
    app.Frames(2);
    EXPECT_EQ(Count(11), before);
    EXPECT_FALSE(Open(RewardFlyAlert::kPath));
    EXPECT_EQ(queue.resumed, 1);

    // A level that unlocks nothing shows a plain window whose button gives nothing.
    window = OpenUnlock(8);
    ASSERT_TRUE(window);
    test::ExpectLoggedErrors({"level 8 unlocks no booster"});
    window->getBtn->Click();
    app.Frames(2);
    EXPECT_FALSE(Open(RewardFlyAlert::kPath));
    // The second resume comes from the plain window: even with nothing to give, it has to let the
    // queue go on.
    EXPECT_EQ(queue.resumed, 2);
}

TEST_F(ItemWindows, AnItemIconFliesIntoItsTargetWhichPulsesBackToFullSize) {
    Node& target = app.GetEngine().GetWorld().CreateNode("FlyTarget_Test", &mgr.canvas_MainUI->GetNode());
    target.Add<RectTransform>();
    target.SetLocalPosition(glm::vec3(300, 700, 0));
    // Starting at half size lets the last scale check tell something: had the pulse not run, the
    // scale would still read 0.5 instead of 1.
    target.SetLocalScale(0.5f);
    int arrived = 0;
    // The name is captured by value because the opening callback may run after this lambda has
    // returned; arrived lives in the test body and is shared by both openings.
    auto open = [&](std::string name) {
        mgr.ShowAlert(
            std::string(ItemAddAlert::kPath), AlertOpenAnim::None, AlertDim::None,
            OpenedAs<ItemAddAlert>(mgr, [&arrived, this, name](ItemAddAlert& w) {
                w.InitUI({"Common_Icon", "Icon_ItemHammer", name, OwnedCallback<>(mgr, [&arrived] { ++arrived; })});
            }));
    };
    open("FlyTarget_Test");
    app.Seconds(0.3);
    EXPECT_TRUE(Open(ItemAddAlert::kPath));
    EXPECT_EQ(arrived, 0);
    app.Seconds(0.3);
    EXPECT_FALSE(Open(ItemAddAlert::kPath));
    EXPECT_EQ(arrived, 1);
    app.Seconds(0.5);
    EXPECT_FLOAT_EQ(target.LocalScale().x, 1.0f);

    // The window is given only a name, so its target may be missing. The callback must run all the
    // same, taking arrived from 1 to 2, or a caller waiting for it would never go on.
    open("NoSuchTarget");
    app.Seconds(0.2);
    test::ExpectLoggedErrors({"no object named 'NoSuchTarget'"});
    EXPECT_FALSE(Open(ItemAddAlert::kPath));
    EXPECT_EQ(arrived, 2);
}

}  // namespace
}  // namespace vr
