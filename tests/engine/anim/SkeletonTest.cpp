/*
 * Checks how a figure built from nodes mixes clips, draws as one sorted item, swaps its parts'
 * pictures and takes a tint, fade or material as a whole, and how a trail gathers and drops
 * points. The mixing and trail tests draw nothing: they step the player or the world by fixed
 * times and read positions, point counts and bounds. The pixel tests share a fixture that places
 * flat squares before a fixed camera, draws the world and reads single pixels, drawing again after
 * a change to the skeleton.
 */
#include <gtest/gtest.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Tweens.h"
#include "engine/render/CameraView.h"
#include "engine/render/Image.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "support/TestLog.h"

namespace vr::test {
namespace {

// Both keys hold the same x, so the clip gives toX at whatever time it is sampled. An x between
// two clips' values can then come only from the mix, not from progress within a clip.
std::shared_ptr<Clip> MoveClip(const std::string& name, float toX) {
    auto clip = std::make_shared<Clip>();
    clip->name = name;
    clip->hash = ClipHash(name);
    clip->length = 1;
    ClipTrack track;
    std::string error;
    // EXPECT rather than ASSERT, as a fatal assertion can't be used in a function that returns a
    // value.
    EXPECT_TRUE(ParseClipTrack("position", fmt::format("0:{},0 1:{},0", toX, toX), track, error)) << error;
    clip->tracks.push_back(track);
    return clip;
}

TEST(SkeletonMix, APlayCrossFadesByThePairsMixAndAnExplicitFadeWins) {
    World world;
    Node& root = world.CreateNode("Figure");
    ClipPlayer& player = root.Add<ClipPlayer>();
    player.AddClip(MoveClip("Lockidle", 0));
    player.AddClip(MoveClip("active1", 10));
    player.AddClip(MoveClip("walk", 20));
    player.defaultMix = 0.5f;
    // A pair set to 0 counts as set and does not fall back to the default of 0.5.
    player.SetMix("Lockidle", "active1", 0);
    EXPECT_EQ(player.MixTime("Lockidle", "active1"), 0);
    EXPECT_EQ(player.MixTime("active1", "walk"), 0.5f);

    player.Play("Lockidle");
    player.Play("active1");  // a mix of 0: at once
    // Play poses the node by itself; no Advance has run yet.
    EXPECT_FLOAT_EQ(root.LocalPosition().x, 10);
    player.Play("walk");  // the default mix: from 10 towards 20 over half a second
    // Half of the 0.5 second mix has passed: 10 + (20 - 10) * 0.5 = 15.
    player.Advance(0.25f);
    EXPECT_NEAR(root.LocalPosition().x, 15, 0.01f);
    player.Advance(0.25f);
    EXPECT_NEAR(root.LocalPosition().x, 20, 0.01f);
    // This pair has no mix of its own, so without the explicit 0 the default half second would
    // apply and x would still be near 20.
    player.Play("active1", {.fade = 0});
    EXPECT_FLOAT_EQ(root.LocalPosition().x, 10);
    // After a stop nothing plays, so there is nothing to mix from.
    player.Stop(0);
    player.Play("walk");
    EXPECT_FLOAT_EQ(root.LocalPosition().x, 20);
}

class SkeletonPixels : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        CameraView& camera = world_.CreateNode("Camera").Add<CameraView>();
        camera.orthographicSize = 1.0f;  // one unit is 32 pixels; the origin is the centre
        scene_ = std::make_unique<SceneRenderer>(GetRenderer(), nullptr);
    }
    // Adds a square half a unit (16 pixels) wide, placed relative to its parent, and returns its
    // image for the caller to adjust. With no picture set it draws as a flat colour.
    Image& Part(const std::string& name, Node& parent, glm::vec2 at, Color color) {
        Node& node = world_.CreateNode(name, &parent);
        node.SetLocalPosition(at);
        Image& image = node.Add<Image>();
        image.size = {0.5f, 0.5f};
        image.color = color;
        return image;
    }
    Bitmap Draw() {
        scene_->Draw(world_, kSize);
        return GetRenderer().Capture();
    }
    World world_;
    std::unique_ptr<SceneRenderer> scene_;
};

