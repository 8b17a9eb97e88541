/*
 * Checks the slots through which core/ asks questions that features answer: a slot gives the
 * caller's fallback until a function is registered, and the newest registration wins. The keyed
 * form keeps a separate answer for each key. The last test registers nothing itself but reads the
 * static slots of the game, so it holds only if the features have registered by the time it runs.
 */
#include "core/Answer.h"

#include "core/AddressU.h"
#include "core/AssetQueue.h"
#include "core/CDNMgr.h"
#include "core/CDNU.h"
#include "core/ModuleTypes.h"
#include "core/NameAlert.h"
#include "core/PathU.h"
#include "core/ScreenU.h"
#include "ui/tween/UIEnableMove.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vr {
namespace {

int Seven() { return 7; }
int Eight() { return 8; }
std::vector<std::string> Names() { return {"a", "b"}; }

// Sums what is heard, so that one comparison at the end shows both later values arrived.
int heard = 0;
void Hear(int value) { heard += value; }

TEST(Answer, TheFallbackStandsUntilAnAnswerIsRegisteredAndALaterOneReplacesIt) {
    Answer<int()> question;
    EXPECT_FALSE(question.IsRegistered());
    EXPECT_EQ(question.Ask(-1), -1);
    question.Register(&Seven);
    EXPECT_EQ(question.Ask(-1), 7);
    question.Register(&Eight);
    EXPECT_EQ(question.Ask(-1), 8);

    Answer<void(int)> news;
    news.Tell(5);  // no one listens
    news.Register(&Hear);
    news.Tell(2);
    news.Tell(3);
    // The 5 told before registration is dropped, not kept for the listener: 2 + 3 = 5, where 10
    // would mean it was delivered late.
    EXPECT_EQ(heard, 5);
}

TEST(Answer, EachKeyHasItsOwnAnswer) {
    AnswerBy<HDModuleType, std::vector<std::string>()> lists;
    lists.Register(HDModuleType::Merge, &Names);
    EXPECT_EQ(lists.Ask(HDModuleType::Merge, {}), (std::vector<std::string>{"a", "b"}));
    // A key with no answer gives back the caller's fallback, here an empty list, and asking does
    // not register it.
    EXPECT_TRUE(lists.Ask(HDModuleType::BattlePass, {}).empty());
    EXPECT_FALSE(lists.IsRegistered(HDModuleType::BattlePass));

    AnswerBy<int, int()> numbers;
    numbers.Register(1, &Seven);
    numbers.Register(2, &Eight);
    // Registering key 1 again swaps its answer from 7 to 8 and leaves key 2 alone.
    numbers.Register(1, &Eight);
    EXPECT_EQ(numbers.Ask(1, 0), 8);
    EXPECT_EQ(numbers.Ask(2, 0), 8);
    EXPECT_EQ(numbers.Ask(3, 0), 0);
}

// The foundation names no feature, so a feature that stopped registering would leave core/ on its fallbacks without
// a word: every question that core/ and the widgets ask must be answered in the whole game.
TEST(Answer, EveryQuestionOfTheFoundationIsAnsweredInTheGame) {
    EXPECT_TRUE(ScreenU::bannerLayout.IsRegistered());
    EXPECT_TRUE(ScreenU::adsReady.IsRegistered());
    EXPECT_TRUE(ScreenU::debugScreenHeight.IsRegistered());
    EXPECT_TRUE(ScreenU::debugBoardScale.IsRegistered());
    EXPECT_TRUE(PathU::deviceTier.IsRegistered());
    EXPECT_TRUE(ResScaleU::playerDressChapter.IsRegistered());
    EXPECT_TRUE(CDNMgr::networkAvailable.IsRegistered());
    EXPECT_TRUE(CDNMgr::readRecord.IsRegistered());
    EXPECT_TRUE(CDNMgr::writeRecord.IsRegistered());
    EXPECT_TRUE(CDNU::chapterCoreAssets.IsRegistered());
    EXPECT_TRUE(CDNU::moduleAssets.IsRegistered(HDModuleType::WaterChallenge));
    EXPECT_TRUE(AddressU::diagnosticLog.IsRegistered());
    EXPECT_TRUE(AssetUEx::itemPicture.IsRegistered());
    for (ModuleType activity : {ModuleType::WeekendSale, ModuleType::BattlePass, ModuleType::Merge})
        EXPECT_TRUE(NameAlert::runningTheme.IsRegistered(activity)) << EnumName(activity);
    EXPECT_TRUE(UIEnableMove::levelAwaitingPanel.IsRegistered());
}

}  // namespace
}  // namespace vr
