/*
 * Checks the small components that move, show, order and recolour nodes, each on nodes built by
 * hand in a live TestApp. Time is driven by the test through Frames and Seconds, so the expected
 * values follow from a count of frames or a sum of delays. Several components read their fields
 * when they are enabled; for those the test switches the node or the component off, fills the
 * fields and switches it on again. Others take them on the first frame, so there the fields are
 * set before any frame runs.
 */
#include "app/tables/BoardTables.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "ui/tween/MotionBits.h"
#include "ui/tween/RenderOrder.h"
#include "ui/tween/SceneBits.h"
#include "ui/tween/SkeletonBits.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

struct SceneComponents : testing::Test {
    test::TestApp app;
    World& world = app.GetEngine().GetWorld();
    Node& Make(const char* name, Node* parent = nullptr) { return world.CreateNode(name, parent); }
};

// The frames add up as 5 + 11 + 1: the first phase ends at 5, the pop is still running at 16 and
// has ended at 17.
TEST_F(SceneComponents, JumpScaleAppearPopsInIn17FramesAndReplays) {
    Node& node = Make("pop");
    auto& pop = node.Add<JumpScaleAppear>();
    // The start scale is set as the component is added, with no frame in between, so the node is
    // not seen at full size first.
    EXPECT_EQ(node.LocalScale(), pop.scale0);
    app.Frames(5);
    EXPECT_NEAR(node.LocalPosition().y, 29, 1e-3f);  // the end of the first phase
    app.Frames(11);
    EXPECT_FALSE(pop.Ended());
    app.Frames(1);
    EXPECT_TRUE(pop.Ended());
    EXPECT_EQ(node.LocalScale(), glm::vec3(1));
    EXPECT_EQ(node.LocalPosition(), glm::vec3(0));
    // Switching the node off and on starts the pop over from pos0, so a reused node plays it
    // again.
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(node.LocalPosition(), pop.pos0);
    EXPECT_FALSE(pop.Ended());
}

TEST_F(SceneComponents, SpriteAnimFlipsOnePictureAFrameAndWrapsPastTheLast) {
    Node& book = Make("book");
    auto& anim = book.Add<SpriteAnim>();
    // Off while the list is filled, so that enabling it finds all four pictures and shows the
    // first.
    anim.SetEnabled(false);
    std::vector<SpriteRenderer*> pictures;
    for (int i = 0; i < 4; ++i) {
        pictures.push_back(&Make("page", &book).Add<SpriteRenderer>());
        anim.arr.emplace_back(pictures.back());
    }
    auto shown = [&pictures] {
        int count = 0, index = -1;
        for (int i = 0; i < 4; ++i)
            if (pictures[static_cast<size_t>(i)]->Enabled()) ++count, index = i;
        return count == 1 ? index : -1;  // exactly one picture shows
    };
    anim.SetEnabled(true);
    EXPECT_EQ(shown(), 0);
    // The checks after this compare the pictures with each other, so they do not depend on which
    // one these two frames reach.
    app.Frames(2);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        app.Frames(1);
        seen.push_back(shown());
    }
    EXPECT_EQ(seen[1], (seen[0] + 1) % 4);
    EXPECT_EQ(seen[4], seen[0]);  // four frames later, round again

    // The time is rounded down and wrapped by the four pictures: 2.5 gives 2, 4.0 gives 0, 9.9
    // gives 9 and so 1, and -1 comes round to 3 instead of a negative index.
    for (auto [time, picture] : std::vector<std::pair<float, int>>{{2.5f, 2}, {4.0f, 0}, {9.9f, 1}, {-1.0f, 3}}) {
        anim.SetTime(time / 1);
        EXPECT_EQ(shown(), picture) << time;
        EXPECT_EQ(anim.Shown(), picture) << time;
    }
}

