/*
 * Plays sounds, music and vibrations through a whole test app on a manual clock and checks what
 * was let through. Three records answer that: the log tells which sounds were started, the audio
 * system which are still playing, and the platform which taps and vibrations were given.
 * Cool-downs and spacings are tried by moving the clock alone, while a playing sound is looked for
 * after frames have run. The switches are saved preferences, so one test starts a second app on
 * the same folder to see them kept.
 */
#include "app/AudioMgr.h"

#include "app/DeviceU.h"
#include "app/audio/BackgroundMusic.h"
#include "app/audio/HapticU.h"
#include "app/audio/VibratorU.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/PrefsDB.h"
#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"
#include "backends/Backends.h"
#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "play/flow/LevelLogic.h"
#include "services/ABMgr.h"
#include "ui/AlertMgr.h"
#include "ui/dialogs/CommonDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "support/TestApp.h"
#include "support/TestLog.h"
#include "support/Texts.h"

namespace vr {
namespace {

// A phone of the top tier, so that the vibration variant may apply.
std::vector<std::pair<std::string, std::string>> HighDevice() {
    return {{"device.memoryMB", "8192"},
            {"device.cpuMHz", "3000"},
            {"device.cpuCount", "8"},
            {"device.gpuMB", "4096"},
            {"device.screenWidth", "1080"}};
}

class Audio : public ::testing::Test {
protected:
    // The app is a member and so is up before this body runs; the audio manager is asked for here
    // so that it exists before the first sound.
    Audio() : app({540, 960}, HighDevice()) { AudioMgr::Instance(); }

    ManualClock& Clock() { return *app.GetEngine().VirtualClock(); }
    AudioSystem& Sounds() { return app.GetEngine().Audio(); }
    // How many times the sound was started since the test began.
    int Starts(std::string_view name) {
        int count = 0;
        // The whole message is compared, so a sound whose name merely begins with this one is not
        // counted.
        for (const auto& m : test::LoggedMessages()) count += m == "PlaySound: " + std::string(name);
        return count;
    }
    Platform& Device() { return app.Get().Services().GetPlatform(); }
    size_t Feedback(std::string_view kind) {
        size_t n = 0;
        for (const auto& f : Device().FeedbackGiven()) n += f.kind == kind;
        return n;
    }

