/*
 * Checks four ways of sharing one object: a manager placed in the scene, one that makes itself, a
 * feature logic under the module node, and a plain class. Small sample types stand in for real
 * ones, and the tests watch their addresses, counters and nodes. For placed managers, instance()
 * only reports the current one, while Instance() on the other kinds finds or makes it. Removals
 * are checked after a frame has run.
 */
#include "app/modules/BaseLogic.h"
#include "core/DontDestory.h"
#include "core/MonoSingleton.h"
#include "core/Singleton.h"
#include "engine/scene/World.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

class PlacedMgr : public MonoSingleton<PlacedMgr> {
    VR_COMPONENT(PlacedMgr, MonoSingleton<PlacedMgr>)
};

class SelfMadeMgr : public Singleton<SelfMadeMgr> {
    VR_COMPONENT(SelfMadeMgr, Singleton<SelfMadeMgr>)
public:
    // Counts the OnInit calls, so that a second initialisation would show.
    int inits = 0;

protected:
    void OnInit() override { ++inits; }
};

class SampleLogic : public BaseLogic<SampleLogic> {
    VR_COMPONENT(SampleLogic, BaseLogic<SampleLogic>)
};

struct Shared : SingletonClass<Shared> {
    int instances = 0;
    void OnInstance() override { ++instances; }
};

TEST(SingletonTest, ASecondPlacedManagerRemovesItselfAndTheFirstStays) {
    test::TestApp app;
    World& world = app.GetEngine().GetWorld();
    PlacedMgr& first = world.CreateNode("First").Add<PlacedMgr>();
    // The duplicate logs an error as it goes, so the message has to be expected or it would count
    // against the test.
    test::ExpectLoggedErrors({"Another instance of PlacedMgr is already exist! Destroying self"});
    Node& second = world.CreateNode("Second");
    second.Add<PlacedMgr>();
    app.Frames(1);
    EXPECT_EQ(PlacedMgr::instance(), &first);
    EXPECT_EQ(second.Get<PlacedMgr>(), nullptr);  // the component went, its node stays
    EXPECT_EQ(world.FindActive("Second"), &second);

    world.Destroy(first.GetNode());
    app.Frames(1);
    // Once the first is gone the place is free, so the third is accepted without an error.
    EXPECT_EQ(PlacedMgr::instance(), nullptr);
    PlacedMgr& third = world.CreateNode("Third").Add<PlacedMgr>();
    EXPECT_EQ(PlacedMgr::instance(), &third);
}

TEST(SingletonTest, ASelfMadeManagerIsFoundOrMadeOnceAndSurvivesSceneSwitches) {
    test::TestApp app;
    World& world = app.GetEngine().GetWorld();
    SelfMadeMgr* made = SelfMadeMgr::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetNode().Name(), "(singleton) vr::SelfMadeMgr");
    EXPECT_EQ(made->inits, 1);
    EXPECT_EQ(SelfMadeMgr::Instance(), made);
    EXPECT_EQ(made->inits, 1);
    world.ClearScene();
    app.Frames(1);
    EXPECT_EQ(SelfMadeMgr::Instance(), made);

    world.BroadcastQuit();
    // After the quit broadcast no new manager is made; callers running during shutdown must expect
    // null.
    EXPECT_EQ(SelfMadeMgr::Instance(), nullptr);
}

TEST(SingletonTest, WithTwoPlacedBeforeFirstUseOneIsTakenWithoutItsInit) {
    test::TestApp app;
    World& world = app.GetEngine().GetWorld();
    SelfMadeMgr& a = world.CreateNode("A").Add<SelfMadeMgr>();
    SelfMadeMgr& b = world.CreateNode("B").Add<SelfMadeMgr>();
    SelfMadeMgr* taken = SelfMadeMgr::Instance();
    // Which of the two is taken is left open, so callers must not rely on the order of creation.
    EXPECT_TRUE(taken == &a || taken == &b);
    EXPECT_EQ(a.inits + b.inits, 0);
}

TEST(SingletonTest, AFeatureLogicIsMadeOnceUnderTheModuleNodeAndOutlivesTheScene) {
    test::TestApp app;
    World& world = app.GetEngine().GetWorld();
    Node& modules = world.CreateNode("ModuleMgr", &world.SceneRoot());
    // Moves the node from the scene root to the persistent root. The logic made below hangs under
    // it, and so survives ClearScene.
    modules.Add<DontDestory>();
    EXPECT_EQ(modules.Parent(), &world.PersistentRoot());

    SampleLogic& logic = SampleLogic::Instance();
    EXPECT_EQ(&SampleLogic::Instance(), &logic);
    ASSERT_EQ(modules.ChildCount(), 1u);
    EXPECT_EQ(modules.Child(0)->Name(), "SampleLogic");
    EXPECT_EQ(&logic.GetNode(), modules.Child(0));
    EXPECT_FALSE(logic.hadInit);

    // Serves as a mark: a logic made anew after the scene is cleared would start with false.
    logic.hadInit = true;
    world.ClearScene();
    app.Frames(1);
    EXPECT_TRUE(SampleLogic::Instance().hadInit);
}

TEST(SingletonTest, APlainSharedObjectIsMadeOnce) {
    test::TestApp app;
    Shared& shared = Shared::Instance();
    EXPECT_EQ(&Shared::Instance(), &shared);
    EXPECT_EQ(shared.instances, 1);
}

}  // namespace
}  // namespace vr
