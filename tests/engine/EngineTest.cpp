#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/render/CameraView.h"
#include "engine/render/Image.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "support/TempFolder.h"

namespace vr::test {
namespace {

constexpr glm::ivec2 kSize{64, 64};

Rgba8 Centre(const Bitmap& shot) { return shot.At(shot.width / 2, shot.height / 2); }

// A headless engine with a camera and one square filling the middle of its small screen, a red picture, a blue one
// and a blue dot.
class HeadlessEngine : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder_ / "assets/art");
        std::ofstream(folder_ / "assets/art/Red.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" )"
                                                         R"(width="40" height="40"><rect width="40" )"
                                                         R"(height="40" fill="#ff0000"/></svg>)";
        std::ofstream(folder_ / "assets/art/Wall.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" )"
               R"(height="40"><rect width="40" height="40" fill="#00f"/></svg>)";
        std::ofstream(folder_ / "assets/art/Dot.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" )"
               R"(height="40"><circle cx="20" cy="20" r="20" fill="#00f"/></svg>)";
        EngineOptions options;
        options.assetRoots = {folder_ / "assets"};
        options.cacheFolder = folder_ / "cache";
        options.dataFolder = folder_.path();
        options.headless = true;
        options.sound = false;
        options.size = kSize;
        std::string error;
        engine_ = Engine::Create(options, error);
        ASSERT_TRUE(engine_) << error;
        World& world = engine_->GetWorld();
        world.CreateNode("Camera").Add<CameraView>().orthographicSize = 1.0f;
        square_ = &world.CreateNode("Square").Add<Image>();
        square_->size = {1.0f, 1.0f};
        square_->color = {1, 0, 0, 1};
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine_->Frame(1.0f / 60.0f);
    }

    TempFolder folder_;
    std::unique_ptr<Engine> engine_;
    Image* square_ = nullptr;
};

