// Match detection: which groups a scan finds and how it classifies them.
#include "debug/DebugMgr.h"
#include "engine/base/Log.h"
#include "play/MatchBoard.h"
#include "play/match/MatchU.h"
#include "support/TestLog.h"

#include <algorithm>
#include <string>

namespace vr::test {
namespace {

using MatchDetectorTest = MatchBoardTest;
using Found = std::vector<std::pair<MatchType, std::string>>;

TEST_F(MatchDetectorTest, ShapesAreFoundAndClassified) {
    struct Case {
        const char* name;
        std::vector<std::string_view> picture;
        Found expected;
    };
    const std::vector<Case> cases = {
        {"nothing", {"rgrg", "gbgb"}, {}},
        {"row of 3", {"rrrg"}, {{MatchType::H, "0,0 0,1 0,2"}}},
        {"column of 4", {"g", "g", "g", "g"}, {{MatchType::V, "0,0 1,0 2,0 3,0"}}},
        {"row of 5", {"bbbbb"}, {{MatchType::H, "0,0 0,1 0,2 0,3 0,4"}}},
        // The lower row takes the square over from the upper one, so it leads.
        {"2x2", {"yy", "yy"}, {{MatchType::Tian, "1,0 1,1 0,0 0,1"}}},
        {"2x2 and one", {"yyy", "yy"}, {{MatchType::Tian, "1,0 1,1 0,0 0,1 0,2"}}},
        {"2x3 rows", {"ppp", "ppp"}, {{MatchType::Tian, "0,0 0,1 0,2 1,0 1,1 1,2"}}},
        {"2x3 columns", {"pp", "pp", "pp"}, {{MatchType::Tian, "0,0 1,0 2,0 0,1 1,1 2,1"}}},
        {"L", {"rxx", "rxx", "rrr"}, {{MatchType::Corss, "2,0 2,1 2,2 0,0 1,0"}}},
        {"T", {"ggg", "xgx", "xgx"}, {{MatchType::Corss, "0,0 0,1 0,2 1,1 2,1"}}},
        {"plus of 5 and 3", {"xxbxx", "bbbbb", "xxbxx"}, {{MatchType::Corss, "1,0 1,1 1,2 1,3 1,4 0,2 2,2"}}},
        {"pair beside a long line is left out", {"rrrr", "rr"}, {{MatchType::H, "0,0 0,1 0,2 0,3"}}},
        {"a split pair is no match", {"rrgrr"}, {}},
        {"a hole ends a run", {"rr.r"}, {}},
        {"two lines apart", {"rrrxggg"}, {{MatchType::H, "0,0 0,1 0,2"}, {MatchType::H, "0,4 0,5 0,6"}}},
        {"pairs offset by one make no square", {"rrg", "grr", "rgg"}, {}},
        {"a square in the board's right edge", {"xxxxxxxbb", "xxxxxxxbb"}, {{MatchType::Tian, "1,7 1,8 0,7 0,8"}}},
        {"a column on the board's bottom edge",
         {"x", "x", "x", "x", "x", "x", "x", "x", "g", "g", "g"},
         {{MatchType::V, "8,0 9,0 10,0"}}},
    };
    for (const auto& c : cases) {
        Board(c.picture);
        EXPECT_EQ(Scan(), c.expected) << c.name;
        ClearResult();
        TileMgr::Destroy();
    }
}

TEST_F(MatchDetectorTest, ALineCrossingTwoPairsWithTheLongerOne) {
    // Row 2 of 4 is crossed at its left end by a column of 3 and at its right end by a column of 5.
    Board({"bxxb", "bxxb", "bbbb", "xxxb", "xxxb"});
    EXPECT_EQ(Scan(), (Found{{MatchType::Corss, "2,0 2,1 2,2 2,3 0,3 1,3 3,3 4,3"}}));
}

// A line is in one match at most: a square does not take as its partner the line of a crossing found before it, nor
// keep a partner that a crossing found after it needs. The crossing, the bigger shape, has the line; a line of three
// that the square is left with matches alone. Sharing one gave two matches of the same pieces (both were cleared and
// both made their special) and returned the line to its pool twice, which logs an error.
TEST_F(MatchDetectorTest, ALineBelongsToOneMatchAndACrossingHasItBeforeASquare) {
    struct Case {
        const char* name;
        std::vector<std::string_view> picture;
        Found expected;
    };
    const std::vector<Case> cases = {
        // The crossing of row 0 and column 1; the column beside it would close a 2x3 square on column 1.
        {"partner already crossed",
         {"xrrr", "rrxx", "rrxx", "rxxx"},
         {{MatchType::Corss, "0,1 0,2 0,3 1,1 2,1"}, {MatchType::V, "1,0 2,0 3,0"}}},
        // Rows 0 and 1 make a square; column 3 then crosses row 1 and takes it, and row 0 matches alone.
        {"partner taken by a later crossing",
         {"rrrx", "xrrr", "xxxr", "xxxr", "xxxr"},
         {{MatchType::H, "0,0 0,1 0,2"}, {MatchType::Corss, "1,1 1,2 1,3 2,3 3,3 4,3"}}},
        // Row 3, too short beside column 0 to lead in the row pass, is first the second row of row 4's pair; the
        // column then crosses it and takes it, and the pair is left with nothing to match.
        {"a pair's partner taken by a column",
         {"bxx", "bxx", "bxx", "bbb", "xbb"},
         {{MatchType::Corss, "3,0 3,1 3,2 0,0 1,0 2,0"}}},
    };
    for (const auto& c : cases) {
        Board(c.picture);
        const int64_t errors = Log::ErrorCount();
        EXPECT_EQ(Scan(), c.expected) << c.name;
        ClearResult();
        EXPECT_EQ(Log::ErrorCount(), errors) << c.name << ": a line went back to its pool twice";
        TileMgr::Destroy();
    }
}

TEST_F(MatchDetectorTest, PiecesThatCannotMatchNowEndRuns) {
    Board({"rrrr"});
    At(0, 1).elementSprite->LockCount(1);
    EXPECT_EQ(Scan(), Found{}) << "a locked piece";
    At(0, 1).elementSprite->LockCount(0);
    At(0, 2).elementSprite->SetExchanging(true);
    EXPECT_EQ(Scan(), Found{}) << "a piece in a swap";
    At(0, 2).elementSprite->SetExchanging(false);
    At(0, 0).LockTile(TileLockType::ElementAttack);
    EXPECT_EQ(Scan(), (Found{{MatchType::H, "0,1 0,2 0,3"}})) << "a locked cell";
}

// A scan after one that found no line or square looks only near the cells named changed since; it finds what a full
// scan finds there.
TEST_F(MatchDetectorTest, AfterAScanThatFoundNothingALineMadeByANamedChangeIsFound) {
    Board({"rrgr", "gbyb", "xxxx", "bgbb"});
    EXPECT_EQ(Scan(), Found{});
    Put(3, 2, 2);  // a blue jewel for a blue one: named, and no line
    EXPECT_EQ(Scan(), Found{});
    Put(0, 2, 0);  // red between the reds
    EXPECT_EQ(Scan(), (Found{{MatchType::H, "0,0 0,1 0,2 0,3"}}));
    ClearResult();
    Put(3, 1, 2);  // blue between the blues, far from the reds, which are still there
    EXPECT_EQ(Scan(), (Found{{MatchType::H, "0,0 0,1 0,2 0,3"}, {MatchType::H, "3,0 3,1 3,2 3,3"}}));
}

TEST_F(MatchDetectorTest, DeveloperBuildsReportALineMadeWithoutNamingItsCell) {
    if constexpr (!DebugMgr::IsDevMode()) GTEST_SKIP() << "only developer builds scan a quiet board all the same";
    Board({"rrgr"});
    ElementSprite* green = At(0, 2).elementSprite.Get();
    JewelSprite& red = Put(0, 2, 0);
    EXPECT_EQ(Scan().size(), 1u);
    At(0, 2).elementSprite = green;
    NoteCellChange(At(0, 2));
    EXPECT_EQ(Scan(), Found{});
    // The red piece put back behind the scan's back: the board it took for quiet holds a line.
    At(0, 2).elementSprite = &red;
    constexpr std::string_view kReport = "the scan took the board for quiet";
    ExpectLoggedErrors({std::string(kReport)});
    EXPECT_EQ(Scan().size(), 1u) << "a developer build scans all the same";
    const std::vector<std::string> logged = LoggedMessages();
    EXPECT_TRUE(std::ranges::any_of(logged, [&](const std::string& m) { return m.find(kReport) != m.npos; }));
}

TEST_F(MatchDetectorTest, AScanReturnsEveryLineItDidNotUse) {
    Board({"rrrgb", "gbgbg", "yyggy"});
    Scan();
    ClearResult();
    const size_t free = MatchDetector::matchLinePool().FreeCount();
    const size_t freeInfos = MatchDetector::matchPool().FreeCount();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Scan().size(), 1u);
        ClearResult();
    }
    EXPECT_EQ(MatchDetector::matchLinePool().FreeCount(), free) << "lines leak or multiply";
    EXPECT_EQ(MatchDetector::matchPool().FreeCount(), freeInfos);
}

