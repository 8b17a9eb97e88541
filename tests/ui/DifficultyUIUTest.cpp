// The difficulty skins: which names each difficulty gets, that anything outside the four kinds looks normal, and
// that every picture and title bar named ships with the game.
#include "core/AddressU.h"
#include "ui/BaseAlert.h"
#include "ui/DifficultyUIU.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr {
namespace {

using D = LevelDifficultyType;

// No TestApp is started here, so the lookups are used as plain functions of the type that need no
// running game.
TEST(DifficultyUIUTest, EachDifficultyGetsItsOwnLookAndCoinLevelsLookNormal) {
    // A row is filled by position. The seven names share one type, so two of them swapped would
    // still compile and show up only as failed comparisons; a new field must go in at the same
    // place in each row.
    struct Case {
        D type;
        const char *bg, *title1, *title2, *tips, *offer, *streak, *line;
        TmpOutlineType_Old titleOutline, loading;
    };
    // The normal look stands in four more rows, for Coin, 0, 7 and -3. The one-line and two-line
    // titles differ just for the hard kinds, as "Title_Hard" and "Title_Hard2" do.
    const Case cases[] = {
        {D::Normal, "AlertBg", "Title", "Title", "NoStepBg_Normal", "OutOfStepAlert_BG_Normal", "normalBg",
         "Bottom2_Normal", TmpOutlineType_Old::Outline6_AlertTitleOutline_Normal,
         TmpOutlineType_Old::Outline35_LoadingText_Normal},
        {D::Hard, "AlertBg_Hard", "Title_Hard", "Title_Hard2", "NoStep_Hard", "OutOfStepAlert_BG_Hard", "hardBg",
         "Bottom2_Hard", TmpOutlineType_Old::Outline12_AlertTitleOutline_Hard,
         TmpOutlineType_Old::Outline36_LoadingText_Hard},
        {D::SuperHard, "AlertBg_SuperHard", "Title_SuperHard", "Title_SuperHard2", "NoStep_SuperHard",
         "OutOfStepAlert_BG_SuperHard", "superHardBg", "Bottom2_SuperHard",
         TmpOutlineType_Old::Outline14_AlertTitleOutline_SuperHard,
         TmpOutlineType_Old::Outline37_LoadingText_SuperHard},
        {D::Coin, "AlertBg", "Title", "Title", "NoStepBg_Normal", "OutOfStepAlert_BG_Normal", "normalBg",
         "Bottom2_Normal", TmpOutlineType_Old::Outline6_AlertTitleOutline_Normal,
         TmpOutlineType_Old::Outline35_LoadingText_Normal},
        // A level file may carry any number: those look normal too.
        {static_cast<D>(0), "AlertBg", "Title", "Title", "NoStepBg_Normal", "OutOfStepAlert_BG_Normal", "normalBg",
         "Bottom2_Normal", TmpOutlineType_Old::Outline6_AlertTitleOutline_Normal,
         TmpOutlineType_Old::Outline35_LoadingText_Normal},
        {static_cast<D>(7), "AlertBg", "Title", "Title", "NoStepBg_Normal", "OutOfStepAlert_BG_Normal", "normalBg",
         "Bottom2_Normal", TmpOutlineType_Old::Outline6_AlertTitleOutline_Normal,
         TmpOutlineType_Old::Outline35_LoadingText_Normal},
        {static_cast<D>(-3), "AlertBg", "Title", "Title", "NoStepBg_Normal", "OutOfStepAlert_BG_Normal", "normalBg",
         "Bottom2_Normal", TmpOutlineType_Old::Outline6_AlertTitleOutline_Normal,
         TmpOutlineType_Old::Outline35_LoadingText_Normal},
    };
    for (const Case& c : cases) {
        // The rows share the checks below, so the number tells which row failed; -3 in the trace
        // is the last one.
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(DifficultyUIU::GetBGName(c.type), c.bg);
        EXPECT_EQ(DifficultyUIU::GetTitleName_1Line(c.type), c.title1);
        EXPECT_EQ(DifficultyUIU::GetTitleName_2Line(c.type), c.title2);
        EXPECT_EQ(DifficultyUIU::GetOutOfStepTipsBGName(c.type), c.tips);
        EXPECT_EQ(DifficultyUIU::GetOutOfStepBGName(c.type), c.offer);
        EXPECT_EQ(DifficultyUIU::GetWSBGName(c.type), c.streak);
        EXPECT_EQ(DifficultyUIU::GetBannerLineBGName(c.type), c.line);
        EXPECT_EQ(DifficultyUIU::GetTitleTextColorType(c.type), c.titleOutline);
        EXPECT_EQ(DifficultyUIU::GetLoadingColorType(c.type), c.loading);
        // The start button does not vary with the type, so it is a fixed name here and not a
        // column of the table.
        EXPECT_EQ(DifficultyUIU::GetStartGameButtonName(c.type), "StartGameBtn_Normal");
    }
}

TEST(DifficultyUIUTest, EveryPictureAndTitleBarItNamesShips) {
    test::TestApp app;
    // Both classes hold a constant for the same folder. The checks below look in DifficultyUIU's,
    // so a change to one alone has to be caught here.
    EXPECT_EQ(DifficultyUIU::kTitleFolder, BaseAlert::kTitleFolder);
    EXPECT_EQ(DifficultyUIU::kAlertBgFolder, BaseAlert::kBgFolder);
    // The lambdas use EXPECT and print the address, so one run lists each missing asset instead of
    // stopping at the first.
    auto expectPicture = [](std::string_view folder, const std::string& name) {
        std::string address = AddressU::SpriteAddress(folder, name);
        EXPECT_TRUE(AddressU::IsAssetExist(address)) << address;
    };
    // Nothing is put between folder and name, so any separator the address needs has to be at the
    // end of the folder constant.
    auto expectTemplate = [](std::string_view folder, const std::string& name) {
        std::string address = std::string(folder) + name;
        EXPECT_TRUE(AddressU::IsAssetExist(address)) << address;
    };
    // Numbers outside the four kinds are left out: the table above pins them to the normal names,
    // which this loop looks up under Normal.
    for (D type : {D::Normal, D::Hard, D::SuperHard, D::Coin}) {
        expectPicture(DifficultyUIU::kAlertBgFolder, DifficultyUIU::GetBGName(type));
        expectPicture(DifficultyUIU::kAlertBgFolder, DifficultyUIU::GetOutOfStepBGName(type));
        // The constant holds the atlas without its parent folder, so "Atlas/" is put in front; for
        // Hard the picture looked up is NoStep_Hard.
        expectPicture("Atlas/" + std::string(DifficultyUIU::kOutOfStepAtlas),
                      DifficultyUIU::GetOutOfStepTipsBGName(type));
        // Both folders must carry the same two names, for Hard hardBg and Bottom2_Hard, so art
        // added to one of them is needed in the other as well.
        for (std::string_view folder : {DifficultyUIU::kWinningStreakFolder, DifficultyUIU::kNewFriendTaskFolder}) {
            expectPicture(folder, DifficultyUIU::GetWSBGName(type));
            expectPicture(folder, DifficultyUIU::GetBannerLineBGName(type));
        }
        expectTemplate(DifficultyUIU::kTitleFolder, DifficultyUIU::GetTitleName_1Line(type));
        expectTemplate(DifficultyUIU::kTitleFolder, DifficultyUIU::GetTitleName_2Line(type));
        expectTemplate(DifficultyUIU::kStartButtonFolder, DifficultyUIU::GetStartGameButtonName(type));
    }
}

}  // namespace
}  // namespace vr
