// The parts of the renderer that need no GPU: texture handles, units and cameras, PNG files, headless counting.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"
#include "support/TempFolder.h"
#include "support/TestLog.h"

namespace vr {
namespace {

TEST(Textures, FreedHandlesFindNothingEvenWhenTheSlotIsReused) {
    // With no device behind it, the class still keeps handles, sizes and byte counts, which is
    // what these tests read.
    Textures textures(nullptr);
    TextureId first = textures.Create(Bitmap(8, 4), {.kind = TextureKind::Atlas});
    EXPECT_EQ(textures.Size(first), glm::ivec2(8, 4));
    EXPECT_EQ(textures.MemoryBytes(TextureKind::Atlas), 8 * 4 * 4);
    textures.Free(first);
    textures.Free(first);  // twice is harmless
    TextureId second = textures.Create(Bitmap(2, 2), {.kind = TextureKind::Text, .mipmaps = true});
    // The slot index is the same for both handles, so a lookup by index alone would take the stale
    // handle for the new texture; the checks below show that it finds nothing.
    EXPECT_EQ(second.index, first.index);
    EXPECT_FALSE(textures.Alive(first));
    EXPECT_EQ(textures.Size(first), glm::ivec2(0, 0));
    EXPECT_FALSE(textures.Replace(first, Bitmap(1, 1)));
    EXPECT_EQ(textures.MemoryBytes(TextureKind::Atlas), 0);
    // Four bytes a pixel, plus a third for the mipmaps, in integer arithmetic: 64 / 3 gives 21.
    EXPECT_EQ(textures.MemoryBytes(TextureKind::Text), 2 * 2 * 4 * 4 / 3);
    EXPECT_EQ(textures.LiveCount(), 1);
    EXPECT_TRUE(textures.Replace(second, Bitmap(4, 4)));
    // Replacing the picture keeps the texture's mipmaps, so the third is still added: 256 / 3
    // gives 85.
    EXPECT_EQ(textures.TotalMemoryBytes(), 4 * 4 * 4 * 4 / 3);
}

TEST(Textures, RejectsEmptyPicturesAndRegionsOutside) {
    // The expected messages are named before the calls that log them: the first comes from the
    // empty picture, the second from the region that overruns the page.
    test::ExpectLoggedErrors({"empty or malformed", "does not fit"});
    Textures textures(nullptr);
    EXPECT_TRUE(textures.Create(Bitmap()).IsNull());
    TextureId page = textures.Create(Bitmap(16, 16));
    // 8 + 8 ends exactly on the page's edge at 16 and is accepted; starting at 9 would end at 17.
    EXPECT_TRUE(textures.UpdateRegion(page, {8, 8}, Bitmap(8, 8)));
    EXPECT_FALSE(textures.UpdateRegion(page, {9, 8}, Bitmap(8, 8)));
}

TEST(Units, DesignHeightAndCameraHeights) {
    struct Case {
        glm::ivec2 screen;
        int designHeight;
        float worldHeight;
        float uiHalfHeight;
    };
    // The design is 1080 wide with 100 design pixels to a unit, so 720 by 1600 gives 1600 * 1080 /
    // 720 = 2400 high, or 24 units, and the UI camera's half height is 12.
    const Case cases[] = {
        {{1080, 1920}, 1920, 19.2f, 9.6f},
        {{720, 1600}, 2400, 24.0f, 12.0f},
        {{1536, 2048}, 1440, 17.28f, 7.2f},    // a tablet: the world camera keeps 17.28 units
        {{1001, 1999}, 2156, 21.56f, 10.78f},  // 1999 * 1080 / 1001 = 2156.7, rounded down
    };
    for (const Case& c : cases) {
        EXPECT_EQ(design::Height(c.screen), c.designHeight);
        EXPECT_FLOAT_EQ(design::WorldCameraHeight(c.screen), c.worldHeight);
        EXPECT_FLOAT_EQ(design::WorldCamera(c.screen).orthographicSize, c.worldHeight / 2);
        EXPECT_FLOAT_EQ(design::UiCamera(c.screen).orthographicSize, c.uiHalfHeight);
    }
    // The UI camera spans the design width, 10.8 units, whatever the screen.
    EXPECT_NEAR(design::UiCamera({1080, 1920}).ViewSize({1080, 1920}).x, 10.8f, 1e-4f);
}

TEST(Camera, ScreenAndWorldPointsRoundTrip) {
    Camera camera;
    camera.position = {2, -1};
    camera.orthographicSize = 5;
    // On the 800 by 1000 target this is 600 by 500 pixels in the lower right, an aspect of 1.2.
    // Half the view is then 6 units wide and 5 high, which puts its top-left at (2 - 6, -1 + 5) =
    // (-4, 4).
    camera.viewport = {{0.25f, 0.0f}, {1.0f, 0.5f}};
    const glm::ivec2 target{800, 1000};
    // The viewport's top-left corner on screen (y down) is the view's top-left in the world.
    const glm::vec2 topLeft = camera.ScreenToWorld({200, 500}, target);
    EXPECT_NEAR(topLeft.x, 2 - 5 * 1.2f, 1e-4f);
    EXPECT_NEAR(topLeft.y, 4, 1e-4f);
    // The last point, at y 7, lies above the view's top at 4, so the mapping must not clamp to the
    // viewport.
    for (glm::vec2 p : {glm::vec2{0, 0}, glm::vec2{3.5f, -2}, glm::vec2{-1, 7}}) {
        const glm::vec2 back = camera.ScreenToWorld(camera.WorldToScreen(p, target), target);
        EXPECT_NEAR(back.x, p.x, 1e-4f);
        EXPECT_NEAR(back.y, p.y, 1e-4f);
    }
}

TEST(Png, RoundTripsAndRejectsGarbage) {
    Bitmap b(3, 2);
    b.At(0, 0) = {255, 0, 0, 255};
    // A partly transparent pixel shows that colour and alpha are stored as given: premultiplying
    // on the way would change these values and fail the exact comparison below.
    b.At(2, 1) = {10, 20, 30, 40};
    const test::TempFolder dir;
    const std::string path = dir / "shot.png";
    ASSERT_TRUE(WritePngFile(b, path));
    // No partial file may remain beside the picture once the write has succeeded.
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    auto read = ReadPngFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 3);
    EXPECT_EQ(read->pixels, b.pixels);