TEST_F(MatchDetectorTest, TheOneTileScanReadsTheShapeAroundItsCell) {
    struct Case {
        const char* name;
        std::vector<std::string_view> picture;
        int row, col;
        int count;  // -1: no match
        MatchType type;
    };
    const std::vector<Case> cases = {
        {"row of 3 from its end", {"rrr"}, 0, 0, 3, MatchType::H},
        {"column of 3 from its middle", {"g", "g", "g"}, 1, 0, 3, MatchType::V},
        {"row of 4", {"bbbb"}, 0, 2, 4, MatchType::H},
        {"L from its corner", {"yxx", "yxx", "yyy"}, 2, 0, 5, MatchType::Corss},
        {"square", {"pp", "pp"}, 0, 0, 4, MatchType::Tian},
        {"pair", {"rrg"}, 0, 0, -1, MatchType::H},
        {"L of two pairs", {"rr", "rx"}, 0, 0, -1, MatchType::H},
    };
    for (const auto& c : cases) {
        Board(c.picture);
        std::vector<MatchInfoPtr> matches;
        MatchDetector::DetectMatch(TileU::GetIndex(c.row, c.col), matches);
        if (c.count < 0) {
            EXPECT_TRUE(matches.empty()) << c.name;
        } else if (matches.size() != 1) {
            ADD_FAILURE() << c.name << ": " << matches.size() << " matches";
        } else {
            EXPECT_EQ(matches[0]->matchType, c.type) << c.name;
            EXPECT_EQ(static_cast<int>(matches[0]->elementSpriteList.size()), c.count) << c.name;
            EXPECT_EQ(matches[0]->moveY, c.row);
            EXPECT_EQ(matches[0]->moveX, c.col);
        }
        for (auto& m : matches) m->Clear();
        TileMgr::Destroy();
    }
}

