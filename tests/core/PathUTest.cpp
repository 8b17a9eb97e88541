#include "core/CoreState.h"
#include "core/PathU.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/LoaderFixture.h"
#include "support/TestApp.h"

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

// A template that a tier loads in place of the one asked for ships and builds, on every tier: the game asks for the
// plain address and never looks at the tier itself, so a variant missing from the assets leaves the weaker devices
// without the piece (a missing special left every level unbuilt on a four-core phone).
TEST(PathU, EveryTemplateThatATierSwapsForAVariantShipsAndBuilds) {
    struct Tier {
        PerformLevel tier;
        std::string_view width;
        std::string_view memory;
    };
    const Tier tiers[] = {{PerformLevel::SuperLow, "500", "8000"},
                          {PerformLevel::Low, "700", "8000"},
                          {PerformLevel::Mid, "1080", "3000"},
                          {PerformLevel::High, "1080", "8000"}};
    for (const Tier& t : tiers) {
        SCOPED_TRACE(std::string(EnumName(t.tier)));
        test::TestApp app({1080, 1920}, {{"device.screenWidth", std::string(t.width)},
                                         {"device.memoryMB", std::string(t.memory)},
                                         {"device.cpuMHz", "3000"},
                                         {"device.cpuCount", "8"},
                                         {"device.gpuMB", "2048"}});
        ASSERT_EQ(DeviceU::GetPerformLevel(), t.tier);
        AssetStore& assets = app.GetEngine().Assets();
        int swapped = 0;
        for (const std::string& address : assets.Addresses()) {
            // Only templates have variants.
            if (PathU::GetResLowHighPath(address) == address) continue;
            ++swapped;
            EXPECT_TRUE(assets.Exists(address)) << address << " -> " << PathU::GetResLowHighPath(address);
            EXPECT_TRUE(app.GetEngine().GetTemplates().Prototype(address)) << address;
        }
        // The specials and the level's end swap on the weak devices; the season roles and the big chest on all.
        EXPECT_GE(swapped, t.tier <= PerformLevel::Low ? 6 : 1);
    }
}

}  // namespace
}  // namespace vr