TEST_F(SkeletonPixels, AFlippedSkeletonMirrorsAboutItsRootAndDrawsAsOneItem) {
    Node& root = world_.CreateNode("Figure");
    root.SetLocalPosition(glm::vec3(-0.25f, 0, 0));
    Skeleton& skeleton = root.Add<Skeleton>();
    skeleton.sortingOrder = 10;
    // The root's -0.25 and the part's -0.5 put the centre at x -0.75, which is pixel 32 - 24 = 8.
    Image& arm = Part("arm", root, {-0.5f, 0}, {1, 0, 0, 1});
    arm.sortingOrder = -50;  // inside a skeleton the tree decides, not the parts' orders
    // Same place as the arm but a lower order: sorted by their own orders, the red arm would cover
    // it.
    Part("hand", root, {-0.5f, 0}, {0, 1, 0, 1}).sortingOrder = -60;
    Node& other = world_.CreateNode("other");
    other.SetLocalPosition(glm::vec3(0.25f, 0, 0));
    other.Add<Image>().size = {0.25f, 0.25f};
    other.Get<Image>()->color = {0, 0, 1, 1};
    other.Get<Image>()->sortingOrder = 5;

    Bitmap plain = Draw();
    EXPECT_PIXEL(plain, 8, 32, kGreen) << "the hand, later in the tree, over the arm";
    EXPECT_PIXEL(plain, 48, 32, kBlack);

    skeleton.flipX = true;  // the parts now stand 0.5 right of the root, at x 0.25: over the blue square
    Bitmap flipped = Draw();
    EXPECT_PIXEL(flipped, 8, 32, kBlack);
    // Mirrored, the hand stands at -0.25 + 0.5 = 0.25, pixel 40, where the blue square spans 36 to
    // 44.
    EXPECT_PIXEL(flipped, 40, 32, kGreen) << "the skeleton's order 10 beats the square's 5";
}

TEST_F(SkeletonPixels, SlotsSwapAttachmentsAndTheSkeletonTintsEveryPart) {
    Node& root = world_.CreateNode("Cake");
    Skeleton& skeleton = root.Add<Skeleton>();
    Image& candle = Part("lazhu1", root, {0, 0}, {1, 1, 1, 1});
    candle.picture = "art/cake/CandleOff";
    // The slot is found by its node's name, even though it is added after the skeleton.
    SkeletonSlot& slot = candle.GetNode().Add<SkeletonSlot>();
    // Pairs of attachment name and picture, parted by spaces.
    slot.attachments = "wdr1:art/cake/CandleOff dr1:art/cake/CandleLit";
    EXPECT_TRUE(skeleton.HasSlot("lazhu1"));
    EXPECT_FALSE(skeleton.HasSlot("lazhu9"));
    EXPECT_TRUE(skeleton.SetAttachment("lazhu1", "dr1"));
    EXPECT_EQ(candle.picture, "art/cake/CandleLit");
    EXPECT_EQ(slot.attachment, "dr1");
    // An unknown attachment or slot returns false and leaves the picture as it was.
    EXPECT_FALSE(skeleton.SetAttachment("lazhu1", "gone"));
    EXPECT_FALSE(skeleton.SetAttachment("lazhu9", "dr1"));
    EXPECT_EQ(candle.picture, "art/cake/CandleLit");
    // An empty name is a valid choice that shows nothing: it disables the image, and the next
    // named attachment enables it again.
    EXPECT_TRUE(skeleton.SetAttachment("lazhu1", ""));
    EXPECT_FALSE(candle.Enabled());
    EXPECT_TRUE(skeleton.SetAttachment("lazhu1", "wdr1"));
    EXPECT_TRUE(candle.Enabled());

    candle.picture.clear();  // flat white, to see the tint
    skeleton.color = {1, 0, 0, 1};
    EXPECT_PIXEL(Draw(), 32, 32, kRed);
    auto grey = std::make_shared<Material>("grey", ShaderKind::Sprite);
    grey->Values().SetFloat("_Grey", 1);
    skeleton.SetMaterial(grey);
    const Rgba8 c = At(Draw(), 32, 32);
    EXPECT_NEAR(c.r, c.g, 2) << "every part draws with the skeleton's material";
    // Black would also have equal channels, so this makes sure something was drawn.
    EXPECT_GT(c.r, 50);
}

