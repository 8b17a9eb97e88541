// Every sound effect and the background music, and the player's four switches for sound, music, hints and
// vibration. Sounds are asked for by name ("Common/SFX_ButtonClick"), which is their address. Effects play on pooled
// players under the manager, each name at most once per cool-down; the music plays on one player of its own. The
// manager and its music player are made on first use and kept across scenes.
#pragma once
#include "app/audio/VibratorU.h"
#include "core/MonoSingleton.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vr {

class BackgroundMusic;
class ObjectPool;
struct DelayCallHandle;

class AudioMgr : public MonoSingleton<AudioMgr> {
    VR_COMPONENT(AudioMgr, MonoSingleton<AudioMgr>)
public:
    // Made on first use; null without a game (plain tests), where every request is dropped.
    static AudioMgr* Instance();

    // Per-name cool-downs, in milliseconds of the server-corrected clock.
    static constexpr int64_t normal_CdTime = 50;
    static constexpr int64_t plane_CdTime = 130;
    static constexpr int64_t special_CdTime = 2000;
    // The template of one pooled player.
    static constexpr std::string_view kSoundFxPrefab = "Prefabs/Audio/SoundFx";

    // A looping sound starts startTime seconds into its clip; any other starts at its beginning.
    static void PlaySound(std::string_view soundName, float volume = 1, bool loop = false, bool ignoreCheck = false,
                          float startTime = 0);
    static void PreLoadSound(std::string_view soundName);
    static void StopSound(std::string_view soundName);
    // Every effect but the button click, which finishes.
    static void StopAllSound();
    // Releases the looping sounds and music tracks started since the last release.
    static void Release();

    static void PlayMusic(std::string_view musicName, float volume, float fadeIntime);
    static void StopMusic();
    static void ContinueBgMusic();
    static void FadeInMusic(float duration);
    static void FadeOutMusic(float duration);

    static void SetSoundOn(bool isOn);
    static void SetMusicOn(bool isOn);
    // Turned off with a delay, what plays is stopped that many seconds later, unless sound comes back on first.
    static void ToggleSound(bool tips, float delay = 0);
    static void ToggleMusic(bool tips);
    static void ToggleTip(bool tips);
    static void ToggleVibrate(bool tips);
    // The text of tipsTrue or tipsFalse as a floating tip.
    static void Tips(bool value, std::string_view tipsTrue, std::string_view tipsFalse);
    // Unless forced, nothing while the player's vibration switch is off.
    static void PlayVibrate(EVibatorType type, bool force = false);

    static int64_t CoolDownOf(std::string_view soundName);

    Ref<ObjectPool> soundPool;
    Ref<BackgroundMusic> bgMusic;
    std::unordered_map<std::string, int64_t> sound_CdTime_Dic;
    // Looping sounds and tracks since the last release, in the order started.
    std::vector<std::string> soundPathList;
    // The pending delayed stop of every sound, or none.
    std::shared_ptr<DelayCallHandle> ltdescr;

protected:
    void Awake() override;

private:
    void Play(std::string soundName, float volume, bool loop, bool ignoreCheck, float startTime);
    // The address to play: in a developer build, a file of the player's own under "Sounds/" in the data folder.
    std::string SoundAddress(const std::string& soundName);
    void RememberPath(const std::string& address);
};

// The two scenes' music: each list's tracks, with the volume of each beside it.
struct AudioMgrU {
    static constexpr std::array<std::string_view, 1> mainBGMs{"LevelScene/A_MainScene1"};
    static constexpr std::array<float, 1> mainBGM_volume{0.8f};
    static constexpr std::array<std::string_view, 2> LevelBGMs{"LevelScene/A_LevelScene1", "LevelScene/A_LevelScene2"};
    static constexpr std::array<float, 2> LevelBGM_volume{1.0f, 0.8f};
    static void PlayBGM_InMainScene();
    static void PlayBGM_InLevelScene();
    static void PlayBGM_ContinueBgMusic();
    static void PlayToggleClickSound();
};

}  // namespace vr
