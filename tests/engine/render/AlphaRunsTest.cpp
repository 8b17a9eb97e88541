#include <gtest/gtest.h>

#include <algorithm>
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

// Runs of every length read back, however they fall against the four pixels a long run is passed by at a time, and a
// row keeps runs only while they take fewer bytes than the row: nine runs of a row of thirty take 27 bytes, and more
// take no more than the row's own 30.
TEST(AlphaRuns, RunsOfEveryLengthReadBackAndKeepRunsOnlyWhileTheyAreSmaller) {
    for (int length = 1; length <= 9; ++length) {
        Bitmap bitmap(61, 2);
        for (int x = 0; x < bitmap.width; ++x) {
            bitmap.At(x, 0).a = static_cast<uint8_t>((x / length) % 3 * 120);
            bitmap.At(x, 1).a = x < length ? 255 : 7;
        }
        AlphaRuns rows;
        for (int y = 0; y < bitmap.height; ++y) rows.AddRow(&bitmap.At(0, y), bitmap.width);
        ExpectSameAlpha(bitmap, AlphaRuns(bitmap));
        ExpectSameAlpha(bitmap, rows);
    }
    auto bytesOfRuns = [](int runs) {
        Bitmap row(30, 1);
        for (int x = 0; x < row.width; ++x) row.At(x, 0).a = static_cast<uint8_t>(std::min(x, runs - 1));
        const AlphaRuns kept(row);
        ExpectSameAlpha(row, kept);
        return kept.Bytes();
    };
    EXPECT_EQ(bytesOfRuns(10) - bytesOfRuns(9), 3u);
    EXPECT_EQ(bytesOfRuns(11), bytesOfRuns(10));
}

// Pictures written into a page that keeps only its alpha read back as a page written whole would, whether it was clear
// or held art before, and the rows they miss keep what they held.
TEST(AlphaRuns, PicturesWrittenLaterReadBackAsAWholePageWould) {
    constexpr int kWidth = 300, kHeight = 50;
    std::mt19937 random(11);
    auto picture = [&](int w, int h, bool soft) {
        Bitmap b(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) b.At(x, y).a = soft ? static_cast<uint8_t>(random() % 256) : 255;
        return b;
    };
    const Bitmap body = picture(120, 10, false), noise = picture(40, 30, true), edge = picture(30, 5, true);
    Bitmap whole(kWidth, kHeight);
    AlphaRuns clear(kWidth, kHeight);
    ExpectSameAlpha(whole, clear);
    auto write = [&](AlphaRuns& runs, const std::vector<AlphaRuns::Written>& pictures) {
        runs.Write(pictures);
        for (const AlphaRuns::Written& w : pictures)
            for (int y = 0; y < w.pixels->height; ++y)
                for (int x = 0; x < w.pixels->width; ++x) whole.At(w.x + x, w.y + y).a = w.pixels->At(x, y).a;
    };
    write(clear, {{5, 2, &body}, {100, 8, &noise}});
    ExpectSameAlpha(whole, clear);
    write(clear, {{kWidth - edge.width, kHeight - edge.height, &edge}, {110, 20, &body}});
    ExpectSameAlpha(whole, clear);

    AlphaRuns art(whole);
    write(art, {{0, 0, &noise}});
    ExpectSameAlpha(whole, art);
}

}  // namespace
}  // namespace vr