TEST_F(MatchDetectorTest, TheOneTileScanIgnoresKindsBeyondTheJewels) {
    Board({"xrr"});
    auto& puzzle = Put(0, 0, 0);
    puzzle.flexType = FlexElementType::Puzzle_Red;
    std::vector<MatchInfoPtr> matches;
    MatchDetector::DetectMatch(TileU::GetIndex(0, 0), matches);
    EXPECT_TRUE(matches.empty());
}

TEST_F(MatchDetectorTest, TheQuickTestSeesLinesAndSquaresThroughItsCell) {
    struct Case {
        const char* name;
        std::vector<std::string_view> picture;
        int row, col;
        bool has;
    };
    const std::vector<Case> cases = {
        {"end of a row", {"rrr"}, 0, 0, true},
        {"middle of a row", {"grrrg"}, 0, 2, true},
        {"start of a row", {"xrrr"}, 0, 1, true},
        {"pair", {"rrg"}, 0, 0, false},
        {"middle of a column", {"b", "b", "b"}, 1, 0, true},
        {"square from its lower right", {"yy", "yy"}, 1, 1, true},
        {"broken square", {"yy", "yg"}, 0, 0, false},
        {"a hole between", {"r.rr"}, 0, 0, false},
        {"an empty cell", {"x"}, 0, 0, false},
    };
    for (const auto& c : cases) {
        Board(c.picture);
        EXPECT_EQ(MatchU::HasMatch(&At(c.row, c.col)), c.has) << c.name;
        TileMgr::Destroy();
    }
}

}  // namespace
}  // namespace vr::test
