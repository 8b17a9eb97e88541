#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vr::test