TEST_F(SceneComponents, UIMoveNudgesAndPointsItsArrowBack) {
    // The angle is the direction of the move turned by 180 degrees: up is 90 and gives 270,
    // written as -90, while left is 180 and gives 0.
    EXPECT_EQ(UIMove::ArrowAngle({0, 30, 0}), -90);
    EXPECT_EQ(UIMove::ArrowAngle({0, -30, 0}), 90);
    EXPECT_EQ(UIMove::ArrowAngle({-20, 0, 0}), 0);
    EXPECT_EQ(UIMove::ArrowAngle({20, 0, 0}), 180);

    Node& hand = Make("hand");
    Node& arrow = Make("arrow", &hand);
    auto& image = arrow.Add<SpriteRenderer>();
    auto& move = hand.Add<UIMove>();
    move.direct = &arrow;
    move.directImage = &image;
    // The move out takes 0.5 s. Over that time the arrow grows from 0 to full size and fades out,
    // and the next 0.5 s bring the hand back.
    move.SetMove({0, 30, 0}, 0.5f, 1);
    EXPECT_EQ(arrow.LocalScale(), glm::vec3(0));
    EXPECT_NEAR(arrow.WorldRotationZ(), -90, 1e-3f);
    app.Seconds(0.5);
    EXPECT_NEAR(hand.LocalPosition().y, 30, 1e-3f);
    EXPECT_NEAR(arrow.LocalScale().x, 1, 1e-3f);
    EXPECT_LT(image.color.a, 0.1f);
    app.Seconds(0.5);
    // The wide tolerance allows for the frame on which the loop turns round.
    EXPECT_NEAR(hand.LocalPosition().y, 0, 0.5f);  // and back
    move.SetEnabled(false);
    glm::vec3 scale = arrow.LocalScale();
    app.Seconds(0.2);
    EXPECT_EQ(arrow.LocalScale(), scale);  // the arrow's loops stopped
}

TEST_F(SceneComponents, RenderOrderFollowsHeightOnScreen) {
    // The order is the height times -1000 plus the offset: -2.5 gives 2500 + 5 = 2505, and 1.2
    // gives -1200 + 5 = -1195. What stands lower on the screen is drawn in front.
    for (auto [y, order] : std::vector<std::pair<float, int>>{{-2.5f, 2505}, {1.2f, -1195}, {0, 5}}) {
        Node& root = Make("root");
        root.SetLocalPosition({3, y, 0});
        // The height is set on the root two levels up, so the order must come from the world
        // position and not from the piece's local one, which is 0.
        Node& piece = Make("piece", &Make("mid", &root));
        auto& sprite = piece.Add<SpriteRenderer>();
        piece.Add<UpdateOrderStatic>().offset = 5;
        app.Frames(1);
        EXPECT_EQ(sprite.sortingOrder, order) << y;
    }
}

TEST_F(SceneComponents, ParticleShadowsShareSeedsOrSayTheyAreShort) {
    test::ExpectLoggedErrors({"阴影数量少了！"});
    auto setUp = [this](int effects, int shadows) -> AddParticleShadow& {
        Node& node = Make("fx");
        auto& pair = node.Add<AddParticleShadow>();
        // Enabling does the pairing, so both lists and children must be in place first. The
        // children start hidden, so one found active was switched on by the component.
        pair.SetEnabled(false);
        for (int i = 0; i < effects; ++i) pair.pArr.emplace_back(&Make("p", &node).Add<ParticleEmitter>());
        for (int i = 0; i < shadows; ++i) pair.pShadowArr.emplace_back(&Make("s", &node).Add<ParticleEmitter>());
        pair.child0 = &Make("c0", &node);
        pair.child1 = &Make("c1", &node);
        pair.child0->SetActive(false);
        pair.child1->SetActive(false);
        pair.SetEnabled(true);
        return pair;
    };
    // Three effects with two shadows are refused as a whole: the error is logged and neither child
    // is shown.
    auto& shortOne = setUp(3, 2);
    EXPECT_FALSE(shortOne.child0->ActiveSelf());
    EXPECT_FALSE(shortOne.child1->ActiveSelf());

    auto& pair = setUp(2, 2);
    EXPECT_TRUE(pair.child0->ActiveSelf());
    // Time for both emitters to give off particles. Equal counts and an equal first velocity then
    // show that effect and shadow run from the same seed.
    app.Frames(30);
    for (size_t i = 0; i < 2; ++i) {
        ParticleEmitter& effect = *pair.pArr[i];
        ParticleEmitter& shadow = *pair.pShadowArr[i];
        ASSERT_EQ(effect.Particles().size(), shadow.Particles().size());
        ASSERT_FALSE(effect.Particles().empty());
        EXPECT_EQ(effect.Particles().front().velocity, shadow.Particles().front().velocity);
    }
    pair.SetEnabled(false);
    EXPECT_FALSE(pair.child1->ActiveSelf());
}