    // gtest makes a new fixture object for each test, so no test hears sounds left by another.
    test::TestApp app;
};

TEST_F(Audio, EachNameStartsAtMostOncePerCoolDown) {
    struct Case {
        std::string_view name;
        int64_t gapMs;
        int starts;
    };
    // The gaps sit on both sides of the limit: after 49 ms the second request is dropped, after
    // exactly 50 ms it starts, and likewise at 129 and 130 ms. Every case has its own name, so no
    // cool-down reaches into the next case.
    for (Case c : {Case{"Common/SFX_Pop", 49, 1}, Case{"Common/SFX_Sparkle", 50, 2},
                   Case{"LevelScene/Special_Plane_Hit", 129, 1}, Case{"LevelScene/Special_Plane_Take_Off", 130, 2}}) {
        AudioMgr::PlaySound(c.name);
        Clock().Advance(c.gapMs);
        AudioMgr::PlaySound(c.name);
        EXPECT_EQ(Starts(c.name), c.starts) << c.name << " " << c.gapMs;
    }
    // The tally, asked for every 100 ms, sounds once every 2 s.
    for (int i = 0; i < 41; ++i) {
        AudioMgr::PlaySound("LevelScene/Coin_Counter");
        Clock().Advance(100);
    }
    // The 41 requests fall at 0 to 4000 ms; those at 0, 2000 and 4000 start.
    EXPECT_EQ(Starts("LevelScene/Coin_Counter"), 3);
}

// With no time server the game's clock is the device's; a player setting it back must not silence what played.
TEST_F(Audio, SettingTheClockBackEndsTheCoolDownsAndTheTapSpacing) {
    ABMgr::abVersion_Vibrate() = 1;
    AudioMgr::PlaySound("Common/SFX_ButtonClick");
    const int64_t before = Clock().NowEpochMs();
    // One hour back. The time since the last start is now negative, and a plain "less than the
    // cool-down" check would hold the sound until the clock had caught up.
    Clock().SetEpochMs(before - 3'600'000);
    AudioMgr::PlaySound("Common/SFX_ButtonClick");
    EXPECT_EQ(Starts("Common/SFX_ButtonClick"), 2);
    EXPECT_EQ(Feedback("tap"), 2u);
    // From the new time on, the cool-down holds again.
    AudioMgr::PlaySound("Common/SFX_ButtonClick");
    EXPECT_EQ(Starts("Common/SFX_ButtonClick"), 2);
    EXPECT_EQ(Feedback("tap"), 2u);
}

TEST_F(Audio, TwentyClearsInOneFramePlayOneSound) {
    // The clock does not move inside the loop, so the 19 later requests all fall within the first
    // one's cool-down.
    for (int i = 0; i < 20; ++i) AudioMgr::PlaySound("Common/SFX_Pop");
    app.Frames(2);
    EXPECT_EQ(Sounds().PlayingCount("Common/SFX_Pop"), 1);
    // A sound that does not loop gives its player back by itself after its clip.
    app.Seconds(*Sounds().ClipSeconds("Common/SFX_Pop") + 0.3);
    EXPECT_EQ(Sounds().PlayingCount("Common/SFX_Pop"), 0);
}

TEST_F(Audio, TheSoundSwitchSilencesButClicksStillTap) {
    ABMgr::abVersion_Vibrate() = 1;
    AudioMgr::SetSoundOn(false);
    AudioMgr::PlaySound("Common/SFX_ButtonClick");
    app.Frames(2);
    // No start is even logged: the request is turned away, not played at zero volume. The tap
    // below does not depend on the sound switch.
    EXPECT_EQ(Starts("Common/SFX_ButtonClick"), 0);
    EXPECT_EQ(Sounds().PlayingCount(), 0);
    EXPECT_EQ(Feedback("tap"), 1u);
}

TEST_F(Audio, StoppingAllSoundsKeepsTheClickAndADelayedStopCanBeTakenBack) {
    AudioMgr::PlaySound("LevelScene/Coin_Counter", 1, true);
    app.Frames(2);
    AudioMgr::ToggleSound(false, 1.0f);  // off, stopping in 1 s
    app.Seconds(0.5);
    // The first argument is not the new state: both calls pass false, yet the first turns sound
    // off and this one turns it on.
    AudioMgr::ToggleSound(false, 0);  // back on within the delay
    app.Seconds(1);
    // 1.5 s have passed since the first toggle, well beyond the 1 s delay, so a stop still pending
    // would have ended the loop by now.
    EXPECT_EQ(Sounds().PlayingCount("LevelScene/Coin_Counter"), 1);
    AudioMgr::PlaySound("Common/SFX_ButtonClick");
    app.Frames(1);
    AudioMgr::StopAllSound();
    app.Frames(1);
    EXPECT_EQ(Sounds().PlayingCount("LevelScene/Coin_Counter"), 0);
    EXPECT_EQ(Sounds().PlayingCount("Common/SFX_ButtonClick"), 1);
    // The loop stays recorded until the release.
    ASSERT_EQ(AudioMgr::Instance()->soundPathList, std::vector<std::string>{"LevelScene/Coin_Counter"});
    AudioMgr::Release();
    EXPECT_TRUE(AudioMgr::Instance()->soundPathList.empty());
}

TEST_F(Audio, WhileTheBoardIsHiddenOnlyTheEndScreensSoundsPlay) {
    Node& level = app.GetEngine().GetWorld().CreateNode("LevelLogic");
    level.Add<LevelLogic>().isChessHided = true;
    AudioMgr::PlaySound("LevelScene/You_Win");
    AudioMgr::PlaySound("Common/SFX_Pop");
    EXPECT_EQ(Starts("LevelScene/You_Win"), 1);
    EXPECT_EQ(Starts("Common/SFX_Pop"), 0);
    // The fourth argument lets a sound through while the board is hidden. The clock has not moved
    // since the refused request above, so a refusal starts no cool-down.
    AudioMgr::PlaySound("Common/SFX_Pop", 1, false, true);
    EXPECT_EQ(Starts("Common/SFX_Pop"), 1);
}

TEST_F(Audio, MusicOffMutesTellsThePlayerAndIsKept) {
    AudioMgrU::PlayBGM_InMainScene();
    app.Frames(2);
    EXPECT_EQ(Sounds().MusicAddress(), "LevelScene/A_MainScene1");
    EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.8f);
    AudioMgr::FadeInMusic(0);  // no duration: full volume, not the track's
    EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 1.0f);
    AudioMgr::FadeOutMusic(0.5f);
    // Slightly longer than the 0.5 s fade, so the volume has reached its end.
    app.Seconds(0.6);
    EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.0f);

    // The tip's words come from the text tables, which must be loaded before the toggle shows it.
    ASSERT_NO_FATAL_FAILURE(test::LoadTexts(app));
    // Music starts on, so one toggle turns it off. As with the sound toggle, the argument is not
    // the new state: the restart test passes false and ends up off as well.
    AudioMgr::ToggleMusic(true);
    EXPECT_TRUE(Sounds().MusicMuted());
    EXPECT_FALSE(PrefsDB::IsBGMOn());
    app.Frames(3);
    auto* tip = AlertMgr::Instance()->GetAlert<TipAlert>(std::string(TipAlert::kPath));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->txtTip->Text(), "Music off");
}

