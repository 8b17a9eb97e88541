// The windows of the winning streak and the super colour: the start window's streak box and the help it opens with
// the stage reached lit and each gift's boosters from the table, the super colour bar and its line in the counting
// words of each language, the explanation's staged reveal, and the burst that plays once a round.
#include "app/player/PlayerData.h"
#include "app/tables/ExcelFiles.h"
#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"
#include "app/text/TextU.h"
#include "core/TimeU.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "play/SuperColorData.h"
#include "play/WinningStreakData.h"
#include "play/WinningStreakLogic.h"
#include "play/flow/windows/GameStartAlert.h"
#include "play/flow/windows/SuperColorAlert.h"
#include "play/flow/windows/SuperColorInfoAlert.h"
#include "play/flow/windows/WinningStreakAlert.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include "support/OnlineConfig.h"
#include "support/TestApp.h"

namespace vr {
namespace {

// Each test puts its state into the shared player, streak or super colour singletons before it
// opens a window, then checks the window's own nodes, texts and pictures. Windows appear some
// frames after they are asked for, so a test waits until AlertMgr can find one at its path before
// touching it. Staged changes are checked by letting app time run between two readings. The
// fixture first loads the tables, fonts, languages and online config that these windows draw on.
std::shared_ptr<LevelConfig> Level(int id) {
    auto cfg = std::make_shared<LevelConfig>();
    cfg->levelId = id;
    auto goal = std::make_shared<LevelTarget>();
    goal->targetType = LevelTargetType::Collect;
    goal->collectType = LevelCollectType::JewelRed;
    goal->collectCount = 10;
    cfg->levelTargetConfig->levelTargetList.push_back(goal);
    return cfg;
}

struct StreakAndSuperColorWindowsTest : testing::Test {
    // Declared before mgr because members are built in order: the app must exist before
    // AlertMgr::Instance() is asked for.
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();