TEST_F(SceneComponents, TimedShowsHidesAndFades) {
    Node& flash = Make("flash");
    // With a time of 0 the node goes on the first frame, and it is only hidden, as isDestory is
    // not set.
    flash.Add<AutoDisappearObject>().disappearTime = 0;
    Node& doomed = Make("doomed");
    auto& gone = doomed.Add<AutoDisappearObject>();
    gone.isDestory = true;
    gone.disappearTime = 0.5f;
    // A Ref turns empty when its node is destroyed, so it can be asked afterwards, where the plain
    // reference could not.
    Ref<Node> doomedRef(doomed);
    app.Frames(1);
    EXPECT_FALSE(flash.ActiveSelf());
    EXPECT_TRUE(doomedRef);
    app.Seconds(0.5);
    EXPECT_FALSE(doomedRef);

    Node& holder = Make("holder");
    Node& later = Make("later", &holder);
    // The holder is off while root and delay are set, because the wait starts when it is enabled.
    // From then on the node is hidden at 0 and 0.4 s and shown at 0.6 s, around the delay of 0.5.
    holder.SetActive(false);
    auto& show = holder.Add<DelayShow>();
    show.root = &later;
    show.delay = 0.5f;
    holder.SetActive(true);
    EXPECT_FALSE(later.ActiveSelf());
    app.Seconds(0.4);
    EXPECT_FALSE(later.ActiveSelf());
    app.Seconds(0.2);
    EXPECT_TRUE(later.ActiveSelf());

    Node& panel = Make("panel");
    auto& group = panel.Add<CanvasGroup>();
    panel.Add<CanvasGroupFadeEnter>();
    // The fade sets the alpha to 0 as it is added, so the panel does not flash up before the first
    // frame.
    EXPECT_EQ(group.alpha, 0);
    app.Seconds(0.25);
    EXPECT_GT(group.alpha, 0.2f);
    EXPECT_LT(group.alpha, 1);
    app.Seconds(0.5);
    EXPECT_EQ(group.alpha, 1);

    Node& temp = Make("temp");
    Ref<Node> tempRef(temp);
    temp.SetActive(false);  // as a template sets it up: the delay is there before it wakes
    temp.Add<DelayDestory>().delay = 0.2f;
    temp.SetActive(true);
    app.Seconds(0.3);
    EXPECT_FALSE(tempRef);
}

TEST_F(SceneComponents, SpinnersAndFollowers) {
    Node& spinner = Make("spinner");
    spinner.Add<Rotate>();
    app.Frames(3);
    // Three frames turn it by -15 degrees, which is -5 a frame.
    EXPECT_NEAR(spinner.WorldRotationZ(), -15, 1e-3f);

    Node& leader = Make("leader");
    leader.SetLocalPosition({2, 3, 0});
    Node& follower = Make("follower");
    auto& follow = follower.Add<LocalFollow>();
    // The follower stands at the leader's place plus the offset: (2, 3, 0) + (1, 0, 0) = (3, 3,
    // 0).
    follow.SetData(&leader, {1, 0, 0});
    app.Frames(1);
    EXPECT_EQ(follower.WorldPosition(), glm::vec3(3, 3, 0));
    leader.SetActive(false);
    app.Frames(1);
    EXPECT_FALSE(follow.followParent);  // a hidden leader is let go
    leader.SetActive(true);
    // The leader is shown again and moved far off. The follower stays at (3, 3, 0), so once let go
    // it is not picked up again without a new SetData.
    leader.SetLocalPosition({9, 9, 0});
    app.Frames(1);
    EXPECT_EQ(follower.WorldPosition(), glm::vec3(3, 3, 0));
}

TEST_F(SceneComponents, PressFeedbackOnlyOnInteractableButtons) {
    for (bool interactable : {true, false}) {
        Node& node = Make("btn");
        // A scale other than 1 shows that the press works from the button's own size: 2.0 * 0.98 =
        // 1.96, and back to 2.0 on release.
        node.SetLocalScale(2.0f);
        auto& button = node.Add<Button>();
        button.interactable = interactable;
        auto& press = node.Add<BtnScaleAnim>();
        press.button = &button;
        PointerEventData event;
        press.OnPointerDown(event);
        EXPECT_FLOAT_EQ(node.LocalScale().x, interactable ? 1.96f : 2.0f);
        press.OnPointerUp(event);
        EXPECT_FLOAT_EQ(node.LocalScale().x, 2.0f);
    }
}

TEST_F(SceneComponents, ImageLoopScrollsEveryRawImageBelowIt) {
    Node& strip = Make("strip");
    auto& own = strip.Add<RawImage>();
    auto& child = Make("child", &strip).Add<RawImage>();
    // Starts half a height further on than the strip's own image, so the test can tell a shift
    // from a plain overwrite: 0.5 + 0.25 = 0.75.
    child.uvRect = {0, 0.5f, 1, 1};
    strip.Add<ImageLoop>().speed = 0.5f;
    app.Frames(30);  // half a height a second
    EXPECT_NEAR(own.uvRect.y, 0.25f, 1e-4f);
    EXPECT_NEAR(own.uvRect.w, 1.25f, 1e-4f);
    EXPECT_NEAR(child.uvRect.y, 0.75f, 1e-4f);  // once each, from where its template put it
    // 130 frames at 60 a second and half a height a second come to 1.0833, and the whole turn is
    // dropped.
    app.Frames(100);
    EXPECT_NEAR(own.uvRect.y, 0.0833f, 1e-3f);  // past a whole turn: the same picture, small numbers
}