TEST_F(Audio, LevelMusicIsEitherTrackAtItsOwnVolume) {
    std::map<std::string, float> heard;
    for (int draw = 0; draw < 40; ++draw) {
        AudioMgrU::PlayBGM_InLevelScene();
        app.Frames(2);
        // Read after two frames, when the new track has taken over; a track drawn again just
        // overwrites its entry.
        heard[std::string(Sounds().MusicAddress())] = Sounds().MusicVolume();
    }
    // Comparing the whole map also rules out a third track. With even odds, 40 draws miss one of
    // the two about twice in 10^12 runs.
    EXPECT_EQ(heard,
              (std::map<std::string, float>{{"LevelScene/A_LevelScene1", 1.0f}, {"LevelScene/A_LevelScene2", 0.8f}}));
}

// A scene switch stops the effects and releases what looped; the track that is playing plays on.
TEST_F(Audio, ReleasingAtASceneSwitchLeavesThePlayingTrackPlaying) {
    AudioMgrU::PlayBGM_InMainScene();
    app.Frames(2);
    ASSERT_EQ(AudioMgr::Instance()->soundPathList, std::vector<std::string>{"LevelScene/A_MainScene1"});
    AudioMgr::StopAllSound();
    AudioMgr::Release();
    // Gives a track stopped by mistake the time to fall silent before it is looked at.
    app.Seconds(1);
    EXPECT_TRUE(Sounds().IsMusicPlaying());
    EXPECT_EQ(Sounds().MusicAddress(), "LevelScene/A_MainScene1");
    EXPECT_TRUE(AudioMgr::Instance()->soundPathList.empty());
}

TEST(AudioSwitches, MusicOffIsKeptAcrossARestart) {
    // Outlives both apps. The inner block ends the first one before the second opens the same
    // folder.
    test::TempFolder folder;
    {
        test::TestApp app({540, 960}, {}, folder.path());
        AudioMgr::ToggleMusic(false);
    }
    test::TestApp app({540, 960}, {}, folder.path());
    EXPECT_FALSE(PrefsDB::IsBGMOn());
    AudioMgr::Instance();
    app.Frames(2);  // the music player starts muted
    EXPECT_TRUE(app.GetEngine().Audio().MusicMuted());
}

TEST_F(Audio, ADevelopersOwnRecordingPlaysByWhatItHolds) {
    namespace fs = std::filesystem;
    fs::path own = fs::path(app.Folder().path()) / "Sounds/Common";
    fs::create_directories(own);
    // A WAV recording saved under an MP3 name still plays.
    fs::copy_file(app.GetEngine().Assets().Locate("Common/SFX_Pop"), own / "SFX_Sparkle.mp3");
    AudioMgr::PlaySound("Common/SFX_Sparkle");
    app.Frames(2);
    EXPECT_EQ(Sounds().PlayingCount("Common/SFX_Sparkle"), 1);
    // The length of the pop's clip shows that the copied file was played and not the game's own
    // sparkle.
    EXPECT_NEAR(*Sounds().ClipSeconds("Common/SFX_Sparkle"), *Sounds().ClipSeconds("Common/SFX_Pop"), 1e-6);
    // Something that is no sound at all is refused with a clear error.
    std::ofstream(own / "SFX_ClickClose.ogg") << "<html>not a sound</html>";
    test::ExpectLoggedErrors({"加载音频文件失败"});
    AudioMgr::PlaySound("Common/SFX_ClickClose");
    app.Frames(2);
    EXPECT_EQ(Sounds().PlayingCount("Common/SFX_ClickClose"), 0);
}

