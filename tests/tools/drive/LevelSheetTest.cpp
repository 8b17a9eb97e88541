// The gallery's level sheets: a tall screen's thousand boards are spread over sheets that each stay within the
// tallest picture the sheet's drawing library makes, where one sheet of them all came back without pixels.
#include "LevelSheet.h"

#include <gtest/gtest.h>

#include <numeric>

namespace vr {
namespace {

int SheetHeight(size_t boards, int boardHeight) {
    using namespace levelsheet;
    const int rows = static_cast<int>((boards + kColumns - 1) / kColumns);
    return kGap + rows * (kCaption + boardHeight + kGap);
}

TEST(LevelSheetTest, EverySheetStaysWithinTheTallestPictureAndHoldsEveryBoardOnce) {
    // Boards of a 1920-high screen, a 2400-high one, and one taller than a sheet could hold twice.
    const std::pair<size_t, int> cases[] = {{1001, 224}, {1001, 280}, {1001, 20000}, {10, 280}, {1, 280}};
    for (const auto& [count, boardHeight] : cases) {
        const std::vector<size_t> sizes = LevelSheetSizes(count, boardHeight);
        EXPECT_EQ(std::accumulate(sizes.begin(), sizes.end(), size_t{0}), count) << count << " of " << boardHeight;
        for (size_t i = 0; i < sizes.size(); ++i) {
            EXPECT_LE(SheetHeight(sizes[i], boardHeight), levelsheet::kMaxHeight) << i << " of " << boardHeight;
            if (i + 1 < sizes.size()) {
                EXPECT_EQ(sizes[i] % levelsheet::kColumns, 0u) << "whole rows but the last";
            }
        }
    }
    EXPECT_EQ(LevelSheetSizes(1001, 224).size(), 1u) << "a 1920-high screen's levels keep to one sheet";
    EXPECT_EQ(LevelSheetSizes(1001, 280).size(), 2u);
    EXPECT_TRUE(LevelSheetSizes(0, 280).empty());
}

}  // namespace
}  // namespace vr