// A skeleton's player with the named clips, each 0.25 s.
ClipPlayer& Skeleton(Node& node, std::initializer_list<const char*> clips) {
    auto& player = node.Add<ClipPlayer>();
    for (const char* name : clips) {
        auto clip = std::make_shared<Clip>();
        clip->name = name;
        // The clip is built by hand, so its hash has to be filled in from the same name.
        clip->hash = ClipHash(name);
        clip->length = 0.25f;
        player.AddClip(clip);
    }
    return player;
}

TEST_F(SceneComponents, SkeletonActionsReturnToTheirIdle) {
    Node& fish = Make("fish");
    // The node sleeps until its clips are added, so that waking finds an idle to play.
    fish.SetActive(false);
    auto& player = Skeleton(fish, {"idle", "active1", "Lockactive"});
    auto& anim = fish.Add<FishAnimation>();
    fish.SetActive(true);
    EXPECT_EQ(player.Current(), "idle");
    anim.Play("active1");
    anim.Play("missing");  // one action at a time
    EXPECT_EQ(player.Current(), "active1");
    // Twice the clip's 0.25 s, so the action has surely ended and the idle is back.
    app.Seconds(0.5);
    EXPECT_FALSE(anim.isPlaying);
    EXPECT_EQ(player.Current(), "idle");
    anim.Play("missing");  // the stand-in action
    EXPECT_EQ(player.Current(), "Lockactive");
    app.Seconds(0.5);
    EXPECT_EQ(player.Current(), "idle");

    Node& twin = Make("twin");
    twin.SetActive(false);
    auto& twinPlayer = Skeleton(twin, {"Lockidle01", "Lockidle02", "active01", "active02"});
    // This one ignores the name it is given and goes through its numbered pairs in turn.
    auto& two = twin.Add<FishAnimation2>();
    twin.SetActive(true);
    std::vector<std::string> seen{std::string(twinPlayer.Current())};
    for (int i = 0; i < 2; ++i) {
        two.Play("ignored");
        // Refused while the first action runs. If it counted, the turn would move on too early and
        // the list below would not alternate as it does.
        two.Play("ignored");
        seen.emplace_back(twinPlayer.Current());
        app.Seconds(0.5);
        seen.emplace_back(twinPlayer.Current());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Lockidle01", "active01", "Lockidle02", "active02", "Lockidle01"}));
}

TEST_F(SceneComponents, SkeletonMixesBetweenIdleAndActionAreCuts) {
    Node& fish = Make("fish");
    fish.SetActive(false);
    auto& player = Skeleton(fish, {"Lockidle", "active1"});
    // A blend other than 0 is needed to tell a cut that was set from a pair that was left alone.
    player.defaultMix = 0.3f;
    auto& anim = fish.Add<FishAnimation>();
    fish.SetActive(true);
    anim.SetAnimationMix();
    // The cut is set in both directions, between the idle this skeleton has and its action. "idle"
    // is not among its clips, so that pair keeps 0.3.
    EXPECT_EQ(player.MixTime("Lockidle", "active1"), 0);
    EXPECT_EQ(player.MixTime("active1", "Lockidle"), 0);
    EXPECT_EQ(player.MixTime("idle", "active1"), 0.3f);  // other pairs keep the skeleton's blend
}

TEST_F(SceneComponents, FlyTargetsByItem) {
    // Gives the item table a row for 21, so that 21 stands for a known item with no target of its
    // own.
    ItemExcel::Instance().Read(std::string_view("21^2^n^d^Icon_SpecialRow^0^0^0^0^0^0"));
    Node& screen = Make("screen");
    auto& targets = screen.Add<UIFlyPos>();
    Node& stars = Make("stars", &screen);
    Node& coins = Make("coins", &screen);
    Node& fish = Make("fish", &screen);
    Node& home = Make("home", &screen);
    targets.diamond = &stars;
    targets.goldCoin = &coins;
    targets.fish = &fish;
    targets.home = &home;
    EXPECT_EQ(targets.GetTargetByItem(1), &stars);
    EXPECT_EQ(targets.GetTargetByItem(2), &coins);
    EXPECT_EQ(targets.GetTargetByItem(3), &fish);
    EXPECT_EQ(targets.GetTargetByItem(21), &home);
    // An id without a row is logged, yet it still gets the home target, so the caller has
    // somewhere to fly to.
    test::ExpectLoggedErrors({"Unknown itemId:999"});
    EXPECT_EQ(targets.GetTargetByItem(999), &home);
}

}  // namespace
}  // namespace vr
