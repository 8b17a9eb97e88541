/*
 * Checks the bookkeeping of the audio system: which voices are busy, what cooldowns refuse, what
 * mutes and fades leave to be heard, and which clips are held. Time is driven by hand on two
 * tracks: Update moves game time, which ends voices and carries fades, while the ManualClock is
 * the wall time that cooldowns read. The fixture writes silent wave files and one text recipe,
 * then builds the system over them. The tests run with and without a device, so the expected times
 * follow from clip lengths.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFile.h"
#include "engine/base/Clock.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vr {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kRate = 44100;

// The samples are zero, so just the length matters: 0.2 s gives 8820 samples. The stream is a
// temporary that closes at the end of its statement, so the file is complete on return.
void WriteWav(const fs::path& path, double seconds) {
    fs::create_directories(path.parent_path());
    std::vector<int16_t> samples(static_cast<size_t>(seconds * kRate), 0);
    auto bytes = EncodeWav(samples, kRate);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

void WriteText(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Runs each test with the dummy device and with none: the books must agree.
class AudioSystemTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // The last argument, 0, leaves a driver already set in the environment in place.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        root_ = fs::temp_directory_path() /
                fmt::format("vr-audio-{}-{}", getpid(), testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        WriteWav(root_ / "Common/Tick.wav", 0.2);
        WriteWav(root_ / "Common/Other.wav", 0.2);
        WriteWav(root_ / "Common/Third.wav", 0.2);
        WriteWav(root_ / "Music/Menu.wav", 2.0);
        WriteWav(root_ / "Music/Level.wav", 3.0);
        WriteText(root_ / "Common/Chime.sound", "length 0.4\nlayer\nwave sine\npitch E6\nenv 0.002 0.2 0 0.1\n");
        audio_ = std::make_unique<AudioSystem>(clock_, AudioSystem::FolderResolver(root_.string()),
                                               AudioSystem::Options{.useDevice = GetParam(), .voices = 2});
        ASSERT_EQ(audio_->HasDevice(), GetParam());
    }
    void TearDown() override {
        audio_.reset();
        fs::remove_all(root_);
    }
    // Moves game time in frames, and the wall clock with it.
    void Run(double seconds, double frame = 1.0 / 60) {
        // The small allowance stops a rounding remainder in t from adding an extra frame. Wall
        // time moves in whole milliseconds, so a frame of 1/60 s counts as 17 ms there.
        for (double t = 0; t < seconds - 1e-9; t += frame) {
            double step = std::min(frame, seconds - t);
            clock_.Advance(static_cast<int64_t>(std::lround(step * 1000)));
            audio_->Update(step);
        }
    }

    ManualClock clock_;
    fs::path root_;
    std::unique_ptr<AudioSystem> audio_;
};

TEST_P(AudioSystemTest, AVoiceIsBusyForItsLengthAndATenthOnGameTime) {
    auto voice = audio_->Play("Common/Tick");
    ASSERT_TRUE(voice);
    EXPECT_DOUBLE_EQ(*audio_->ClipSeconds("Common/Tick"), 0.2);
    audio_->Update(0.29);
    EXPECT_TRUE(audio_->IsPlaying(voice));
    audio_->Update(0.01);
    EXPECT_FALSE(audio_->IsPlaying(voice));
    EXPECT_EQ(audio_->PlayingCount(), 0);

    // The slot is reused; the old handle stays dead.
    clock_.Advance(100);
    auto again = audio_->Play("Common/Tick");
    EXPECT_EQ(again.index, voice.index);
    EXPECT_FALSE(audio_->IsPlaying(voice));
    EXPECT_TRUE(audio_->IsPlaying(again));

    // Started part-way, it is busy for what is left.
    audio_->Stop(again);
    // 0.2 - 0.15 + 0.1 leaves 0.15 s: busy at 0.14, free at 0.16.
    auto late = audio_->Play("Common/Other", {.startSeconds = 0.15});
    audio_->Update(0.14);
    EXPECT_TRUE(audio_->IsPlaying(late));
    audio_->Update(0.02);
    EXPECT_FALSE(audio_->IsPlaying(late));
}

TEST_P(AudioSystemTest, CooldownDropsRepeatsOnTheWallClock) {
    int played = 0;
    for (int i = 0; i < 20; ++i) played += static_cast<bool>(audio_->Play("Common/Tick"));
    EXPECT_EQ(played, 1);
    EXPECT_TRUE(audio_->Play("Common/Other"));  // another name has its own

    // The window is 50 ms from the last play that was let through: the refusal at 49 ms does not
    // restart it, or the next millisecond would be refused too.
    clock_.Advance(49);
    EXPECT_FALSE(audio_->Play("Common/Tick"));
    clock_.Advance(1);
    EXPECT_TRUE(audio_->Play("Common/Tick"));

    // Game time does not cool a name down; only the wall clock does.
    audio_->Update(5);
    EXPECT_FALSE(audio_->Play("Common/Tick"));

    audio_->SetCooldownMs("Common/Other", 2000);
    clock_.Advance(2000);
    EXPECT_TRUE(audio_->Play("Common/Other"));
    clock_.Advance(1999);
    EXPECT_FALSE(audio_->Play("Common/Other"));
    clock_.Advance(1);
    EXPECT_TRUE(audio_->Play("Common/Other"));

    // A clock set back must not silence the name for the hour it went back.
    clock_.SetEpochMs(clock_.NowEpochMs() - 3'600'000);
    // The last play now lies an hour ahead. This one is let through and recorded at the new time,
    // so the repeat right after it is refused.
    EXPECT_TRUE(audio_->Play("Common/Other"));
    EXPECT_FALSE(audio_->Play("Common/Other"));

    audio_->SetCooldownMs("Common/Tick", 0);
    EXPECT_TRUE(audio_->Play("Common/Tick"));
    EXPECT_TRUE(audio_->Play("Common/Tick"));

    // Another clock can take over: the device's may move while a server-corrected one does not.
    ManualClock corrected(clock_.NowEpochMs());
    audio_->SetCooldownClock(&corrected);
    audio_->SetDefaultCooldownMs(130);
    EXPECT_TRUE(audio_->Play("Common/Third"));
    clock_.Advance(500);
    EXPECT_FALSE(audio_->Play("Common/Third"));
    corrected.Advance(130);
    EXPECT_TRUE(audio_->Play("Common/Third"));
    audio_->SetCooldownClock(nullptr);
}

TEST_P(AudioSystemTest, LoopsPlayUntilStoppedAndStopsPickTheirNames) {
    audio_->SetCooldownMs("Common/Tick", 0);
    auto loop = audio_->Play("Common/Tick", {.loop = true, .startSeconds = 0.1});
    auto click = audio_->Play("Common/Other");
    auto second = audio_->Play("Common/Tick");
    // Played once from 0.1 s, the loop would be over after 0.2 s, while click lasts 0.3 s; at 0.25
    // s both are still busy, for different reasons.
    Run(0.25);
    EXPECT_TRUE(audio_->IsPlaying(loop));
    EXPECT_TRUE(audio_->IsPlaying(click));

    // The name given to StopAll is the one to spare; Stop with a name, further down, ends that
    // name and leaves the rest.
    audio_->StopAll("Common/Other");
    EXPECT_FALSE(audio_->IsPlaying(loop));
    EXPECT_FALSE(audio_->IsPlaying(second));
    EXPECT_TRUE(audio_->IsPlaying(click));

    loop = audio_->Play("Common/Tick", {.loop = true});
    audio_->Stop("Common/Other");
    EXPECT_FALSE(audio_->IsPlaying(click));
    EXPECT_TRUE(audio_->IsPlaying(loop));
    Run(10);
    EXPECT_EQ(audio_->PlayingCount("Common/Tick"), 1);
    audio_->StopAll();
    EXPECT_EQ(audio_->PlayingCount(), 0);
}

TEST_P(AudioSystemTest, ThePoolGrowsThenTheOldestEffectGivesWay) {
    audio_->SetCooldownMs("Common/Tick", 0);
    // The loop is the oldest voice and still keeps its place; the oldest tick gives way instead.
    auto loop = audio_->Play("Common/Other", {.loop = true});
    std::vector<VoiceHandle> ticks;
    for (int i = 0; i < 8; ++i) ticks.push_back(audio_->Play("Common/Tick"));
    // Two voices grow to eight: the loop and seven ticks fit, the eighth tick takes the first tick's place.
    EXPECT_EQ(audio_->PlayingCount(), 8);
    EXPECT_TRUE(audio_->IsPlaying(loop));
    EXPECT_FALSE(audio_->IsPlaying(ticks[0]));
    EXPECT_TRUE(audio_->IsPlaying(ticks[7]));
}

TEST_P(AudioSystemTest, MuteSilencesWithoutTouchingVolumes) {
    auto voice = audio_->Play("Common/Tick", {.volume = 0.5f, .loop = true});
    EXPECT_NEAR(audio_->HeardVolume(voice), 0.5, 0.01);
    audio_->SetSoundMuted(true);
    EXPECT_EQ(audio_->HeardVolume(voice), 0);
    // A voice started while muted keeps its own volume and runs its time; unmuting brings it in at
    // 0.25.
    auto muted = audio_->Play("Common/Other", {.volume = 0.25f});
    EXPECT_TRUE(audio_->IsPlaying(muted));
    EXPECT_EQ(audio_->HeardVolume(muted), 0);
    audio_->SetSoundMuted(false);
    EXPECT_NEAR(audio_->HeardVolume(voice), 0.5, 0.01);
    EXPECT_NEAR(audio_->HeardVolume(muted), 0.25, 0.01);

    ASSERT_TRUE(audio_->PlayMusic("Music/Menu", 0.8f));
    audio_->SetMusicMuted(true);
    EXPECT_TRUE(audio_->IsMusicPlaying());
    EXPECT_FLOAT_EQ(audio_->MusicVolume(), 0.8f);
    EXPECT_EQ(audio_->HeardMusicVolume(), 0);
    EXPECT_NEAR(audio_->HeardVolume(voice), 0.5, 0.01);  // the two switches are apart
    audio_->SetMusicMuted(false);
    EXPECT_NEAR(audio_->HeardMusicVolume(), 0.8, 0.01);
}

TEST_P(AudioSystemTest, MusicCrossFadesStopsAndContinues) {
    ASSERT_TRUE(audio_->PlayMusic("Music/Menu", 0.8f));
    EXPECT_EQ(audio_->MusicAddress(), "Music/Menu");
    ASSERT_TRUE(audio_->PlayMusic("Music/Level", 1.0f, 1.0));
    EXPECT_EQ(audio_->MusicAddress(), "Music/Level");
    // The address changes at once, but the new piece starts at 0 and climbs to 1.0 over one second
    // of game time: 0.5 halfway, full by 1.1 s.
    EXPECT_EQ(audio_->MusicVolume(), 0);
    Run(0.5);
    EXPECT_NEAR(audio_->MusicVolume(), 0.5, 0.02);
    Run(0.6);
    EXPECT_FLOAT_EQ(audio_->MusicVolume(), 1.0f);

    // A stop with a fade counts as stopped at once, while the sound is still heard: half after
    // 0.25 s, nothing after 0.55 s. Continuing goes straight back to full volume, with no fade in.
    audio_->StopMusic(0.5);
    EXPECT_FALSE(audio_->IsMusicPlaying());
    Run(0.25);
    EXPECT_NEAR(audio_->HeardMusicVolume(), 0.5, 0.02);
    Run(0.3);
    EXPECT_EQ(audio_->HeardMusicVolume(), 0);
    audio_->ContinueMusic();
    EXPECT_TRUE(audio_->IsMusicPlaying());
    EXPECT_NEAR(audio_->HeardMusicVolume(), 1.0, 0.01);

    // Fading to 0 is not a stop: the music keeps playing unheard, so setting a volume is enough to
    // bring it back.
    audio_->FadeMusicTo(0, 1.0);
    Run(1.0);
    EXPECT_EQ(audio_->MusicVolume(), 0);
    EXPECT_TRUE(audio_->IsMusicPlaying());
    audio_->SetMusicVolume(0.3f);
    EXPECT_NEAR(audio_->HeardMusicVolume(), 0.3, 0.01);
    EXPECT_FALSE(audio_->PlayMusic("Music/Nothing"));
    EXPECT_EQ(audio_->MusicAddress(), "Music/Level");
}

TEST_P(AudioSystemTest, RecipesRenderInMemoryAndBadOnesSayWhere) {
    EXPECT_NEAR(*audio_->ClipSeconds("Common/Chime"), 0.4, 1e-6);
    auto chime = audio_->Play("Common/Chime");
    EXPECT_TRUE(chime);
    // Released while it plays, it plays on.
    audio_->Release("Common/Chime");
    audio_->Update(0.45);
    EXPECT_TRUE(audio_->IsPlaying(chime));
    audio_->Update(0.06);
    EXPECT_FALSE(audio_->IsPlaying(chime));

    WriteText(root_ / "Common/Broken.sound", "layer\nwave sine\npitch 440\nenv 1 2\n");
    test::ExpectLoggedErrors({"Broken.sound:4: 'env' takes 4"});
    EXPECT_FALSE(audio_->Play("Common/Broken"));
    // A missing sound is only a warning: the game goes on.
    EXPECT_FALSE(audio_->Play("Common/Nowhere"));
    EXPECT_FALSE(audio_->Preload("Common/Nowhere"));
    EXPECT_TRUE(audio_->Preload("Common/Tick"));
}

// What a memory report reads: the clips held ready, and the bytes of their samples where a device holds them.
TEST_P(AudioSystemTest, CachedClipsListWhatIsHeldReady) {
    EXPECT_TRUE(audio_->CachedClips().empty());
    ASSERT_TRUE(audio_->Preload("Common/Tick"));
    ASSERT_TRUE(audio_->Preload("Music/Level"));
    auto clips = audio_->CachedClips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].address, "Common/Tick");
    EXPECT_EQ(clips[1].address, "Music/Level");
    if (GetParam()) {
        EXPECT_GT(clips[0].bytes, 0u);
        // The longer clip has fifteen times the samples, so a factor of 10 leaves room for
        // overhead.
        EXPECT_GT(clips[1].bytes, clips[0].bytes * 10);  // 3 s against 0.2 s
    } else {
        // The clip is still listed, so the list tells what is held even where it takes no bytes.
        EXPECT_EQ(clips[1].bytes, 0u);  // nothing decoded without a device
    }
    audio_->Release("Common/Tick");
    ASSERT_EQ(audio_->CachedClips().size(), 1u);
    EXPECT_EQ(audio_->CachedClips()[0].address, "Music/Level");
}

// Names the runs by their parameter, so a failure shows whether a device was in use.
INSTANTIATE_TEST_SUITE_P(Device, AudioSystemTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Dummy" : "Silent"; });

}  // namespace
}  // namespace vr
