#include "app/player/PlayerData.h"
#include "meta/dress/DressConfig.h"
#include "meta/dress/DressData.h"
#include "meta/dress/DressLogic.h"
#include "meta/dress/StoryConfig.h"
#include "meta/dress/StoryData.h"
#include "support/DesignTables.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr {
namespace {

// The end of a chapter in the whole game, on the shipped chapters: the last step done, then the finish story's end,
// the reward's flight and the next chapter. The next chapter's start story is taken out of the table, so that it is
// told as none (which says so) and the test does not hang on its window.
struct DressChapterEndTest : testing::Test {
    test::TestApp app{{540, 960}};

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(test::LoadDesignTables(app));
        StoryConfig::Instance().storyConfigDic.erase(2);
    }
    void FinishChapterOne() {
        PlayerData::Instance().SetDressChapterId(1);
        DressChapterPtr chapter = DressConfig::CurrentChapter();
        ASSERT_NE(chapter, nullptr);
        for (const auto& step : chapter->stepConfigList) DressLogic::FinishDressStep(step->stepId, 0);
        ASSERT_TRUE(DressLogic::isDressFinishAll());
    }
    bool ReachesChapterTwo() {
        return app.FramesUntil([] { return PlayerData::Instance().DressChapterId() == 2; });
    }
    static int32_t Coins() { return PlayerData::Instance().CoinCount(); }
};

TEST_F(DressChapterEndTest, TheFinishStoryPaysTheChapterOnceAndOpensTheNext) {
    test::ExpectLoggedErrors({"chapter 2 has no start story"});
    FinishChapterOne();
    StoryData::Instance().hasShowFinishStory = false;
    int32_t coins = Coins();
    DressLogic::Instance().OnDressFinishStoryEnd();
    EXPECT_EQ(Coins(), coins + 200) << "chapter 1 gives 200 coins, granted before they fly";
    EXPECT_EQ(PlayerData::Instance().DressChapterId(), 1) << "the chapter moves on once they have flown";
    ASSERT_TRUE(ReachesChapterTwo());
    EXPECT_EQ(Coins(), coins + 200);
    EXPECT_TRUE(DressData::Instance().finishedStepIdList.empty());
    EXPECT_TRUE(DressData::Instance().selectedDressIndexDic.Empty());
    EXPECT_FALSE(StoryData::Instance().hasShowFinishStory) << "the new chapter's stories are still to see";
}

// The game was left after the reward was granted and before the next chapter: the story is told again, and ends
// with the next chapter but no second reward.
TEST_F(DressChapterEndTest, ATellingAgainAfterAQuitOnlyOpensTheNextChapter) {
    test::ExpectLoggedErrors({"chapter 2 has no start story"});
    FinishChapterOne();
    StoryData::Instance().hasShowFinishStory = true;
    int32_t coins = Coins();
    DressLogic::Instance().OnDressFinishStoryEnd();
    ASSERT_TRUE(ReachesChapterTwo());
    EXPECT_EQ(Coins(), coins);
}

// A chapter the table lacks cannot end: it is logged, nothing is paid and the player stays where she is.
TEST_F(DressChapterEndTest, AChapterTheTableLacksIsRefused) {
    test::ExpectLoggedErrors({"Id:12"});
    PlayerData::Instance().SetDressChapterId(12);
    StoryData::Instance().hasShowFinishStory = false;
    int32_t coins = Coins();
    DressLogic::Instance().OnDressFinishStoryEnd();
    app.Seconds(3);
    EXPECT_EQ(PlayerData::Instance().DressChapterId(), 12);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(StoryData::Instance().hasShowFinishStory);
}

}  // namespace
}  // namespace vr
