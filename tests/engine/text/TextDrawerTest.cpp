#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/text/TextDrawer.h"
#include "engine/text/TextEngine.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <set>

#include "engine/render/RenderFixture.h"

namespace vr::test {
namespace {

using TextPixels = RenderFixture;

// What a row of the frame shows, run by run: 'k' background, 'o' outline, 'f' fill, '?' a blend of them.
std::string Runs(const Bitmap& shot, int y) {
    std::string runs;
    for (int x = 0; x < shot.width; ++x) {
        Rgba8 p = shot.At(x, shot.height - 1 - y);  // rows counted from the bottom
        char c = p.r > 200 && p.b < 60 ? 'f' : p.b > 200 && p.r < 60 ? 'o' : p.r < 30 && p.b < 30 ? 'k' : '?';
        if (c != '?' && (runs.empty() || runs.back() != c)) runs.push_back(c);
    }
    return runs;
}

// A red "I" outlined in blue, 48 pixels high; `centre` stands it in the middle of the frame.
Label& RedOnBlueI(World& world) {
    Label& label = world.CreateNode("l").Add<Label>();
    label.SetText("I");
    label.fontSize = 48.0f;
    label.color = {1.0f, 0.0f, 0.0f, 1.0f};
    label.outlineWidth = 4.0f;
    label.outlineColor = {0.0f, 0.0f, 1.0f, 1.0f};
    return label;
}
const glm::mat4 centre = glm::translate(glm::mat4(1.0f), glm::vec3(32.0f, 32.0f, 0.0f));

TEST_F(TextPixels, LabelDrawsItsFillInsideItsOutlineInOneDraw) {
    World world;
    Label& label = RedOnBlueI(world);
    TextDrawer drawer(GetRenderer());
    Bitmap shot = Frame([&](Renderer&) { drawer.Draw(label, centre, 1.0f, {}, 1.0f); });
    EXPECT_EQ(Runs(shot, 32), "kofok");
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 1);
    EXPECT_EQ(GetRenderer().LastFrame().effectDraws, 0) << "text draws with the plain program";

    // The outline is as wide as asked: count its pixels left of the stem.
    int outline = 0;
    for (int x = 0; x < 32; ++x) {
        Rgba8 p = At(shot, x, 32);
        outline += p.b > 200 && p.r < 60;
    }
    EXPECT_NEAR(outline, 4, 1);

    // A new glyph lands on the same page and is uploaded before it is drawn.
    label.SetText("II");
    shot = Frame([&](Renderer&) { drawer.Draw(label, centre, 1.0f, {}, 1.0f); });
    EXPECT_EQ(Runs(shot, 32), "kofofok");
}

// A frame that is only counted sends no pixels, so a glyph that first shows in one is painted and uploaded for the
// first frame that draws it.
TEST_F(TextPixels, AGlyphFirstSeenInACountedFrameIsThereInTheNextDrawnOne) {
    World world;
    Label& label = RedOnBlueI(world);
    TextDrawer drawer(GetRenderer());
    EXPECT_EQ(Runs(Frame([&](Renderer&) { drawer.Draw(label, centre, 1.0f, {}, 1.0f); }), 32), "kofok");

    label.SetText("IL");
    Renderer& renderer = GetRenderer();
    renderer.SetDrawEveryFrame(false);
    renderer.BeginFrame(kSize, {0.0f, 0.0f, 0.0f, 1.0f});
    drawer.Draw(label, centre, 1.0f, {}, 1.0f);
    renderer.EndFrame();
    EXPECT_FALSE(renderer.CanDrawLastFrame());
    EXPECT_EQ(renderer.LastFrame().drawCalls, 1);
    renderer.SetDrawEveryFrame(true);

    EXPECT_EQ(Runs(Frame([&](Renderer&) { drawer.Draw(label, centre, 1.0f, {}, 1.0f); }), 32), "kofofok");
}

TEST(TextDrawer, RasterScalesComeInSteps) {
    EXPECT_EQ(TextDrawer::RasterScaleFor(1.0f), 1.0f);
    EXPECT_EQ(TextDrawer::RasterScaleFor(1.04f), 1.0f);
    EXPECT_EQ(TextDrawer::RasterScaleFor(2.0f), 2.0f);
    EXPECT_EQ(TextDrawer::RasterScaleFor(0.0f), 0.25f);
    EXPECT_EQ(TextDrawer::RasterScaleFor(100.0f), 4.0f);
    std::set<float> steps;
    for (float s = 0.5f; s <= 1.0f; s += 0.01f) steps.insert(TextDrawer::RasterScaleFor(s));
    EXPECT_EQ(steps.size(), 5u);
}

}  // namespace
}  // namespace vr::test