    // Each load runs over several frames, so the constructor pumps the app until it is done. The
    // tables come before the languages. The last check is an EXPECT because gtest's fatal
    // assertions cannot be used in a constructor.
    StreakAndSuperColorWindowsTest() {
        bool loaded = false;
        ExcelFiles::LoadAll(OwnedCallback<>([&loaded] { loaded = true; }));
        app.FramesUntil([&] { return loaded; });
        FontMgr::Instance().Init();
        LangMgr::Init();
        app.FramesUntil([] { return LangMgr::isLanguageReady() && FontMgr::Instance().IsDefaultFontReady; });
        EXPECT_TRUE(test::AskOnlineConfig(app));
    }
    // Waits for the window to be registered, then 0.3 s more, so a test sees it a little after
    // opening and not in its first frame. A check that needs the first frames must do its own
    // waiting.
    template <typename T>
    T& Wait(std::string_view path) {
        app.FramesUntil([&] { return mgr.GetAlert(std::string(path)) != nullptr; });
        app.Seconds(0.3);
        T* window = mgr.GetAlert<T>(std::string(path));
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // The count is written last, after the unlocked level and the refresh, so nothing the refresh
    // does to it can change what the test asked for. A failed ASSERT here leaves only this helper;
    // the calling test still runs on.
    void StreakOf(int count) {
        PlayerData::Instance().SetMaxUnlockLevelId(40);
        WinningStreakLogic::Instance().RefreshLogic(TimeU::Now());
        ASSERT_TRUE(WinningStreakLogic::Instance().IsModuleOpen());
        WinningStreakData::Instance().WinningStreakCount = count;
    }
};

TEST_F(StreakAndSuperColorWindowsTest, TheStreakBoxOpensTheHelpWithTheStageReachedLitAndEachGiftsBoosters) {
    StreakOf(2);
    GameStartAlert::Open(Level(40), false);
    GameStartAlert& start = Wait<GameStartAlert>(GameStartAlert::kPath);
    EXPECT_TRUE(start.AreaWinningStreak->ActiveSelf());
    EXPECT_FALSE(start.AreaNormal->ActiveSelf());
    EXPECT_TRUE(start.winningStreakStarEff->ActiveSelf());
    EXPECT_EQ(start.winningStreakProgress->curValue, 2);

    start.OnClickWinningStreakHelp();
    WinningStreakAlert& help = Wait<WinningStreakAlert>(WinningStreakAlert::kPath);
    // A streak of 2 lights the second stage alone: the first is not kept lit on the way up.
    EXPECT_FALSE(help.selectObj1->ActiveSelf());
    EXPECT_TRUE(help.selectObj2->ActiveSelf());
    EXPECT_FALSE(help.selectObj3->ActiveSelf());
    // The table gives two, three and four boosters; the icons left over stay hidden.
    const std::vector<Ref<Image>>* stages[] = {&help.stage1Icons, &help.stage2Icons, &help.stage3Icons};
    for (size_t s = 0; s < 3; ++s) {
        int shown = 0;
        for (const Ref<Image>& icon : *stages[s]) shown += icon->GetNode().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, static_cast<int>(s) + 2) << "stage " << s + 1;
    }
    help.OnCloseBtn();
    app.Seconds(0.3);
    EXPECT_EQ(mgr.GetAlert(std::string(WinningStreakAlert::kPath)), nullptr);
    EXPECT_NE(mgr.GetAlert(std::string(GameStartAlert::kPath)), nullptr) << "the start window stays under it";
}

TEST_F(StreakAndSuperColorWindowsTest, TheRetryWindowShowsTheLostStreakFallingToNothing) {
    StreakOf(0);
    // Set after StreakOf, whose refresh has then already run. The present count is 0 and the
    // previous one 2, which gives the retry window a loss to show.
    WinningStreakData::Instance().WinningStreakPreCount = 2;
    GameStartAlert::Open(Level(40), true);
    GameStartAlert& retry = Wait<GameStartAlert>(GameStartAlert::kPath);
    EXPECT_TRUE(retry.RestartWinningStreak->ActiveSelf());
    EXPECT_FALSE(retry.AreaWinningStreak->ActiveSelf()) << "the normal start's box belongs to a normal start";
    // About 0.3 s after opening the bar still stands on the old 2 with that streak's gift. The
    // further 1.6 s below cover the fall to 0, when the effect appears and both gift and shadow
    // change to their 0 pictures.
    EXPECT_EQ(retry.RestartWinningStreakProgress->curValue, 2);
    EXPECT_NE(retry.RestartWinningStreakGift->picture.str().find("box2"), std::string::npos);
    EXPECT_FALSE(retry.RestartWinningStreakEff->ActiveSelf());
    app.Seconds(1.6);
    EXPECT_EQ(retry.RestartWinningStreakProgress->curValue, 0);
    EXPECT_TRUE(retry.RestartWinningStreakEff->ActiveSelf());
    EXPECT_NE(retry.RestartWinningStreakGift->picture.str().find("box0"), std::string::npos);
    EXPECT_NE(retry.RestartWinningStreakGiftShadow->picture.str().find("shadow_0"), std::string::npos);
}

TEST_F(StreakAndSuperColorWindowsTest, TheLevelsStillToWinAreCountedInEachLanguagesWords) {
    // Expected text keys for a count. English parts 1 from 4, Russian needs three keys (1, 3 and 7
    // each take another), while Japanese and Traditional Chinese stay on 2021003 even for 5 and 2.
    struct Case {
        LangType lang;
        int n;
        std::string_view text;
    };
    for (const Case& c :
         {Case{LangType::EN, 1, "2021003"}, Case{LangType::EN, 4, "2021010"}, Case{LangType::PL, 9, "2021010"},
          Case{LangType::RU, 1, "2021003"}, Case{LangType::RU, 3, "2021010"}, Case{LangType::RU, 7, "2021011"},
          Case{LangType::JP, 5, "2021003"}, Case{LangType::ZHT, 2, "2021003"}}) {
        EXPECT_EQ(SuperColorAlert::LevelsToWinText(c.lang, c.n), c.text) << EnumName(c.lang) << " " << c.n;
    }
}

TEST_F(StreakAndSuperColorWindowsTest, TheBarShowsTheWinsAndItsLineWhatIsLeft) {
    SuperColorData& data = SuperColorData::Instance();
    data.SuperColorState = 1;
    data.SuperColorWinStreakCount = 9;
    SuperColorAlert::Open();
    SuperColorAlert& window = Wait<SuperColorAlert>(SuperColorAlert::kPath);
    // Both lambdas read the live window at each call, so they can be used again after every
    // SetProgress.
    auto width = [&] { return RectTransform::Of(*window.progressTrans).SizeDelta().x; };
    auto marks = [&] {
        int shown = 0;
        for (const Ref<Node>& mark : window.passedLine) shown += mark->ActiveSelf() ? 1 : 0;
        return shown;
    };
    EXPECT_NEAR(width(), 9 * SuperColorAlert::kStepWidth, 0.01);
    // Marks stand between steps, so there is one fewer than the wins shown: 9 wins give 8, a full
    // bar of 10 gives 9, and 0 wins give 0, not -1.
    EXPECT_EQ(marks(), 8);
    // Ten wins fill the bar, so 10 - 9 leaves 1. An empty bar uses a line of its own with the
    // whole 10 in it, and a full one a line without a number.
    EXPECT_EQ(window.descTxt->text, TextU::GetFormatText("2021003", 1));
    window.SetProgress(0);
    EXPECT_EQ(window.descTxt->text, TextU::GetFormatText("2021002", 10));
    EXPECT_EQ(marks(), 0);
    window.SetProgress(14);  // an active bar past ten shows full
    EXPECT_NEAR(width(), 10 * SuperColorAlert::kStepWidth, 0.01);
    EXPECT_EQ(marks(), 9);
    EXPECT_EQ(window.descTxt->text, TextU::GetText("2021004"));
}

TEST_F(StreakAndSuperColorWindowsTest, TheExplanationRevealsItsStepsInTurnThenLeadsBack) {
    EXPECT_FLOAT_EQ(SuperColorInfoAlert::SpacingFor(1920), 60.0f);
    EXPECT_FLOAT_EQ(SuperColorInfoAlert::SpacingFor(2160), 90.0f);
    EXPECT_FLOAT_EQ(SuperColorInfoAlert::SpacingFor(2600), 120.0f);
    SuperColorAlert::Open();
    SuperColorAlert& window = Wait<SuperColorAlert>(SuperColorAlert::kPath);
    window.OnInfoBtn();
    // Wait is not used here: its extra 0.3 s would run into the reveal, and the checks below need
    // the mask up and the last step still near scale 0.
    app.FramesUntil([&] { return mgr.GetAlert(std::string(SuperColorAlert::kInfoPath)) != nullptr; });
    app.Frames(1);
    auto& info = *mgr.GetAlert<SuperColorInfoAlert>(std::string(SuperColorAlert::kInfoPath));
    // There must be one delay for each step. It is an ASSERT so that the test stops before back()
    // is read from a list that does not match.
    ASSERT_EQ(info.Delays().size(), info.aniObjs.size());
    EXPECT_TRUE(info.mask->ActiveSelf()) << "no taps while the steps come up";
    EXPECT_LT(info.aniObjs.back()->LocalScale().x, 0.01f);
    app.Seconds(3);
    for (const Ref<Node>& step : info.aniObjs) EXPECT_FLOAT_EQ(step->LocalScale().x, 1.0f);
    EXPECT_FALSE(info.mask->ActiveSelf());
    EXPECT_TRUE(info.tapToContinue->GetNode().ActiveSelf());
    info.OnClose();
    // Called before any frame passes, while the window still exists. After the 0.5 s below, info
    // must not be used, as its window is gone.
    info.OnClose();  // a second tap opens nothing more
    app.Seconds(0.5);
    EXPECT_EQ(mgr.GetAlert(std::string(SuperColorAlert::kInfoPath)), nullptr);
    EXPECT_NE(mgr.GetAlert(std::string(SuperColorAlert::kPath)), nullptr);
}

TEST_F(StreakAndSuperColorWindowsTest, TheBurstPlaysOnceARoundAndAgainAfterAReset) {
    SuperColorAlert::Open();
    SuperColorAlert& window = Wait<SuperColorAlert>(SuperColorAlert::kPath);
    CyclePlayParticle& cycle = *window.particle;
    // The wait for the window has already used up part of a round, so the clock is reset to
    // measure a whole one from here.
    cycle.ResetTime();
    app.Frames(1);
    EXPECT_FALSE(cycle.roundPlayed);
    app.Seconds(cycle.roundTime + 0.1f);
    EXPECT_TRUE(cycle.roundPlayed);
    EXPECT_TRUE(cycle.content->ActiveSelf());
    // Hidden by hand so that a second play in the same round would show itself by turning the
    // content on again. Another full round time passes without that; only ResetTime lets it play
    // once more.
    cycle.content->SetActive(false);
    app.Seconds(cycle.roundTime + 0.1f);
    EXPECT_FALSE(cycle.content->ActiveSelf()) << "once per round";
    cycle.ResetTime();
    app.Seconds(cycle.roundTime + 0.1f);
    EXPECT_TRUE(cycle.content->ActiveSelf());
}

}  // namespace
}  // namespace vr
