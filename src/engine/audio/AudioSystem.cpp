/*
 * Plays sound effects and music through SDL_mixer, or keeps the same books without sound when no
 * device is open. Effects and music share a cache of loaded clips, filled by address on first use.
 * Effects take voices from a growing pool, and a voice ends when its countdown runs out, not when
 * the mixer reports its end. Music moves between two decks so that tracks can cross-fade. Update
 * has to be called with the elapsed time, since only it advances fades and frees finished voices.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/WavFile.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace vr {
namespace {

// Channels 0 and 1 are the music's, so that one track can fade out while the next fades in; effects follow.
constexpr int kMusicChannels = 2;
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
// In frames: at 44100 Hz a buffer lasts about 23 ms. A smaller one answers sooner but leaves the
// mixer less time before the sound breaks up.
constexpr int kDeviceBufferFrames = 1024;
// The pool may grow to this many times the voices asked for: 8 voices can become 16, then 32, and
// after that old ones are taken over.
constexpr int kPoolGrowth = 4;
constexpr double kForever = std::numeric_limits<double>::infinity();
// Game time sums many small steps; a voice due within this is done.
constexpr double kTimeSlack = 1e-9;

// Lets unique_ptr hand chunks back through the mixer. For a chunk made by Mix_QuickLoad_RAW this
// frees only the header, not the samples, which belong to someone else.
struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

// Shared by the cache, the voices and the decks, so dropping it from the cache never pulls samples
// from under a playing channel. The length alone is enough to time a voice when there is no chunk.
struct Clip {
    double seconds = 0;
    ChunkPtr chunk;  // none without a device
};

// The system that holds the device; one made while another holds it runs silently.
const void* gDeviceOwner = nullptr;

// Maps a game volume onto the mixer's 0 to 128, clamping first: 0.5 gives 64, and 1.7 gives 128.
int MixVolume(double volume, bool muted) {
    return muted ? 0 : static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

bool ReadBytes(const std::string& path, std::string& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream buffer;
    buffer << file.rdbuf();
    out = buffer.str();
    return true;
}

struct DeviceFormat {
    int frequency = 0;
    int frameBytes = 0;
};

// Asks the mixer what it really opened, which may differ from the rate and channels requested.
// With 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes. All zero when no device is open, so callers
// must check before dividing.
DeviceFormat QueryDevice() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return {};
    return {frequency, SDL_AUDIO_BITSIZE(format) / 8 * channels};
}

// Works on decoded samples, which are already in the device's format: 352800 bytes at 4 bytes a
// frame are 88200 frames, or 2 seconds at 44100 Hz.
double ChunkSeconds(const Mix_Chunk& chunk) {
    auto device = QueryDevice();
    if (device.frameBytes == 0) return 0;
    return static_cast<double>(chunk.alen / static_cast<Uint32>(device.frameBytes)) / device.frequency;
}

// One slot of the effects pool, bound to one mixer channel by its index. Slots are reused, so a
// play is identified by index and generation together. Growing the pool moves the slots, but the
// buffers they own stay where they are, so the mixer's pointers into them hold.
struct Voice {
    uint32_t generation = 0;
    bool busy = false;
    bool loop = false;
    std::string address;
    std::shared_ptr<Clip> clip;
    // When the play starts part-way, a chunk over the clip's samples from there; for a loop, over a turned copy
    // that runs from there to the end and then from the start, which loops exactly as the clip does.
    ChunkPtr view;
    // The samples that a looping `view` points into; it must not change while the channel plays.
    std::vector<Uint8> turned;
    // Seconds until Update frees the voice, infinite for a loop.
    double remaining = 0;
    float volume = 1;
    // Taken from a rising counter, so the lowest value is the oldest play when a voice must be
    // taken over.
    uint64_t startOrder = 0;
};

// A linear change of a deck's level. stopAtEnd marks a fade-out that ends in silence, as opposed
// to a move to another volume.
struct Fade {
    double from = 0;
    double to = 0;
    double seconds = 0;
    double elapsed = 0;
    bool stopAtEnd = false;
};

// One music track and its state. The deck's index is also its mixer channel. After a stop the clip
// and address stay, which is what lets ContinueMusic start the track again.
struct MusicDeck {
    std::shared_ptr<Clip> clip;
    std::string address;
    bool playing = false;   // as far as the game is concerned
    bool sounding = false;  // while its channel runs, which includes a fade-out after a stop
    double level = 0;
    double resumeLevel = 0;  // the level to continue at after a stop that faded
    std::optional<Fade> fade;
};

}  // namespace

// Holds all state, and the steps that the public methods share. The wall clock is kept by
// reference and must outlive the system; it serves cooldowns only, while voices and fades run on
// the time given to Update.
struct AudioSystem::Impl {
    const WallClock& wallClock;
    const WallClock* cooldownClock = nullptr;
    Resolver resolver;
    Options options;
    bool device = false;
    bool soundMuted = false;
    bool musicMuted = false;
    bool paused = false;
    std::vector<Voice> voices;
    size_t busyVoices = 0;  // so that a frame's walk of the voices stops after the last busy one
    uint64_t startCount = 0;
    std::map<std::string, std::shared_ptr<Clip>, std::less<>> clips;
    std::map<std::string, std::string, std::less<>> files;  // addresses played from a file of their own
    std::set<std::string, std::less<>> reportedMissing;
    std::map<std::string, int64_t, std::less<>> lastStartMs;
    std::map<std::string, int64_t, std::less<>> cooldownMs;
    std::array<MusicDeck, kMusicChannels> decks;
    int current = 0;  // decks[current] holds the track; the other may still be fading out

    Impl(const WallClock& c, Resolver r, Options o)
        : wallClock(c), cooldownClock(&c), resolver(std::move(r)), options(o) {
        // Never empty, even if zero or fewer voices are requested; TakeVoice relies on there being
        // at least one to take over.
        voices.resize(static_cast<size_t>(std::max(options.voices, 1)));
    }

    // Device ---------------------------------------------------------------------------------------------------

    void OpenDevice(const void* owner) {
        // Every early return leaves `device` false, and the rest of the code then skips the mixer
        // calls.
        if (!options.useDevice || gDeviceOwner) return;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Info("No sound device ({}); sounds are silent", SDL_GetError());
            return;
        }
        if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kDeviceBufferFrames) != 0) {
            Log::Info("No sound device ({}); sounds are silent", Mix_GetError());
            // Balances the SDL_InitSubSystem above, as CloseDevice will not do so while `device`
            // is false.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        Mix_AllocateChannels(kMusicChannels + static_cast<int>(voices.size()));
        Mix_ReserveChannels(kMusicChannels);
        device = true;
        gDeviceOwner = owner;
    }

    void CloseDevice(const void* owner) {
        // Channels are halted and chunks freed while the mixer is still open; only then is it
        // closed.
        for (size_t i = 0; i < voices.size(); ++i) Free(i);
        for (int d = 0; d < kMusicChannels; ++d) {
            Silence(d);
            decks[d].clip.reset();
        }
        clips.clear();
        if (!device) return;
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device = false;
        if (gDeviceOwner == owner) gDeviceOwner = nullptr;
    }

    int ChannelOf(size_t voice) const { return kMusicChannels + static_cast<int>(voice); }

    // Clips ----------------------------------------------------------------------------------------------------

    std::shared_ptr<Clip> Load(std::string_view address) {
        if (auto it = clips.find(address); it != clips.end()) return it->second;
        auto own = files.find(address);
        std::string path = own != files.end() ? own->second : resolver ? resolver(address) : std::string();
        if (path.empty() || !std::filesystem::exists(path)) {
            if (reportedMissing.emplace(address).second) Log::Warn("No sound at '{}'", address);
            return nullptr;
        }
        auto clip = path.ends_with(".sound") ? FromRecipe(path) : FromWav(path);
        if (clip) clips.emplace(std::string(address), clip);
        return clip;
    }

    std::shared_ptr<Clip> FromWav(const std::string& path) {
        auto clip = std::make_shared<Clip>();
        auto info = ReadWavInfoFromFile(path);
        // The length comes from the file's header where possible, so that it is the same with and
        // without a device; decoded samples are measured only when the header gave nothing.
        if (info) clip->seconds = info->Seconds();
        if (device) {
            clip->chunk.reset(Mix_LoadWAV(path.c_str()));
            if (!clip->chunk) {
                Log::Error("{}: cannot be played ({})", path, Mix_GetError());
                return nullptr;
            }
            if (!info) clip->seconds = ChunkSeconds(*clip->chunk);
        } else if (!info) {
            // Without a device nothing decodes, so a compressed file's length stays unknown.
            std::string head;
            // Ogg and MP3 are accepted with a length of 0, and anything else is refused here,
            // since no decoder will run to reject it.
            ReadBytes(path, head);
            SoundFormat format = DetectSoundFormat(std::string_view(head).substr(0, 16));
            if (format != SoundFormat::Ogg && format != SoundFormat::Mp3) {
                Log::Error("{}: neither a PCM WAV, an Ogg Vorbis nor an MP3 file", path);
                return nullptr;
            }
        }
        return clip;
    }

    std::shared_ptr<Clip> FromRecipe(const std::string& path) {
        std::string text;
        if (!ReadBytes(path, text)) {
            Log::Error("{}: cannot be read", path);
            return nullptr;
        }
        auto parsed = ParseSoundRecipe(text);
        if (!parsed) {
            auto errors = parsed.Describe(path);
            if (!errors.empty() && errors.back() == '\n') errors.pop_back();
            Log::Error("{}", errors);
            return nullptr;
        }
        auto sound = RenderSound(parsed.recipe);
        auto clip = std::make_shared<Clip>();
        clip->seconds = sound.Seconds();
        if (device) {
            auto wav = EncodeWav(sound.samples, kSoundSampleRate);
            // The mixer decodes into memory of its own and, because of the final 1, frees the
            // SDL_RWops; `wav` need only last through this call.
            clip->chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
            if (!clip->chunk) {
                Log::Error("{}: cannot be played ({})", path, Mix_GetError());
                return nullptr;
            }
        }
        return clip;
    }

    // Voices ---------------------------------------------------------------------------------------------------

    bool CoolingDown(std::string_view address) {
        auto rule = cooldownMs.find(address);
        // A rule for the address replaces the default, so a rule of 0 exempts a sound from it.
        int64_t cooldown = rule == cooldownMs.end() ? options.cooldownMs : rule->second;
        if (cooldown <= 0) return false;
        int64_t now = cooldownClock->NowEpochMs();
        auto last = lastStartMs.find(address);
        if (last == lastStartMs.end()) {
            lastStartMs.emplace(std::string(address), now);
            return false;
        }
        // A clock set back behind the last start does not silence the name until the clock catches up.
        if (now >= last->second && now < last->second + cooldown) return true;
        last->second = now;
        return false;
    }

    // Returns the index of an idle voice: a free one, else one from a larger pool, else one taken
    // over. The pool may be resized here, so no Voice reference may be held across the call.
    size_t TakeVoice() {
        for (size_t i = 0; i < voices.size(); ++i) {
            if (!voices[i].busy) return i;
        }
        size_t limit = static_cast<size_t>(std::max(options.voices, 1) * kPoolGrowth);
        if (voices.size() < limit) {
            voices.resize(std::min(voices.size() * 2, limit));
            if (device) Mix_AllocateChannels(kMusicChannels + static_cast<int>(voices.size()));
            // The new slots are idle, so this second search succeeds at once.
            return TakeVoice();
        }
        // The oldest effect gives way; a loop only when every voice loops.
        auto oldest = [&](bool allowLoops) {
            // voices.size() stands for "none found", which happens when loops are excluded and
            // every voice loops.
            size_t pick = voices.size();
            for (size_t i = 0; i < voices.size(); ++i) {
                if (voices[i].loop && !allowLoops) continue;
                if (pick == voices.size() || voices[i].startOrder < voices[pick].startOrder) pick = i;
            }
            return pick;
        };
        size_t pick = oldest(false);
        if (pick == voices.size()) pick = oldest(true);
        Free(pick);
        return pick;
    }

    // The chunk that starts `offset` seconds into the clip.
    Mix_Chunk* ChunkFrom(Voice& voice, double offset) {
        Mix_Chunk* whole = voice.clip->chunk.get();
        auto format = QueryDevice();
        // Rounds down to whole frames before turning into bytes, so that the channels do not swap:
        // 0.5 s at 44100 Hz is 22050 frames, or 88200 bytes at 4 bytes each.
        Uint32 skip = static_cast<Uint32>(offset * format.frequency) * static_cast<Uint32>(format.frameBytes);
        // At the very start no view is needed, and at or past the end there is nothing to cut, so
        // the whole clip plays.
        if (skip == 0 || skip >= whole->alen) return whole;
        if (voice.loop) {
            // With samples ABCD and a skip of one, the copy is BCDA; repeated, it runs on without
            // a seam.
            voice.turned.assign(whole->abuf + skip, whole->abuf + whole->alen);
            voice.turned.insert(voice.turned.end(), whole->abuf, whole->abuf + skip);
            voice.view.reset(Mix_QuickLoad_RAW(voice.turned.data(), static_cast<Uint32>(voice.turned.size())));
        } else {
            voice.view.reset(Mix_QuickLoad_RAW(whole->abuf + skip, whole->alen - skip));
        }
        return voice.view ? voice.view.get() : whole;
    }

    // Fills a voice and starts its channel. The handle carries index + 1, so that an index of 0
    // can mean no voice.
    VoiceHandle Start(std::string_view address, std::shared_ptr<Clip> clip, const PlayOptions& options) {
        size_t index = TakeVoice();
        Voice& voice = voices[index];
        // Computed before `clip` is moved from. A clip of unknown length has 0 seconds and so
        // starts at its beginning.
        double offset = std::clamp(options.startSeconds, 0.0, clip->seconds);
        voice.busy = true;
        ++busyVoices;
        voice.loop = options.loop;
        voice.address = address;
        voice.clip = std::move(clip);
        voice.volume = options.volume;
        // A 3-second clip started at 1 second runs for 2 seconds plus the tail.
        voice.remaining = voice.loop ? kForever : voice.clip->seconds - offset + kVoiceTailSeconds;
        voice.startOrder = ++startCount;
        // Makes handles to this slot's earlier plays stale. Zero is skipped when the counter
        // wraps.
        if (++voice.generation == 0) voice.generation = 1;
        if (device && voice.clip->chunk) {
            int channel = ChannelOf(index);
            // Set before the channel starts, so no samples are heard at the volume of the slot's
            // last play.
            Mix_Volume(channel, MixVolume(voice.volume, soundMuted));
            Mix_PlayChannel(channel, ChunkFrom(voice, offset), voice.loop ? -1 : 0);
            // Pausing affects only channels that were running at that moment, so one started
            // during a pause is paused by itself.
            if (paused) Mix_Pause(channel);
        }
        return {static_cast<uint32_t>(index + 1), voice.generation};
    }

    // Does nothing for an idle voice, which keeps busyVoices right and lets callers skip the
    // check.
    void Free(size_t index) {
        Voice& voice = voices[index];
        if (!voice.busy) return;
        // The halt comes first, because the channel may still be reading the view, the turned copy
        // or the clip released below.
        if (device) Mix_HaltChannel(ChannelOf(index));
        voice.view.reset();
        voice.turned.clear();
        voice.clip.reset();
        voice.address.clear();
        voice.busy = false;
        --busyVoices;
    }

    // Null for a handle whose play has ended, even if the slot is busy again: a handle of
    // generation 7 does not match the slot at generation 8. The pointer is good only until the
    // pool grows.
    Voice* Find(VoiceHandle handle) {
        if (!handle || handle.index == 0 || handle.index > voices.size()) return nullptr;
        Voice& voice = voices[handle.index - 1];
        return voice.busy && voice.generation == handle.generation ? &voice : nullptr;
    }

    // Music ----------------------------------------------------------------------------------------------------

    void ApplyMusicVolume(int deck) {
        if (device) Mix_Volume(deck, MixVolume(decks[deck].level, musicMuted));
    }

    // Halts the deck and drops its fade, but keeps clip, level and `playing`; those are the
    // caller's to set.
    void Silence(int deck) {
        auto& d = decks[deck];
        if (device && d.sounding) Mix_HaltChannel(deck);
        d.sounding = false;
        d.fade.reset();
    }

    // Starts the deck's clip from its beginning, looping, at the current level. It clears any fade
    // through Silence, so a fade-in must be set after this call.
    void Sound(int deck) {
        auto& d = decks[deck];
        Silence(deck);
        d.playing = d.sounding = true;
        ApplyMusicVolume(deck);
        if (!device || !d.clip->chunk) return;
        Mix_PlayChannel(deck, d.clip->chunk.get(), -1);
        if (paused) Mix_Pause(deck);
    }

    // Moves the level along its line: from 0 to 0.8 over 2 seconds, 0.5 seconds in gives 0.2. A
    // length of zero or less finishes at once instead of dividing by it.
    void StepFade(int deck, double dt) {
        auto& d = decks[deck];
        if (!d.sounding || !d.fade) return;
        auto& f = *d.fade;
        f.elapsed += dt;
        double t = f.seconds <= 0 ? 1 : std::min(f.elapsed / f.seconds, 1.0);
        d.level = f.from + (f.to - f.from) * t;
        if (t >= 1) {
            // Copied out because `f` refers into the fade that the next line destroys.
            bool stop = f.stopAtEnd;
            d.fade.reset();
            if (stop) {
                Silence(deck);
                // Only after the channel is halted, or the track would jump back to full volume
                // for a moment.
                d.level = d.resumeLevel;
            }
        }
        ApplyMusicVolume(deck);
    }
};

AudioSystem::AudioSystem(const WallClock& wallClock, Resolver resolver, Options options)
    : impl_(std::make_unique<Impl>(wallClock, std::move(resolver), options)) {
    // The address of this object serves only as an identity, to tell which system holds the
    // device.
    impl_->OpenDevice(this);
}

AudioSystem::AudioSystem(const WallClock& wallClock, Resolver resolver)
    : AudioSystem(wallClock, std::move(resolver), Options{}) {}

AudioSystem::~AudioSystem() { impl_->CloseDevice(this); }

// Turns an address into a file below root, where a .wav wins over a .sound of the same name: root
// "audio" and address "ui/click" try "audio/ui/click.wav" first. An empty result makes Load report
// the sound as missing.
AudioSystem::Resolver AudioSystem::FolderResolver(std::string root) {
    return [root = std::move(root)](std::string_view address) -> std::string {
        for (const char* extension : {".wav", ".sound"}) {
            std::string path = root + "/" + std::string(address) + extension;
            if (std::filesystem::exists(path)) return path;
        }
        return {};
    };
}

bool AudioSystem::HasDevice() const { return impl_->device; }

void AudioSystem::Update(double dt) {
    auto& s = *impl_;
    for (int d = 0; d < kMusicChannels; ++d) s.StepFade(d, dt);
    // `left` is a copy taken before the walk, so the voices freed on the way do not cut it short.
    for (size_t i = 0, left = s.busyVoices; left > 0; ++i) {
        Voice& voice = s.voices[i];
        if (!voice.busy) continue;
        --left;
        voice.remaining -= dt;
        if (voice.remaining <= kTimeSlack) s.Free(i);
    }
}

// Acts on the mixer's channels only; voice countdowns and fades move only when Update is called.
void AudioSystem::SetPaused(bool paused) {
    auto& s = *impl_;
    if (s.paused == paused) return;
    s.paused = paused;
    if (!s.device) return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

bool AudioSystem::Paused() const { return impl_->paused; }

VoiceHandle AudioSystem::Play(std::string_view address, const PlayOptions& options) {
    auto& s = *impl_;
    if (s.CoolingDown(address)) return {};
    auto clip = s.Load(address);
    if (!clip) return {};
    return s.Start(address, std::move(clip), options);
}

void AudioSystem::Stop(VoiceHandle voice) {
    if (impl_->Find(voice)) impl_->Free(voice.index - 1);
}

void AudioSystem::Stop(std::string_view address) {
    auto& s = *impl_;
    for (size_t i = 0; i < s.voices.size(); ++i) {
        if (s.voices[i].busy && s.voices[i].address == address) s.Free(i);
    }
}

// An empty `keep` stops everything, otherwise voices of that address play on.
void AudioSystem::StopAll(std::string_view keep) {
    auto& s = *impl_;
    for (size_t i = 0; i < s.voices.size(); ++i) {
        if (keep.empty() || s.voices[i].address != keep) s.Free(i);
    }
}

bool AudioSystem::IsPlaying(VoiceHandle voice) const { return impl_->Find(voice) != nullptr; }

// With a device this reads the channel's volume back from the mixer (-1 asks without setting), so
// it includes muting and rounding.
float AudioSystem::HeardVolume(VoiceHandle voice) const {
    auto& s = *impl_;
    if (!s.Find(voice)) return 0;
    if (s.device) return static_cast<float>(Mix_Volume(s.ChannelOf(voice.index - 1), -1)) / MIX_MAX_VOLUME;
    return s.soundMuted ? 0 : s.voices[voice.index - 1].volume;
}

int32_t AudioSystem::PlayingCount(std::string_view address) const {
    int32_t count = 0;
    for (const auto& voice : impl_->voices) count += voice.busy && (address.empty() || voice.address == address);
    return count;
}

void AudioSystem::SetCooldownMs(std::string_view address, int64_t ms) {
    impl_->cooldownMs.insert_or_assign(std::string(address), ms);
}

void AudioSystem::SetDefaultCooldownMs(int64_t ms) { impl_->options.cooldownMs = ms; }

// The clock is not owned and must outlive its use here; null goes back to the wall clock.
void AudioSystem::SetCooldownClock(const WallClock* clock) { impl_->cooldownClock = clock ? clock : &impl_->wallClock; }

void AudioSystem::SetSoundMuted(bool muted) {
    auto& s = *impl_;
    s.soundMuted = muted;
    if (!s.device) return;
    // Idle voices need no change, as Start applies the mute when it sets their volume.
    for (size_t i = 0; i < s.voices.size(); ++i) {
        if (s.voices[i].busy) Mix_Volume(s.ChannelOf(i), MixVolume(s.voices[i].volume, muted));
    }
}

bool AudioSystem::SoundMuted() const { return impl_->soundMuted; }

SoundFormat DetectSoundFormat(std::string_view head) {
    if (head.size() >= 12 && head.substr(0, 4) == "RIFF" && head.substr(8, 4) == "WAVE") return SoundFormat::Wav;
    if (head.starts_with("OggS")) return SoundFormat::Ogg;
    // An ID3 tag, or an MPEG audio frame's sync bits.
    if (head.starts_with("ID3")) return SoundFormat::Mp3;
    // The sync is eleven set bits: 0xFF, then the top three of the next byte. A frame starting FF
    // FB passes, since 0xFB & 0xE0 is 0xE0.
    if (head.size() >= 2 && static_cast<unsigned char>(head[0]) == 0xFF &&
        (static_cast<unsigned char>(head[1]) & 0xE0) == 0xE0)
        return SoundFormat::Mp3;
    return SoundFormat::Unknown;
}

void AudioSystem::SetFileFor(std::string address, std::string file) {
    // Drops the clip cached for the address, so the next load reads the new file. Voices already
    // playing keep the old clip.
    Release(address);
    impl_->files[std::move(address)] = std::move(file);
}

bool AudioSystem::Preload(std::string_view address) { return impl_->Load(address) != nullptr; }

void AudioSystem::Release(std::string_view address) {
    if (auto it = impl_->clips.find(address); it != impl_->clips.end()) impl_->clips.erase(it);
}

void AudioSystem::ReleaseAll() { impl_->clips.clear(); }

std::vector<AudioSystem::CachedClip> AudioSystem::CachedClips() const {
    std::vector<CachedClip> list;
    for (const auto& [address, clip] : impl_->clips)
        if (clip) list.push_back({address, clip->chunk ? static_cast<size_t>(clip->chunk->alen) : 0});
    return list;
}

// Loads the clip if needed. Nothing means that it could not be loaded, while 0 can be a compressed
// file whose length is unknown without a device.
std::optional<double> AudioSystem::ClipSeconds(std::string_view address) {
    auto clip = impl_->Load(address);
    if (!clip) return std::nullopt;
    return clip->seconds;
}

bool AudioSystem::PlayMusic(std::string_view address, float volume, double fadeSeconds) {
    auto& s = *impl_;
    // Loaded before anything is touched, so an address that fails leaves the current music
    // playing.
    auto clip = s.Load(address);
    if (!clip) return false;
    auto& outgoing = s.decks[s.current];
    if (outgoing.sounding && fadeSeconds > 0) {
        outgoing.playing = false;
        // Starts from the level reached so far, so a track still fading in, or already fading out
        // after a stop, does not jump.
        outgoing.fade = Fade{outgoing.level, 0, fadeSeconds, 0, true};
        s.current = 1 - s.current;
    } else {
        s.Silence(s.current);
    }
    auto& deck = s.decks[s.current];
    // The other deck may still be fading out an earlier track; a third track cuts that one off.
    s.Silence(s.current);
    deck.clip = std::move(clip);
    deck.address = address;
    deck.level = fadeSeconds > 0 ? 0 : volume;
    deck.resumeLevel = volume;
    s.Sound(s.current);
    if (fadeSeconds > 0) deck.fade = Fade{0, volume, fadeSeconds, 0, false};
    return true;
}

void AudioSystem::StopMusic(double fadeSeconds) {
    auto& s = *impl_;
    auto& deck = s.decks[s.current];
    if (!deck.playing) return;
    deck.playing = false;
    // Stopped during a fade, the music continues later at the fade's target: halfway from 0 to 0.8
    // it resumes at 0.8, not 0.4.
    deck.resumeLevel = deck.fade && !deck.fade->stopAtEnd ? deck.fade->to : deck.level;
    if (fadeSeconds > 0 && deck.sounding) {
        deck.fade = Fade{deck.level, 0, fadeSeconds, 0, true};
    } else {
        s.Silence(s.current);
        deck.level = deck.resumeLevel;
    }
}

// Restarts the stopped track from its beginning at the level kept for it, cutting short a fade-out
// still running. Does nothing while music plays or before a track was ever set.
void AudioSystem::ContinueMusic() {
    auto& s = *impl_;
    auto& deck = s.decks[s.current];
    if (deck.playing || !deck.clip) return;
    deck.level = deck.resumeLevel;
    s.Sound(s.current);
}

void AudioSystem::SetMusicVolume(float volume) {
    auto& s = *impl_;
    auto& deck = s.decks[s.current];
    deck.resumeLevel = volume;
    // Fading out after a stop, it finishes its fade and continues at this volume later.
    if (!deck.playing && deck.sounding) return;
    deck.level = volume;
    deck.fade.reset();
    s.ApplyMusicVolume(s.current);
}

// The level the game set or the fade has reached, regardless of muting.
float AudioSystem::MusicVolume() const { return static_cast<float>(impl_->decks[impl_->current].level); }

void AudioSystem::FadeMusicTo(float volume, double seconds) {
    auto& s = *impl_;
    auto& deck = s.decks[s.current];
    // A stopped deck must not get this fade, as it would replace the fade-out that ends in a halt.
    if (!deck.playing || seconds <= 0) {
        SetMusicVolume(volume);
        return;
    }
    deck.fade = Fade{deck.level, volume, seconds, 0, false};
}

void AudioSystem::SetMusicMuted(bool muted) {
    impl_->musicMuted = muted;
    // Both decks, so that a track still fading out is muted too.
    for (int d = 0; d < kMusicChannels; ++d) impl_->ApplyMusicVolume(d);
}

bool AudioSystem::MusicMuted() const { return impl_->musicMuted; }

// False as soon as StopMusic is called, even while the fade-out can still be heard.
bool AudioSystem::IsMusicPlaying() const { return impl_->decks[impl_->current].playing; }

float AudioSystem::HeardMusicVolume() const {
    auto& s = *impl_;
    const auto& deck = s.decks[s.current];
    if (!deck.sounding) return 0;
    if (s.device) return static_cast<float>(Mix_Volume(s.current, -1)) / MIX_MAX_VOLUME;
    return s.musicMuted ? 0 : static_cast<float>(deck.level);
}

// Keeps naming the track after a stop. The view points into the deck's own string, so copy it to
// keep it past a later PlayMusic.
std::string_view AudioSystem::MusicAddress() const { return impl_->decks[impl_->current].address; }

}  // namespace vr
