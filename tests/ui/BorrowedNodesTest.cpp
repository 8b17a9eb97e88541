/*
 * Checks that a component can borrow scene nodes under another node and return them to the parent,
 * sibling slot and local position they came from. The fixture puts a window with three children
 * beside a guide node. Each test lifts children into the guide, then gets them back by an explicit
 * put-back or by destroying the guide, whose OnDestroy returns what it still holds. With the
 * window destroyed first, a borrowed node has no home left and dies with the guide.
 */
#include "ui/BorrowedNodes.h"

#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

// A guide that puts back what it borrowed however it goes.
class LendingGuide : public Component {
    VR_COMPONENT(LendingGuide, Component)
public:
    BorrowedNodes borrowed;

protected:
    void OnDestroy() override { borrowed.PutBackAll(); }
};

struct BorrowedNodesTest : testing::Test {
    // Members initialise from top to bottom, so the world stays first and each parent comes before
    // its children.
    World world;
    Node& window = world.SceneRoot().AddChild("Window");
    Node& first = window.AddChild("First");
    Node& target = window.AddChild("Target");
    Node& last = window.AddChild("Last");
    Node& guideNode = world.SceneRoot().AddChild("Guide");
    LendingGuide& guide = static_cast<LendingGuide&>(guideNode.Attach(std::make_unique<LendingGuide>()));

    void SetUp() override {
        window.SetLocalPosition(glm::vec3(100.0f, 50.0f, 0.0f));
        guideNode.SetLocalPosition(glm::vec3(-300.0f, 0.0f, 0.0f));
        target.SetLocalPosition(glm::vec3(10.0f, 20.0f, 0.0f));
    }
};

TEST_F(BorrowedNodesTest, ALiftedNodeKeepsItsPlaceOnScreenAndGoesBackToItsOwnPlaceAmongItsSiblings) {
    guide.borrowed.Lift(target, guideNode);
    EXPECT_EQ(target.Parent(), &guideNode);
    // The window's 100,50 plus the target's 10,20 gives 110,70; under a guide at -300,0 that takes
    // a local position of 410,70.
    EXPECT_EQ(target.WorldPosition(), glm::vec3(110.0f, 70.0f, 0.0f));
    guide.borrowed.Lift(target, guideNode);  // a second lift changes nothing
    guide.borrowed.PutBack(target, glm::vec3(-15.6f, 0.0f, 0.0f));
    EXPECT_EQ(target.Parent(), &window);
    EXPECT_EQ(target.SiblingIndex(), 1);
    EXPECT_EQ(target.LocalPosition(), glm::vec3(-15.6f, 0.0f, 0.0f));
    EXPECT_FALSE(guide.borrowed.IsLifted(target));
}

TEST_F(BorrowedNodesTest, ClosingTheGuideReturnsEverythingStillLiftedAndItLivesOn) {
    guide.borrowed.Lift(target, guideNode);
    // Lifted in the opposite order to their places, so the sibling slots checked below can't come
    // from simply appending.
    guide.borrowed.Lift(first, guideNode);
    const Ref<Node> lent(target);
    world.Destroy(guideNode);
    world.Tick(1.0f / 60.0f);
    ASSERT_TRUE(lent);
    EXPECT_EQ(target.Parent(), &window);
    EXPECT_EQ(first.Parent(), &window);
    EXPECT_EQ(first.SiblingIndex(), 0);
    EXPECT_EQ(target.SiblingIndex(), 1);
    EXPECT_EQ(target.LocalPosition(), glm::vec3(10.0f, 20.0f, 0.0f));
    EXPECT_EQ(last.SiblingIndex(), 2);
}

TEST_F(BorrowedNodesTest, ANodeWhoseWindowWentFirstGoesWithTheGuide) {
    guide.borrowed.Lift(target, guideNode);
    const Ref<Node> lent(target);
    world.Destroy(window);
    world.Tick(1.0f / 60.0f);
    ASSERT_TRUE(lent);
    world.Destroy(guideNode);
    world.Tick(1.0f / 60.0f);
    EXPECT_FALSE(lent);
}

}  // namespace
}  // namespace vr
