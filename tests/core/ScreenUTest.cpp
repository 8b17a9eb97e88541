/*
 * Checks how screen sizes turn into design heights, scales, camera sizes and notch heights, and
 * that screenshots stay inside the data folder. Each screen is a new TestApp of that pixel size,
 * and ScreenU then answers for that app. A debug height or a safe area set on the running app
 * changes the inputs afterwards.
 */
#include "core/ScreenU.h"

#include <gtest/gtest.h>

#include "debug/DebugData.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

struct ScreenCase {
    glm::ivec2 size;
    // The pixel height scaled to a width of 1080: 1440 by 3120 gives 3120 * 1080 / 1440 = 2340.
    int designHeight;
    bool pad;
    float mapScale;  // without banners
    // The design height over 100 on the phones; the pad gets 17.28 instead of 14.4.
    float cameraY;
};

TEST(ScreenU, DesignFrameOfCommonScreens) {
    const ScreenCase cases[] = {
        {{1080, 1920}, 1920, false, 1.0f, 19.2f},
        {{1536, 2048}, 1440, true, 0.86f, 17.28f},
        {{1080, 2340}, 2340, false, 1.0f, 23.4f},
        {{1440, 3120}, 2340, false, 1.0f, 23.4f},
    };
    for (const auto& c : cases) {
        test::TestApp app(c.size);
        SCOPED_TRACE(fmt::format("{}x{}", c.size.x, c.size.y));
        EXPECT_EQ(ScreenU::DesignSize_Height(), c.designHeight);
        EXPECT_EQ(ScreenU::IsPadDevice(), c.pad);
        EXPECT_NEAR(ScreenU::GetPadMapScale(), c.mapScale, 1e-5);
        EXPECT_NEAR(ScreenU::GetCameraSizeY(), c.cameraY, 1e-4);
        EXPECT_NEAR(ScreenU::PadScaledTileSizeX(), 1.16f * c.mapScale, 1e-5);
    }
}

TEST(ScreenU, InterpolationsAndBands) {
    test::TestApp app({1080, 1824});  // H 1824
    // 1824 lies 96 above 1728 in a span of 191, which gives about 0.91.
    EXPECT_NEAR(ScreenU::GetPadAutoScale(0.82f, 1, 1728, 1919), 0.82f + 0.18f * 96 / 191, 1e-5);
    EXPECT_FALSE(ScreenU::IsScreenHeightBetween(1800, 1920));
    // Runs from 100 at height 1440 to 150 at 1919: 1824 is 384 of 479 steps along, about 140.08.
    EXPECT_NEAR(ScreenU::GetFloatByDSHeight(100, 150, 250), 100 + 50.0f * 384 / 479, 1e-3);
    EXPECT_NEAR(ScreenU::GetFloatByDSHeight(0.8f, 1), 0.8f + 0.2f * 384 / 479, 1e-5);

    // The chosen height replaces the window's 1824 in the checks below. With it set, a height
    // inside the band answers true, where 1824 answered false above.
    DebugData::DebugScreenHeight() = 1920;  // the developer build's chosen screen
    EXPECT_TRUE(ScreenU::IsScreenHeightBetween(1800, 1921));
    EXPECT_FALSE(ScreenU::IsPadDevice());
    EXPECT_NEAR(ScreenU::GetCameraSizeY(), 19.2f, 1e-4);
}

// The test answers for the heights outside the band, its bounds included.
TEST(ScreenU, HeightBandIsTrueOutsideIt) {
    for (auto [height, outside] : {std::pair{1799, true}, std::pair{1800, true}, std::pair{1801, false},
                                   std::pair{1919, false}, std::pair{1920, true}}) {
        test::TestApp app({1080, height});
        EXPECT_EQ(ScreenU::IsScreenHeightBetween(1800, 1920), outside) << height;
    }
}

TEST(ScreenU, FloatByHeightAtItsCorners) {
    struct Case {
        int height;
        float expected;
    };
    // Height 1919 ends the slope at the second value; the taller 2400 takes the third, 250.
    for (auto [height, expected] :
         {Case{1440, 100}, Case{1680, 100 + 50.0f * 240 / 479}, Case{1919, 150}, Case{2400, 250}}) {
        test::TestApp app({1080, height});
        EXPECT_NEAR(ScreenU::GetFloatByDSHeight(100, 150, 250), expected, 1e-3) << height;
    }
}

TEST(ScreenU, SideColumnsWaitForTheAdManagerAndNotchFollowsTheSafeArea) {
    test::TestApp app({1080, 1920});
    EXPECT_NEAR(ScreenU::GetPadMainLeftRightHubScale(), 0.92f, 1e-6);
    EXPECT_EQ(ScreenU::GetNotchHeight(), 0);  // a desktop window has no notch

    test::TestApp notched({1080, 2400});
    notched.GetEngine().SetSafeArea(glm::ivec4(0, 0, 1080, 2300));  // 100 px off the top
    // The 100 pixels cut off count as 70, and the 0 read under the first app does not carry over
    // to this one.
    EXPECT_EQ(ScreenU::GetNotchHeight(), 70);
    notched.GetEngine().SetSafeArea(glm::ivec4(0, 0, 1080, 2200));
    EXPECT_EQ(ScreenU::GetNotchHeight(), 70);  // worked out once a run
}

TEST(ScreenshotU, CapturesIntoTheDataFolderAndRefusesEscapes) {
    test::TestApp app({270, 480});
    ScreenshotU::Capture("first.png");
    // The file is looked for only after a frame has run, not straight after the call.
    app.Frames(1);
    EXPECT_TRUE(std::filesystem::exists(app.Folder() / "Screenshot/first.png"));
    test::ExpectLoggedErrors({"leaves the data folder"});
    ScreenshotU::Capture_("../outside.png");
    app.Frames(1);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(app.Folder().path()).parent_path() / "outside.png"));
}

}  // namespace
}  // namespace vr