TEST_F(HeadlessEngine, FramesAreCountedButDrawnOnlyWhenTheScreenIsCaptured) {
    Renderer& renderer = engine_->GetRenderer();
    Frames(30);
    EXPECT_EQ(renderer.FramesDrawn(), 0);
    EXPECT_EQ(renderer.LastFrame().drawCalls, 1);

    Bitmap shot = engine_->CaptureScreen();
    ASSERT_EQ(shot.width, kSize.x);
    EXPECT_EQ(Centre(shot), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(shot.At(2, 2), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(renderer.FramesDrawn(), 1);

    Frames(10);
    EXPECT_EQ(renderer.FramesDrawn(), 1);
}

TEST_F(HeadlessEngine, ACaptureOfAFrameThatCanNoLongerBeDrawnDrawsTheWorldAsItStands) {
    Renderer& renderer = engine_->GetRenderer();
    Frames(2);
    square_->color = {0, 1, 0, 1};
    // A texture freed between frames: the kept frame may have drawn from it.
    Bitmap one(1, 1);
    renderer.GetTextures().Free(renderer.GetTextures().Create(one));
    Bitmap shot = engine_->CaptureScreen();
    ASSERT_FALSE(shot.Empty());
    EXPECT_EQ(Centre(shot), (Rgba8{0, 255, 0, 255}));
}

TEST_F(HeadlessEngine, AScreenCaptureAskedForInAFrameDrawsThatFrame) {
    const std::string file = folder_ / "capture.png";
    bool written = false;
    engine_->CaptureScreenAtEndOfFrame(file, [&](bool ok) { written = ok; });
    Frames(1);
    EXPECT_TRUE(written);
    EXPECT_EQ(engine_->GetRenderer().FramesDrawn(), 1);
    std::optional<Bitmap> shot = ReadPngFile(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(Centre(*shot), (Rgba8{255, 0, 0, 255}));
}

// A release lets go of the atlas pages; their textures go with them in the next frame, drawn or not. A screen that
// nobody looks at kept the old pages' textures on the device until a frame was drawn, beside the new pages that the
// pictures still shown were read back onto.
TEST_F(HeadlessEngine, ReleasedPicturePagesLeaveTheDeviceInTheNextFrameThoughNoneIsDrawn) {
    square_->picture = "art/Red";
    Renderer& renderer = engine_->GetRenderer();
    const Textures& textures = renderer.GetTextures();
    Frames(1);
    ASSERT_EQ(Centre(engine_->CaptureScreen()), (Rgba8{255, 0, 0, 255}));
    renderer.SetSkipsUnwantedFrames(true);
    const int64_t pageBytes = textures.MemoryBytes(TextureKind::Atlas);
    ASSERT_GT(pageBytes, 0);

    engine_->Pictures().Release();
    Frames(1);
    EXPECT_EQ(textures.MemoryBytes(TextureKind::Atlas), 0);
    EXPECT_EQ(renderer.FramesDrawn(), 1);
    EXPECT_EQ(Centre(engine_->CaptureScreen()), (Rgba8{255, 0, 0, 255})) << "the picture comes back on a fresh page";
    EXPECT_EQ(textures.MemoryBytes(TextureKind::Atlas), pageBytes);
}

// A picture held through a release keeps its page's texture on the device: drawn after it, it sends nothing, and
// only the pages let go leave the device.
TEST_F(HeadlessEngine, AHeldPictureKeepsItsTextureThroughARelease) {
    square_->picture = "art/Red";
    auto& dot = engine_->GetWorld().CreateNode("Dot").Add<Image>();
    dot.picture = "art/Dot";
    dot.size = {0.2f, 0.2f};
    dot.sortingOrder = 1;
    PictureLibrary& pictures = engine_->Pictures();
    pictures.HoldThroughRelease("art/Red");
    Renderer& renderer = engine_->GetRenderer();
    const Textures& textures = renderer.GetTextures();
    Frames(1);
    ASSERT_EQ(Centre(engine_->CaptureScreen()), (Rgba8{0, 0, 255, 255}));
    const Picture* red = pictures.Find("art/Red");
    ASSERT_TRUE(red);
    const glm::ivec2 redPage = pictures.Pages()[static_cast<size_t>(red->page)].size;
    ASSERT_GT(textures.MemoryBytes(TextureKind::Atlas), int64_t{redPage.x} * redPage.y * 4) << "and the dot's page";
    renderer.SetSkipsUnwantedFrames(true);

    pictures.Release();
    dot.GetNode().SetActive(false);
    Frames(1);
    EXPECT_EQ(textures.MemoryBytes(TextureKind::Atlas), int64_t{redPage.x} * redPage.y * 4) << "the dot's page went";
    const uint64_t revision = textures.Revision();
    EXPECT_EQ(Centre(engine_->CaptureScreen()), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(textures.Revision(), revision) << "the held picture's page was on the device still";
    EXPECT_TRUE(red->Ready());
}

// A plain, wholly opaque picture or colour over the whole screen hides what was drawn before it: that is not drawn,
// and the pages of its pictures leave the device in the frame that hides them, before that frame sends its own. As
// the cover starts to go, the next frame reads them back from the picture cache and draws them, so that no frame
// shows a picture missing.
TEST_F(HeadlessEngine, WhatAnOpaqueCoverHidesIsNotDrawnAndItsPagesComeBackAsTheCoverGoes) {
    square_->picture = "art/Red";
    Renderer& renderer = engine_->GetRenderer();
    const Textures& textures = renderer.GetTextures();
    Frames(1);
    const int64_t pageBytes = textures.MemoryBytes(TextureKind::Atlas);
    ASSERT_GT(pageBytes, 0);

    auto& cover = engine_->GetWorld().CreateNode("Cover").Add<Image>();
    cover.size = {3.0f, 3.0f};
    cover.color = {0, 0, 1, 1};
    cover.sortingOrder = 1;
    EXPECT_EQ(Centre(engine_->CaptureScreen()), (Rgba8{0, 0, 255, 255})) << "a capture of the first hiding frame";
    EXPECT_EQ(textures.MemoryBytes(TextureKind::Atlas), 0)
        << "the hidden page left before the hiding frame sent its own, not beside them";
    Frames(1);
    EXPECT_EQ(renderer.LastFrame().quads, 1) << "only the cover is drawn";
    EXPECT_EQ(textures.MemoryBytes(TextureKind::Atlas), 0) << "the hidden picture's page left the device";
    EXPECT_EQ(Centre(engine_->CaptureScreen()), (Rgba8{0, 0, 255, 255}));

    cover.color = {0, 0, 1, 0.5f};
    Frames(1);
    const Bitmap shot = engine_->CaptureScreen();
    EXPECT_EQ(renderer.LastFrame().quads, 2);
    EXPECT_EQ(textures.MemoryBytes(TextureKind::Atlas), pageBytes);
    EXPECT_GT(Centre(shot).r, 100) << "the picture under the going cover is drawn";
    EXPECT_GT(Centre(shot).b, 100);
}

// An opaque picture that covers the screen hides what lies below from the first frame that shows it, found as that
// frame arranges its draws: the backdrop coming in over another sends its page only once the other's is gone.
TEST_F(HeadlessEngine, AnOpaquePictureHidesWhatLiesBelowFromTheFirstFrameThatShowsIt) {
    square_->picture = "art/Red";
    Frames(1);
    Renderer& renderer = engine_->GetRenderer();
    auto& cover = engine_->GetWorld().CreateNode("Cover").Add<Image>();
    cover.picture = "art/Wall";
    cover.size = {3.0f, 3.0f};
    cover.sortingOrder = 1;
    EXPECT_EQ(Centre(engine_->CaptureScreen()), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(renderer.LastFrame().quads, 1) << "the cover's first frame draws it alone";
}

// Only what leaves no pixel of the screen as it was hides it: a picture with clear pixels, a cover short of an edge
// of the screen, a faded one or one that adds its colour hides nothing. A wholly opaque picture drawn plainly is drawn
// without blending, whether it covers the screen or not.
TEST_F(HeadlessEngine, OnlyAPlainOpaqueCoverOfTheWholeScreenHidesWhatLiesBelow) {
    Renderer& renderer = engine_->GetRenderer();
    auto& cover = engine_->GetWorld().CreateNode("Cover").Add<Image>();
    cover.sortingOrder = 1;
    struct Case {
        const char* what;
        const char* picture;
        glm::vec2 size;
        float alpha;
        BlendMode blend;
        int quads;
        bool blends;
    };
    const Case cases[] = {
        {"an opaque picture", "art/Wall", {3, 3}, 1, BlendMode::Normal, 1, false},
        {"a picture with clear pixels", "art/Dot", {3, 3}, 1, BlendMode::Normal, 2, true},
        {"short of an edge", "art/Wall", {3, 1.9f}, 1, BlendMode::Normal, 2, false},
        {"faded", "art/Wall", {3, 3}, 0.9f, BlendMode::Normal, 2, true},
        {"added", "art/Wall", {3, 3}, 1, BlendMode::Additive, 2, true},
    };
    for (const Case& c : cases) {
        cover.picture = c.picture;
        cover.size = c.size;
        cover.color = {1, 1, 1, c.alpha};
        cover.blend = c.blend;
        Frames(2);  // the first finds the picture
        EXPECT_EQ(renderer.LastFrame().quads, c.quads) << c.what;
        ASSERT_FALSE(engine_->CaptureScreen().Empty()) << c.what;
        const std::vector<DrawCallInfo> calls = renderer.LastCalls();
        ASSERT_FALSE(calls.empty()) << c.what;
        EXPECT_EQ(calls.back().blends, c.blends) << c.what << ": the cover's call";
    }
}

// A headless game's own capture (a screenshot the game takes) is seldom: the pages' textures go once it is written,
// and the next frame drawn reads the pictures back. They stayed on the device for the rest of the game, so that a
// long soak's every level after its first capture stood higher.
TEST_F(HeadlessEngine, AGameCaptureLeavesNoPageOnTheDeviceAndTheNextFrameStillShowsItsPictures) {
    square_->picture = "art/Red";
    const Textures& textures = engine_->GetRenderer().GetTextures();
    engine_->GetRenderer().SetSkipsUnwantedFrames(true);
    const std::string file = folder_ / "capture.png";
    engine_->CaptureScreenAtEndOfFrame(file);
    Frames(1);
    std::optional<Bitmap> written = ReadPngFile(file);
    ASSERT_TRUE(written);
    EXPECT_EQ(Centre(*written), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(textures.MemoryBytes(TextureKind::Atlas), 0);

    Frames(2);
    const Bitmap again = engine_->CaptureScreen();
    EXPECT_EQ(again.pixels, written->pixels) << "the picture comes back from the picture cache";
    EXPECT_GT(textures.MemoryBytes(TextureKind::Atlas), 0);
}

// The capture's pixels are read back only once its pages have left the device, so that the two never stand side by
// side: by the time the picture is written and its callback told, no page texture is left.
TEST_F(HeadlessEngine, AGameCaptureIsReadBackAfterItsPagesLeftTheDevice) {
    square_->picture = "art/Red";
    const Textures& textures = engine_->GetRenderer().GetTextures();
    const std::string file = folder_ / "capture.png";
    int64_t pagesAtCallback = -1;
    engine_->CaptureScreenAtEndOfFrame(file, [&](bool ok) {
        EXPECT_TRUE(ok);
        pagesAtCallback = textures.MemoryBytes(TextureKind::Atlas);
    });
    Frames(1);
    EXPECT_EQ(pagesAtCallback, 0);
    std::optional<Bitmap> written = ReadPngFile(file);
    ASSERT_TRUE(written);
    EXPECT_EQ(Centre(*written), (Rgba8{255, 0, 0, 255})) << "the frame was drawn whole before its pages went";
}

// What a renderer that draws on demand lets go of after a capture is only what drawing needs: the frame just drawn
// is read again as it was, and the next one is drawn whole.
TEST_F(HeadlessEngine, AFrameReadAgainAfterTheDeviceLetGoIsTheSame) {
    square_->picture = "art/Red";
    Frames(1);
    Renderer& renderer = engine_->GetRenderer();
    const Bitmap first = engine_->CaptureScreen();
    ASSERT_EQ(Centre(first), (Rgba8{255, 0, 0, 255}));
    const int64_t drawn = renderer.FramesDrawn();
    renderer.LetGoOfDrawing();
    EXPECT_EQ(renderer.Capture().pixels, first.pixels);
    EXPECT_EQ(renderer.FramesDrawn(), drawn);
    Frames(1);
    EXPECT_EQ(engine_->CaptureScreen().pixels, first.pixels) << "the next frame is drawn whole, pictures and all";
    EXPECT_EQ(renderer.FramesDrawn(), drawn + 1);
}

// A game's capture lets its buffer go once the picture is written, so that it does not stand beside the next
// capture's drawing: the renderer then owns that the frame is gone, and the next capture, the game's or the driver's,
// draws the scene again and gives the same pixels.
TEST_F(HeadlessEngine, AGameCaptureLetsItsBufferGoAndTheNextCaptureDrawsTheSameAgain) {
    square_->picture = "art/Red";
    Renderer& renderer = engine_->GetRenderer();
    const std::string first = folder_ / "first.png";
    const std::string second = folder_ / "second.png";
    engine_->CaptureScreenAtEndOfFrame(first);
    Frames(1);
    EXPECT_FALSE(renderer.CanDrawLastFrame()) << "the frame's buffer is gone";
    const int64_t drawn = renderer.FramesDrawn();
    const Bitmap shot = engine_->CaptureScreen();
    EXPECT_EQ(renderer.FramesDrawn(), drawn + 1) << "drawn again, not read from a buffer let go";
    engine_->CaptureScreenAtEndOfFrame(second);
    Frames(1);
    std::optional<Bitmap> firstWritten = ReadPngFile(first);
    std::optional<Bitmap> secondWritten = ReadPngFile(second);
    ASSERT_TRUE(firstWritten && secondWritten);
    EXPECT_EQ(Centre(*firstWritten), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(secondWritten->pixels, firstWritten->pixels);
    EXPECT_EQ(shot.pixels, firstWritten->pixels);
}

}  // namespace
}  // namespace vr::test
