// A small offscreen window and renderer shared by the pixel tests, with helpers to draw one frame and read it back.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace vr {
class PictureLibrary;
}

namespace vr::test {

inline constexpr Rgba8 kBlack{0, 0, 0, 255};
inline constexpr Rgba8 kRed{255, 0, 0, 255};
inline constexpr Rgba8 kGreen{0, 255, 0, 255};
inline constexpr Rgba8 kBlue{0, 0, 255, 255};
inline constexpr Rgba8 kWhite{255, 255, 255, 255};

// Inside a RenderFixture test: the pixel at x, y (from the bottom left) is near `color`.
#define EXPECT_PIXEL(shot, x, y, color) \
    EXPECT_PRED2([](Rgba8 a, Rgba8 b) { return Near(a, b); }, At(shot, x, y), color) << "at " << (x) << "," << (y)

class RenderFixture : public testing::Test {
protected:
    static constexpr glm::ivec2 kSize{64, 64};

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // Draws one frame (one unit is one pixel from the bottom left) and returns what it drew.
    Bitmap Frame(const std::function<void(Renderer&)>& draw, Color clear = {0.0f, 0.0f, 0.0f, 1.0f});
    // The pixel at x, y counted from the bottom left, as the drawing's units are.
    static Rgba8 At(const Bitmap& shot, int x, int y) { return shot.At(x, shot.height - 1 - y); }
    static TextureId Solid(Rgba8 color, glm::ivec2 size = {4, 4});

    static Renderer& GetRenderer() { return *renderer_; }

private:
    static std::unique_ptr<Window> window_;
    static std::unique_ptr<Renderer> renderer_;
};

// Colour distance that tolerates rounding in the blend.
bool Near(Rgba8 a, Rgba8 b, int tolerance = 3);
std::string Describe(Rgba8 c);

// A picture library over `folder`/assets whose one picture, art/`name`.svg, is red in its top half and blue in its
// bottom half, to see which way up a drawing lands.
std::unique_ptr<PictureLibrary> RedOverBluePictures(const std::filesystem::path& folder, std::string_view name);

}  // namespace vr::test
