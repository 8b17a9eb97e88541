#include <gtest/gtest.h>

#include "RenderFixture.h"

namespace vr::test {
namespace {

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};

#define EXPECT_PIXEL(shot, x, y, color) \
    EXPECT_PRED2([](Rgba8 a, Rgba8 b) { return Near(a, b); }, At(shot, x, y), color) << "at " << x << "," << y

using RendererPixels = RenderFixture;

TEST_F(RendererPixels, SolidQuadHasItsColourAndExactEdges) {
    Bitmap shot = Frame([](Renderer& r) { r.DrawRect({{16, 16}, {48, 40}}, {1, 0, 0, 1}); });
    ASSERT_EQ(shot.width, kSize.x);
    EXPECT_PIXEL(shot, 16, 16, kRed);
    EXPECT_PIXEL(shot, 47, 39, kRed);
    EXPECT_PIXEL(shot, 15, 20, kBlack);
    EXPECT_PIXEL(shot, 48, 20, kBlack);
    EXPECT_PIXEL(shot, 20, 15, kBlack);
    EXPECT_PIXEL(shot, 20, 40, kBlack);
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 1);
}

}  // namespace
}  // namespace vr::test