TEST_F(Audio, SpendingCoinsPlaysTheSpendSoundAndEarningThemDoesNot) {
    PlayerData::Instance().SetCoinCount(100);
    // Item 2 is the coins: 100 + 20 - 30 leaves the 90 checked below.
    RewardU::PickReward(2, 20, "LevelSuccess");
    EXPECT_EQ(Starts("Common/Coin_Spend"), 0);
    RewardU::CostItem(2, 30, "LifeStore");
    app.Frames(1);
    EXPECT_EQ(PlayerData::Instance().CoinCount(), 90);
    EXPECT_EQ(Starts("Common/Coin_Spend"), 1);
    EXPECT_EQ(Sounds().PlayingCount("Common/Coin_Spend"), 1);
}

TEST_F(Audio, HapticTapsAreSpacedAndGatedBySwitches) {
    ASSERT_TRUE(DeviceU::IsDevicePerform_BE(PerformLevel::High));
    HapticU::Vibrate();
    EXPECT_EQ(Feedback("tap"), 0u);  // the variant is off until the main screen reads it
    ABMgr::abVersion_Vibrate() = 1;
    HapticU::Vibrate();
    Clock().Advance(99);
    HapticU::Vibrate();
    EXPECT_EQ(Feedback("tap"), 1u);
    // 100 ms after the tap that was given. The request refused at 99 ms did not restart the
    // spacing, or this one would be held back too.
    Clock().Advance(1);
    HapticU::Vibrate();
    EXPECT_EQ(Feedback("tap"), 2u);
    PrefsDB::SetIsVibrateOn(false);
    // Longer than the spacing, so the switch alone can be what holds this tap back.
    Clock().Advance(200);
    HapticU::Vibrate();
    EXPECT_EQ(Feedback("tap"), 2u);
    // A tap that fails still holds the next one back.
    PrefsDB::SetIsVibrateOn(true);
    Device().RegisterBridge("android.view.View", "performHapticFeedback",
                            [](const Json&) -> Json { throw std::runtime_error("no view"); });
    Clock().Advance(200);
    int64_t before = HapticU::lastVibrateTime();
    HapticU::Vibrate();
    // The time of the last tap moves on although the bridge threw, and the exception stays inside
    // the call: it ends up in the log, not with the caller.
    EXPECT_GT(HapticU::lastVibrateTime(), before);
    bool logged = false;
    for (const auto& m : test::LoggedMessages()) logged = logged || m.starts_with("HapticFeedback failed: ");
    EXPECT_TRUE(logged);
}

TEST_F(Audio, TimedVibrationsByLengthSwitchAndDevice) {
    test::ExpectLoggedErrors({"震动！"});
    AudioMgr::PlayVibrate(EVibatorType::Normal);
    ASSERT_EQ(Feedback("vibrate"), 1u);
    EXPECT_EQ(Device().FeedbackGiven().back().millis, 200);
    PrefsDB::SetIsVibrateOn(false);
    AudioMgr::PlayVibrate(EVibatorType::Long);
    EXPECT_EQ(Feedback("vibrate"), 1u);
    // The second argument overrides the switch, which is still off here.
    AudioMgr::PlayVibrate(EVibatorType::VeryLong, true);
    EXPECT_EQ(Device().FeedbackGiven().back().millis, 900);
    // 7 names no kind of vibration; the count stays at the two given so far.
    VibratorU::PlayerVibrator(static_cast<EVibatorType>(7));
    EXPECT_EQ(Feedback("vibrate"), 2u);
    Device().RegisterBridge("android.os.Vibrator", "hasVibrator", [](const Json&) { return Json(false); });
    VibratorU::Play(0, 0, 20);
    EXPECT_EQ(Feedback("vibrate"), 2u);
    EXPECT_EQ(VibratorU::AndroidVersion(), 33);
}

TEST(Vibrator, ASystemThatNamesNoApiLevelUsesThePlainVibration) {
    test::TestApp app({540, 960}, {{"device.os", "Linux 6.1"}});
    EXPECT_EQ(VibratorU::AndroidVersion(), 1);
    Platform& device = app.Get().Services().GetPlatform();
    bool effectMade = false;
    // Replaces the bridge call that builds an effect, to see whether it is made. Android has
    // VibrationEffect from API level 26 on, so a system read as level 1 must be sent the plain
    // length.
    device.RegisterBridge("android.os.VibrationEffect", "createOneShot", [&](const Json& args) {
        effectMade = true;
        return Json(args[0]);
    });
    VibratorU::Vibrate(20);
    EXPECT_FALSE(effectMade);
    ASSERT_EQ(device.FeedbackGiven().size(), 1u);
    EXPECT_EQ(device.FeedbackGiven()[0].millis, 20);
}

}  // namespace
}  // namespace vr
