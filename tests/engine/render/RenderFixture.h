// A small offscreen window and renderer shared by the pixel tests, with helpers to draw one frame and read it back.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace vr::test {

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

}  // namespace vr::test
