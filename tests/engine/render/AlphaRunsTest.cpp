#include <gtest/gtest.h>

#include <random>

#include "engine/render/AlphaRuns.h"

namespace vr {
namespace {

// Reads back every pixel's alpha as the bitmap had it.
void ExpectSameAlpha(const Bitmap& bitmap, const AlphaRuns& runs) {
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) ASSERT_EQ(runs.At(x, y), bitmap.At(x, y).a) << x << "," << y;
}

// Rows of art as a page holds them: clear space, an opaque body with soft edges, a gradient, and noise, each read
// back exactly; the long runs take a fraction of their bytes, and rows of fine detail no more than their own bytes.
TEST(AlphaRuns, ReadsBackEveryPixelAndKeepsLongRunsSmall) {
    constexpr int kWidth = 700;  // past 255, so that a run's start takes both of its bytes
    Bitmap bitmap(kWidth, 6);
    std::mt19937 random(7);
    for (int x = 0; x < kWidth; ++x) {
        bitmap.At(x, 0).a = 0;
        bitmap.At(x, 1).a = x < 100 || x >= 600 ? 0 : x < 104 || x >= 596 ? static_cast<uint8_t>(60 * (x % 4)) : 255;
        bitmap.At(x, 2).a = static_cast<uint8_t>(x % 256);
        bitmap.At(x, 3).a = static_cast<uint8_t>(random() % 256);
        bitmap.At(x, 4).a = 255;
        bitmap.At(x, 5).a = x == kWidth - 1 ? 9 : 0;
    }
    const AlphaRuns runs(bitmap);
    ExpectSameAlpha(bitmap, runs);

    Bitmap clear(kWidth, 40);
    const AlphaRuns few(clear);
    ExpectSameAlpha(clear, few);
    EXPECT_LT(few.Bytes() * 10, static_cast<size_t>(kWidth) * 40) << "a clear page";

    Bitmap noise(kWidth, 40);
    for (Rgba8& pixel : noise.pixels) pixel.a = static_cast<uint8_t>(random() % 256);
    const AlphaRuns detail(noise);
    ExpectSameAlpha(noise, detail);
    EXPECT_LE(detail.Bytes(), static_cast<size_t>(kWidth) * 40 + 40 * 16) << "a page of fine detail";
}

}  // namespace
}  // namespace vr
