/*
 * Sets the seasonal theme or the dress chapter in the save's records and checks the resource paths
 * the name helpers then return. The fixture opens a fresh save before each test, so the first
 * paths read are those of untouched records, with no season in the folder name.
 */
#include "SaveFixture.h"

#include "app/player/PlayerData.h"
#include "core/NameAlert.h"
#include "core/PathU.h"
#include "meta/daily/WeekendSaleData.h"
#include "meta/events/BattlePassData.h"
#include "meta/merge/MergeData.h"

namespace vr {
namespace {

using ThemedPathsTest = test::SaveFixture;

// Each activity's windows follow the season stored in that activity's own record, and only that one.
TEST_F(ThemedPathsTest, ActivityWindowsFollowTheirOwnRecordsSeason) {
    EXPECT_EQ(NameAlert::Alert_BattlePass(), "Prefabs_remote/UI/BattlePass/BattlePassAlert");
    EXPECT_EQ(NameAlert::Alert_MergeView(), "Prefabs_remote/UI/Merge/MergeView");
    EXPECT_EQ(NameAlert::Alert_WeekendGift(), "Prefabs_remote/UI/WeekendGift/WeekendGiftAlert");

    // Three different seasons, so a path built from another activity's record would carry the
    // wrong suffix.
    BattlePassData::Instance().Theme = ActivityTheme::Christmas;
    MergeData::Instance().Theme = ActivityTheme::Halloween;
    WeekendSaleData::Instance().Theme = ActivityTheme::BlackFriday;
    EXPECT_EQ(NameAlert::Alert_BattlePassFinished(), "Prefabs_remote/UI/BattlePass_Christmas/BattlePassFinishedAlert");
    EXPECT_EQ(NameAlert::Alert_MergeStart(), "Prefabs_remote/UI/Merge_Halloween/MergeStartAlert");
    EXPECT_EQ(NameAlert::Alert_WeekendGift(), "Prefabs_remote/UI/WeekendGift_BlackFriday/WeekendGiftAlert");

    // The folder suffix need not be the enumerator's name: ThanksgivingDay gives "_Thanksgiving".
    // The battle pass stays on Christmas, set above.
    MergeData::Instance().Theme = ActivityTheme::ThanksgivingDay;
    EXPECT_EQ(NameAlert::Alert_MergeNewItem(), "Prefabs_remote/UI/Merge_Thanksgiving/MergeNewItem");
    EXPECT_EQ(NameAlert::Alert_BattlePassGuide(), "Prefabs_remote/UI/BattlePass_Christmas/BattlePassGuideAlert");
}

TEST_F(ThemedPathsTest, TheDressBackgroundFollowsThePlayersChapter) {
    // Chapters 6 and 9 share one background. Only the prefix is compared, so the rest of the name
    // may vary.
    const std::pair<int32_t, const char*> cases[] = {{1, "DressBg001"}, {6, "DressBg002"}, {9, "DressBg002"}};
    for (auto [chapter, name] : cases) {
        PlayerData::Instance().SetDressChapterId(chapter);
        EXPECT_TRUE(ResScaleU::GetDressBgName().starts_with(name)) << chapter << ": " << ResScaleU::GetDressBgName();
    }
}

}  // namespace
}  // namespace vr
