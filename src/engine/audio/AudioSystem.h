// Sound effects on a pool of voices and music on one source, asked for by address ("Common/SFX_ButtonClick").
//
// Everything that decides what is heard runs on game time given to Update, so a voice is busy for the same time with
// or without a sound device, on a virtual clock or a real one: with no device the system keeps the same books and
// plays nothing. The per-name cool-down is the exception: it is measured on the wall clock, so that twenty requests
// in one frame, or in one burst of frames, sound once.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class WallClock;

// What a sound file holds, told by its first bytes rather than its name.
enum class SoundFormat : int32_t { Unknown, Wav, Ogg, Mp3 };
SoundFormat DetectSoundFormat(std::string_view firstBytes);

// A playing effect: a pool slot and the play it holds, so the handle of a finished sound goes stale instead of
// reaching whatever the slot plays next. Null is zero.
struct VoiceHandle {
    uint32_t index = 0;
    uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    bool operator==(const VoiceHandle&) const = default;
};

struct PlayOptions {
    float volume = 1;
    bool loop = false;
    // Where in the clip to begin. A loop then comes round to the clip's start.
    double startSeconds = 0;
};

class AudioSystem {
public:
    // Answers the file of an address, or empty when there is none. The file is a WAV, or a sound recipe that is
    // then rendered in memory.
    using Resolver = std::function<std::string(std::string_view address)>;

    struct Options {
        bool useDevice = true;
        int32_t voices = 16;  // the pool grows to four times this before the oldest effect gives way
        int64_t cooldownMs = 50;
    };

    // A voice stays busy this long after its clip ends, for the tail of the device's buffer.
    static constexpr double kVoiceTailSeconds = 0.1;

    AudioSystem(const WallClock& wallClock, Resolver resolver, Options options);
    AudioSystem(const WallClock& wallClock, Resolver resolver);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // "ROOT/ADDRESS.wav", else "ROOT/ADDRESS.sound".
    static Resolver FolderResolver(std::string root);

    bool HasDevice() const;
    // Advances voices and fades by game time.
    void Update(double dt);
    // Holds every sound where it is while the game is paused (the window lost focus); game time stops with it.
    void SetPaused(bool paused);
    bool Paused() const;

    // Null when the name is cooling down, the clip cannot be had, or the request is otherwise dropped. A dropped
    // request still counts as a start for the cool-down, as the clip may only be missing.
    VoiceHandle Play(std::string_view address, const PlayOptions& options = {});
    void Stop(VoiceHandle voice);
    // Stops every voice playing the address.
    void Stop(std::string_view address);
    // Stops every voice, except those playing `keep` when it is given.
    void StopAll(std::string_view keep = {});
    bool IsPlaying(VoiceHandle voice) const;
    // The volume the voice is heard at: its own, or 0 when effects are muted; read back from the device when there
    // is one. 0 for a stale handle.
    float HeardVolume(VoiceHandle voice) const;
    // Busy voices, or those playing one address.
    int32_t PlayingCount(std::string_view address = {}) const;
    // 0 turns the cool-down off for that name.
    void SetCooldownMs(std::string_view address, int64_t ms);
    // For names with no cool-down of their own.
    void SetDefaultCooldownMs(int64_t ms);
    // Measures cool-downs on another clock (a server-corrected one); null goes back to the clock given at start.
    // The clock must outlive its use here.
    void SetCooldownClock(const WallClock* clock);
    // Muted effects go on playing, and are busy for as long, unheard; each keeps its volume.
    void SetSoundMuted(bool muted);
    bool SoundMuted() const;

    // Plays this file for the address from now on, in place of what the resolver answers (a developer's own
    // recording); the cached clip is dropped. A WAV, Ogg Vorbis or MP3 file, whatever its name says.
    void SetFileFor(std::string address, std::string file);
    // Loads the clip so that a later play finds it ready; false when there is none.
    bool Preload(std::string_view address);
    // Forgets the cached clip; a voice that is playing it finishes first.
    void Release(std::string_view address);
    void ReleaseAll();
    // The clips held ready, with the bytes of their samples (none without a device), for memory reports.
    struct CachedClip {
        std::string address;
        size_t bytes = 0;
    };
    std::vector<CachedClip> CachedClips() const;
    std::optional<double> ClipSeconds(std::string_view address);

    // Music always loops. With a fade, the playing track fades out while the new one fades in.
    bool PlayMusic(std::string_view address, float volume = 1, double fadeSeconds = 0);
    void StopMusic(double fadeSeconds = 0);
    // Plays the last track again, from its start, after StopMusic.
    void ContinueMusic();
    void SetMusicVolume(float volume);
    float MusicVolume() const;
    void FadeMusicTo(float volume, double seconds);
    void SetMusicMuted(bool muted);
    bool MusicMuted() const;
    bool IsMusicPlaying() const;
    // As HeardVolume, for the current track.
    float HeardMusicVolume() const;
    std::string_view MusicAddress() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vr