// A figure fades in or out as a whole, from a clip on its root or from a tween, and every part shows it.
TEST_F(SkeletonPixels, ClipsAndTweensFadeAndTintTheWholeFigure) {
    Tweens tweens{world_};
    Node& root = world_.CreateNode("Ghost");
    Skeleton& skeleton = root.Add<Skeleton>();
    Part("body", root, {0, 0}, {1, 1, 1, 1});
    Part("tail", root, {0.5f, 0}, {1, 1, 1, 1});

    auto clip = std::make_shared<Clip>();
    clip->name = "vanish";
    clip->hash = ClipHash(clip->name);
    clip->length = 1;
    ClipTrack alpha;
    ClipTrack colour;
    std::string error;
    ASSERT_TRUE(ParseClipTrack("alpha", "0:1 1:0", alpha, error)) << error;
    ASSERT_TRUE(ParseClipTrack("colour", "0:1,1,1,1 1:1,0,0,1", colour, error)) << error;
    clip->tracks = {colour, alpha};  // the alpha track has the last word on alpha
    ClipPlayer& player = root.Add<ClipPlayer>();
    player.AddClip(clip);
    player.Play("vanish");
    player.Advance(0.5f);
    // The colour track holds alpha at 1 throughout, so this half comes from the alpha track.
    EXPECT_NEAR(skeleton.color.a, 0.5f, 0.01f);
    EXPECT_NEAR(skeleton.color.g, 0.5f, 0.01f);
    const Bitmap half = Draw();
    for (int x : {32, 48}) {
        // Over black, red is 1 * 0.5 * 255, about 128, and green, already halved by the tint, is
        // 0.5 * 0.5 * 255, about 64.
        EXPECT_NEAR(At(half, x, 32).r, 128, 4) << x;
        EXPECT_NEAR(At(half, x, 32).g, 64, 4) << "the tint and the fade on every part, at " << x;
    }
    // The clip and the tweens below write the same colour, so the clip is stopped first.
    player.Stop(0);

    // Runs whole frames of 1/60 second; adding 0.5 rounds the count, so a product just under 15
    // still gives 15 frames.
    auto seconds = [&](float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) world_.Tick(1.0f / 60.0f);
    };
    skeleton.color = {1, 1, 1, 0};
    tweens.Fade(&skeleton, 1, 1.0f).SetEase(Ease::Linear);
    seconds(0.25f);
    // The tolerance is a little more than one frame's share of the fade, 1/60.
    EXPECT_NEAR(skeleton.color.a, 0.25f, 0.02f);
    // Runs past the end, 1.25 seconds in all for a fade of 1, to show that alpha stops at its
    // target.
    seconds(1.0f);
    EXPECT_FLOAT_EQ(skeleton.color.a, 1.0f);
    tweens.Colour(&skeleton, {0, 1, 0, 1}, 0.5f);
    seconds(0.5f);
    EXPECT_PIXEL(Draw(), 32, 32, kGreen);
}

TEST(Trail, FollowsItsNodeForItsTimeAndClearsAtOnce) {
    World world;
    Node& node = world.CreateNode("Comet");
    TrailRenderer& trail = node.Add<TrailRenderer>();
    trail.time = 0.5f;
    for (int i = 0; i < 10; ++i) {
        // Moved before the tick, so frame i leaves its point at i * 0.1.
        node.SetLocalPosition(glm::vec3(i * 0.1f, 0, 0));
        world.Tick(0.1f);
    }
    // Points older than half a second are gone: the last six frames' points remain.
    EXPECT_EQ(trail.PointCount(), 6u);
    // The bounds reach 0.05 beyond the newest point, at x 0.9.
    EXPECT_NEAR(trail.WorldBounds().max.x, 0.9f + 0.05f, 1e-4f);
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0u);
    world.Tick(0.1f);
    EXPECT_EQ(trail.PointCount(), 1u) << "it starts again from where the node stands";
    // A point kept from before the clear would pull this minimum further left, to about 0.35 for
    // the oldest of the six.
    EXPECT_NEAR(trail.WorldBounds().min.x, 0.9f - 0.05f, 1e-4f);
}

}  // namespace
}  // namespace vr::test
