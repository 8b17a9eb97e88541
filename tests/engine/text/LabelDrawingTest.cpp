#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "engine/render/CameraView.h"
#include "engine/render/Image.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"

namespace vr::test {
namespace {

using LabelScene = RenderFixture;

int RedPixels(const Bitmap& shot) {
    int n = 0;
    for (const Rgba8& p : shot.pixels) n += p.r > 200 && p.g < 60 && p.b < 60;
    return n;
}

TEST_F(LabelScene, LabelsOnACanvasAndInTheWorldAreDrawnInSortingOrder) {
    World world;
    CameraView& camera = world.CreateNode("Camera").Add<CameraView>();
    camera.orthographicSize = 0.32f;  // one pixel is a design pixel at 100 to the unit
    Node& canvas = world.CreateNode("Canvas");
    canvas.SetLocalScale(0.01f);
    canvas.Add<SortingGroup>().mode = SortingMode::ByHierarchy;
    Label& label = world.CreateNode("Title", &canvas).Add<Label>();
    label.SetText("I");
    label.fontSize = 40.0f;
    label.color = {1, 0, 0, 1};
    SceneRenderer scene(GetRenderer(), nullptr);
    scene.Draw(world, kSize);
    const int onCanvas = RedPixels(GetRenderer().Capture());
    EXPECT_GT(onCanvas, 20);

    // The same label on a world node at scale 1 is the same size: its design pixels become hundredths of a unit.
    label.GetNode().SetParent(nullptr, false);
    scene.Draw(world, kSize);
    EXPECT_NEAR(RedPixels(GetRenderer().Capture()), onCanvas, onCanvas / 5);

    // A sprite sorted above covers it.
    Image& cover = world.CreateNode("Cover").Add<Image>();
    cover.size = {0.64f, 0.64f};
    cover.color = {0, 0, 1, 1};
    cover.sortingOrder = 1;
    scene.Draw(world, kSize);
    EXPECT_EQ(RedPixels(GetRenderer().Capture()), 0);

    // Raised above the sprite, the label shows again.
    label.sortingOrder = 2;
    scene.Draw(world, kSize);
    EXPECT_NEAR(RedPixels(GetRenderer().Capture()), onCanvas, onCanvas / 5);
}

// A frame that is only counted leaves the glyphs' corners out, and must still batch and count as a frame built whole.
TEST_F(LabelScene, AFrameOnlyCountedCountsItsTextAsOneBuiltWhole) {
    World world;
    world.CreateNode("Camera").Add<CameraView>().orthographicSize = 0.32f;
    for (const char* text : {"Velvet row", "3 x 12"}) {
        Label& label = world.CreateNode(text).Add<Label>();
        label.SetText(text);
        label.fontSize = 30.0f;
        label.outlineWidth = 2.0f;
    }
    Image& between = world.CreateNode("Between").Add<Image>();
    between.size = {0.2f, 0.2f};
    between.sortingOrder = 1;
    Label& over = world.CreateNode("Over").Add<Label>();
    over.SetText("Over");
    over.sortingOrder = 2;
    // Clear of the label drawn before it, this joins the call of the picture under the labels.
    Node& apart = world.CreateNode("Apart");
    apart.SetLocalPosition(glm::vec2(0.27f, 0.27f));
    Image& corner = apart.Add<Image>();
    corner.size = {0.05f, 0.05f};
    corner.sortingOrder = 3;
    SceneRenderer scene(GetRenderer(), nullptr);
    Renderer& renderer = GetRenderer();
    renderer.SetDrawEveryFrame(false);
    scene.Draw(world, kSize);
    const FrameStats counted = renderer.LastFrame();
    EXPECT_FALSE(renderer.CanDrawLastFrame());
    renderer.KeepNextFrame();
    scene.Draw(world, kSize);
    const FrameStats built = renderer.LastFrame();
    EXPECT_TRUE(renderer.CanDrawLastFrame());
    EXPECT_GT(built.quads, 10);
    EXPECT_GE(built.drawCalls, 3);
    EXPECT_EQ(counted.drawCalls, built.drawCalls);
    EXPECT_EQ(counted.effectDraws, built.effectDraws);
    EXPECT_EQ(counted.quads, built.quads);
    EXPECT_EQ(counted.triangles, built.triangles);
    EXPECT_EQ(counted.vertices, built.vertices);
    EXPECT_EQ(counted.skippedDraws, built.skippedDraws);
    renderer.SetDrawEveryFrame(true);
}

TEST_F(LabelScene, AFadeReachesFillAndOutlineWithoutARebuild) {
    World world;
    Tweens tweens(world);
    world.CreateNode("Camera").Add<CameraView>().orthographicSize = 0.32f;
    Label& label = world.CreateNode("Title").Add<Label>();
    label.SetText("I");
    label.fontSize = 40.0f;
    label.color = {1, 0, 0, 1};
    label.outlineWidth = 3.0f;
    label.outlineColor = {0, 0, 1, 1};
    int rebuilds = 0;
    label.SetQuadEditor(OwnedCallback<std::vector<GlyphQuad>&>(label, [&](std::vector<GlyphQuad>&) { ++rebuilds; }));
    SceneRenderer scene(GetRenderer(), nullptr);
    auto brightest = [&](auto channel) {
        scene.Draw(world, kSize);
        int best = 0;
        for (const Rgba8& p : GetRenderer().Capture().pixels) best = std::max(best, static_cast<int>(channel(p)));
        return best;
    };
    auto red = [](const Rgba8& p) { return p.r; };
    auto blue = [](const Rgba8& p) { return p.b; };
    const int fullRed = brightest(red), fullBlue = brightest(blue);
    EXPECT_GT(fullRed, 240);
    EXPECT_GT(fullBlue, 120);  // a thin outline at this small a screen
    tweens.Fade(&label, 0.0f, 1.0f);
    world.Tick(0.25f);
    world.Tick(0.25f);
    EXPECT_NEAR(label.alpha, 0.25f, 0.02f);  // out-quad, halfway
    EXPECT_NEAR(brightest(red), fullRed / 4, 12);
    EXPECT_NEAR(brightest(blue), fullBlue / 4, 12);
    world.Tick(0.25f);
    world.Tick(0.3f);
    EXPECT_EQ(brightest(red), 0);
    EXPECT_EQ(brightest(blue), 0);
    EXPECT_EQ(rebuilds, 1);
}

}  // namespace
}  // namespace vr::test