    const uint8_t garbage[] = {1, 2, 3, 4, 5};
    std::string error;
    EXPECT_FALSE(DecodePng(garbage, &error));
    EXPECT_FALSE(error.empty());
}

TEST(HeadlessRenderer, BatchesAndCountsWithoutAGpu) {
    Renderer renderer(nullptr);
    TextureId a = renderer.GetTextures().Create(Bitmap(4, 4));
    TextureId b = renderer.GetTextures().Create(Bitmap(4, 4));
    renderer.BeginFrame({100, 100}, {0, 0, 0, 1});
    for (int i = 0; i < 5; ++i) renderer.Draw(SpriteDraw{.texture = a, .rect = {{0, 0}, {1, 1}}});
    renderer.Draw(SpriteDraw{.texture = b, .rect = {{0, 0}, {1, 1}}});
    renderer.GetTextures().Free(a);
    // The freed texture makes this draw count as skipped, and it adds neither a quad nor a call:
    // five sprites on one texture and one on the other leave 6 quads in 2 calls.
    renderer.Draw(SpriteDraw{.texture = a, .rect = {{0, 0}, {1, 1}}});
    renderer.EndFrame();
    EXPECT_EQ(renderer.LastFrame().drawCalls, 2);
    EXPECT_EQ(renderer.LastFrame().quads, 6);
    EXPECT_EQ(renderer.LastFrame().skippedDraws, 1);
    EXPECT_TRUE(renderer.Capture().Empty());
}

TEST(HeadlessRenderer, CountsThePixelsItsQuadsCoverThroughEachCamera) {
    Renderer renderer(nullptr);
    renderer.BeginFrame({200, 100}, {0, 0, 0, 1});
    renderer.DrawRect({{0, 0}, {40, 30}}, {1, 0, 0, 1});    // in pixels until a camera is set
    renderer.DrawRect({{10, 10}, {50, 40}}, {0, 1, 0, 1});  // overlaps count again: they are drawn again
    // This mask covers the whole target, 20,000 pixels, yet adds nothing to the sum expected
    // below.
    renderer.PushMask({.rect = {{0, 0}, {200, 100}}});
    renderer.PopMask();
    Camera camera;
    camera.orthographicSize = 5.0f;  // ten units across 100 pixels, centred on the origin
    camera.viewport = {{0.0f, 0.0f}, {0.5f, 1.0f}};
    renderer.SetCamera(camera);
    renderer.DrawRect({{0, 0}, {1, 2}}, {0, 0, 1, 1});
    renderer.DrawRect({{4, -6}, {6, -4}}, {0, 0, 1, 1});  // the view ends at 5 and -5: a quarter of it shows
    renderer.EndFrame();
    // The viewport is 100 pixels wide and high, so a unit is 10 pixels: the 1 by 2 rectangle
    // covers 10 * 20, and the last one keeps 1 by 1 unit, or 10 * 10. The total is 2700.
    EXPECT_DOUBLE_EQ(renderer.CoveredPixels(), 40 * 30 + 40 * 30 + 10 * 20 + 10 * 10);
}

}  // namespace
}  // namespace vr
