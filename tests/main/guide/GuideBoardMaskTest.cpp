// The board step's mask: the cells each hole covers, the corners it rounds and the inner-corner pieces where holes
// meet; and the dark laid around holes, which must cover the screen outside them exactly once.
#include "main/guide/GuideBoardMask.h"

#include <gtest/gtest.h>

#include "support/TestLog.h"

namespace vr {
namespace {

std::vector<GuideCell> Cells(const GuideHole& hole) { return hole.cells; }

TEST(GuideBoardMask, ARectangleCoversItsCellsColumnByColumnAndRoundsAllFourCorners) {
    const GuideBoardMask mask = GuideBoardMask::Build(4, "3_4_174_116_116_-58");
    ASSERT_EQ(mask.holes.size(), 1u);
    const GuideHole& hole = mask.holes[0];
    EXPECT_EQ(hole.width, 3);
    EXPECT_EQ(hole.height, 2);
    EXPECT_EQ(hole.halfRight, 2);
    EXPECT_EQ(hole.halfUp, -1);
    const std::vector<GuideCell> expected{{3, 4}, {4, 4}, {3, 5}, {4, 5}, {3, 6}, {4, 6}};
    EXPECT_EQ(Cells(hole), expected);
    EXPECT_EQ(hole.corners, GuideCorner::kAll);
    EXPECT_TRUE(mask.pieces.empty());
}

struct MaskCase {
    const char* name;
    int targetType;
    const char* target;
    std::vector<int> holeCorners;
    std::vector<GuideCornerPiece> pieces;
};

class GuideMaskShapes : public testing::TestWithParam<MaskCase> {};

TEST_P(GuideMaskShapes, RoundsOuterCornersAndFillsInnerOnes) {
    const MaskCase& c = GetParam();
    const GuideBoardMask mask = GuideBoardMask::Build(c.targetType, c.target);
    std::vector<int> corners;
    for (const GuideHole& hole : mask.holes) corners.push_back(hole.corners);
    EXPECT_EQ(corners, c.holeCorners);
    ASSERT_EQ(mask.pieces.size(), c.pieces.size());
    for (size_t i = 0; i < c.pieces.size(); ++i) {
        EXPECT_EQ(mask.pieces[i].cell, c.pieces[i].cell) << i;
        EXPECT_EQ(mask.pieces[i].corners, c.pieces[i].corners) << i;
    }
}

constexpr int TL = GuideCorner::kTopLeft, TR = GuideCorner::kTopRight, BR = GuideCorner::kBottomRight,
              BL = GuideCorner::kBottomLeft;

INSTANTIATE_TEST_SUITE_P(
    Shapes, GuideMaskShapes,
    testing::Values(
        // Rows 0-1 of column 0, then row 1 of columns 1-2: an L with one filled inner corner above the foot.
        MaskCase{"L", 4, "0_0_58_116_0_-58,1_1_116_58_58_0", {TL | TR | BL, TR | BR}, {{{0, 1}, BL}}},
        MaskCase{"SideBySide", 3, "2_2,2_3", {TL | BL, TR | BR}, {}},
        // The first level's opening swap: a row of two beside a column of two, its inner corner under the row.
        MaskCase{"RowBesideColumn", 4, "5_3_116_58_58_0,5_5_58_116_0_-58", {TL | BL, TR | BR | BL}, {{{6, 4}, TR}}},
        // A row of four with one cell on top: a T, with inner corners on both sides of the stem.
        MaskCase{"T", 4, "6_2_232_58_174_0,5_4_58_58_0_0", {GuideCorner::kAll, TL | TR}, {{{5, 5}, BL}, {{5, 3}, BR}}},
        MaskCase{"EmptyCellsAreSkipped", 3, "4_4,,", {GuideCorner::kAll}, {}},
        MaskCase{"NotABoardStep", 1, "4_4", {}, {}}),
    [](const testing::TestParamInfo<MaskCase>& info) { return info.param.name; });

TEST(GuideBoardMask, ARectangleTooSmallToHoldACellIsLoggedAndLeftOut) {
    test::ExpectLoggedErrors({"holds no cell"});
    const GuideBoardMask mask = GuideBoardMask::Build(4, "4_4_30_58_0_0,2_2_58_58_0_0");
    ASSERT_EQ(mask.holes.size(), 1u);
    EXPECT_EQ(mask.holes[0].cells, (std::vector<GuideCell>{{2, 2}}));
}

float Area(const GuideBox& b) { return (b.max.x - b.min.x) * (b.max.y - b.min.y); }

float Overlap(const GuideBox& a, const GuideBox& b) {
    const float w = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    const float h = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    return w > 0 && h > 0 ? w * h : 0;
}

TEST(GuideDarkAround, CoversTheScreenOutsideTheHolesOnceAndNeverUnderAHole) {
    const GuideBox screen{{-540, -960}, {540, 960}};
    const std::vector<GuideBox> holes{{{-100, -50}, {100, 50}},
                                      {{100, -50}, {160, 200}},    // touches the first
                                      {{500, 900}, {700, 1100}}};  // runs off the screen's corner
    const std::vector<GuideBox> dark = GuideDarkAround(holes, screen);
    float covered = 0;
    for (size_t i = 0; i < dark.size(); ++i) {
        covered += Area(dark[i]);
        for (const GuideBox& hole : holes) EXPECT_EQ(Overlap(dark[i], hole), 0) << i;
        for (size_t j = i + 1; j < dark.size(); ++j) EXPECT_EQ(Overlap(dark[i], dark[j]), 0) << i << " " << j;
    }
    const float inHoles = 200 * 100 + 60 * 250 + 40 * 60;
    EXPECT_FLOAT_EQ(covered, Area(screen) - inHoles);
}

TEST(GuideDarkAround, WithoutHolesIsTheWholeScreen) {
    const GuideBox screen{{-540, -960}, {540, 960}};
    EXPECT_EQ(GuideDarkAround({}, screen), std::vector<GuideBox>{screen});
}

}  // namespace
}  // namespace vr
