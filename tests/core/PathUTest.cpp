#include "core/CoreState.h"
#include "core/PathU.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/LoaderFixture.h"

namespace vr {
namespace {

// A run on a device of one tier.
class TierRun {
public:
    explicit TierRun(PerformLevel tier) { test::SetTier(state_, tier); }
    CoreState& State() { return state_; }

private:
    ManualClock clock_;
    CoreState state_{clock_, clock_, 1};
    ScopedCoreState installed_{state_};
};

constexpr std::string_view kSpecialRow = "Prefabs/Element/Special/Total/SpecialRow";
constexpr std::string_view kSmallSpecialRow = "Prefabs/Element/Special/Total_superlow/SpecialRow";

TEST(PathU, AVariantIsWorkedOutOnceARun) {
    TierRun run(PerformLevel::Low);
    EXPECT_EQ(PathU::GetResLowHighPath(kSpecialRow), kSmallSpecialRow);
    test::SetTier(run.State(), PerformLevel::High);  // the figures change under a running game
    EXPECT_EQ(PathU::GetResLowHighPath(kSpecialRow), kSmallSpecialRow);
    // An address first asked now takes the tier of now; the level-end effects have small variants too.
    EXPECT_EQ(PathU::GetResLowHighPath("Prefabs/UI/LevelScene/LevelDone/LevelSucessStarSpine"),
              "Prefabs/UI/LevelScene/LevelDone/LevelSucessStarSpine");
    TierRun low(PerformLevel::SuperLow);
    EXPECT_EQ(PathU::GetResLowHighPath("Prefabs/UI/LevelScene/LevelDone/LevelSucessStarSpine"),
              "Prefabs/UI/LevelScene/LevelDone_superlow/LevelSucessStarSpine");
    EXPECT_EQ(PathU::GetResLowHighPath("Effects/Spine/UI/MainScene/GiftBoxSpine4"),
              "Effects/Spine/UI/MainScene_high/GiftBoxSpine4");
    EXPECT_EQ(PathU::GetHighLowPathsuffix(false), "_low");
}

// Smaller art on weaker devices is drawn larger by as much, so that it keeps its size on screen.
TEST(ResScaleU, StoryAndDressArtKeepTheirSizeOnEveryTier) {
    struct Case {
        PerformLevel tier;
        std::string_view storyRole;
        float storyRoleScale;
        std::string_view body;
        float bodyScale;
        std::string_view dressBg;
        float bgScale;
    };
    const Case cases[] = {
        {PerformLevel::SuperLow, "NotAtlas/Story_Role_superLow", 2.0f, "NotAtlas/Dress_RolePart_low/Role", 5.0f / 3,
         "DressBg001_superLow", 10.0f / 3},
        {PerformLevel::Low, "NotAtlas/Story_Role_low", 1 / 0.7f, "NotAtlas/Dress_RolePart_low/Role", 5.0f / 3,
         "DressBg001_low", 2},
        {PerformLevel::Mid, "NotAtlas/Story_Role_high", 1, "NotAtlas/Dress_RolePart_high/Role", 1, "DressBg001", 1},
        {PerformLevel::High, "NotAtlas/Story_Role_high", 1, "NotAtlas/Dress_RolePart_superHigh/Role", 0.5f,
         "DressBg001", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.tier)));
        TierRun run(c.tier);
        EXPECT_EQ(ResScaleU::GetStoryRolePath(), c.storyRole);
        EXPECT_FLOAT_EQ(ResScaleU::GetStoryRoleScale(), c.storyRoleScale);
        EXPECT_EQ(ResScaleU::GetDressRoleBodyPngPath(), c.body);
        EXPECT_FLOAT_EQ(ResScaleU::GetDressRoleScale(), c.bodyScale);
        EXPECT_EQ(ResScaleU::GetDressBgName(5), c.dressBg);
        EXPECT_FLOAT_EQ(ResScaleU::GetDressBgScale(), c.bgScale);
        bool low = c.tier <= PerformLevel::Low;
        EXPECT_EQ(ResScaleU::GetStoryBgPath("StoryBg001"), low ? "NotAtlas/Story_Bg_low" : "NotAtlas/Story_Bg_high");
        EXPECT_FLOAT_EQ(ResScaleU::GetStoryBgScale("StoryBg001"), low ? 2 : 1);
        // The one background drawn only large.
        EXPECT_EQ(ResScaleU::GetStoryBgPath("StoryBg002"), "NotAtlas/Story_Bg_high");
        EXPECT_FLOAT_EQ(ResScaleU::GetStoryBgScale("StoryBg002"), 1);
    }
}

TEST(ResScaleU, JewelleryAndToolsComeFromTheLargestFolderOnEveryTier) {
    for (auto tier : {PerformLevel::SuperLow, PerformLevel::Low, PerformLevel::Mid, PerformLevel::High}) {
        TierRun run(tier);
        for (int dressId : {207001, 212003, 213001})
            EXPECT_EQ(ResScaleU::GetDressRolePartPrefabPath(dressId, 7),
                      fmt::format("Prefabs/UI/Dress/RolePart_superHigh/{}/{}", dressId / 1000, dressId))
                << EnumName(tier);
    }
}

}  // namespace
}  // namespace vr
