/*
 * Turns requests by name into playing sound. Static calls find or make the single manager, and an
 * effect then passes the player's switch, the hidden-board filter and its name's cool-down before
 * its clip is loaded and handed to a pooled player. Music skips those checks and goes to one
 * player on a child node. Since clips arrive through a callback, what a request needs later is
 * captured by value or looked up again when the clip comes. Addresses of loops and music tracks
 * gather in one list, which Release empties.
 */
#include "app/AudioMgr.h"

#include "app/audio/BackgroundMusic.h"
#include "app/audio/HapticU.h"
#include "app/audio/SoundFx.h"
#include "app/save/PrefsDB.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/CosmeticRandom.h"
#include "core/DelayCallU.h"
#include "core/ObjectPool.h"
#include "core/TimeU.h"
#include "debug/DebugMgr.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileSystem.h"
#include "play/flow/LevelLogic.h"
#include "ui/AlertMgr.h"

#include <algorithm>
#include <array>

namespace vr {

VR_REGISTER_COMPONENT(AudioMgr)
namespace {

// Besides the two button clicks, this is the one sound name that also sets off a vibration in
// Play.
constexpr std::string_view kSuperMagicBallRay = "LevelScene/Super_Magic_Ball_Ray";
constexpr std::string_view kCoinCounter = "LevelScene/Coin_Counter";
// Where the tip of a switch rises from, and how far.
constexpr float kTipStartY = 133;
constexpr float kTipDistanceY = 200;

// What still sounds while the level-end screens cover the board.
constexpr std::array<std::string_view, 7> kSoundsOverHiddenBoard = {"LevelScene/You_Win",
                                                                    "LevelScene/BGM_You_Win",
                                                                    "LevelScene/Coin_Counter",
                                                                    "Common/SFX_ButtonClick",
                                                                    "MainScene/Area_Progress_Bar_fill",
                                                                    "LevelScene/Winning_Streak_Demote",
                                                                    "LevelScene/Winning_Streak_Upgrade"};

// Null while no game runs; Instance() tests for that before it builds anything.
Engine* GetEngine() { return CoreState::Current().GetEngine(); }

AudioSystem* Audio() {
    Engine* engine = GetEngine();
    return engine ? &engine->Audio() : nullptr;
}

// Goes through Instance(), so even a request to stop or fade music makes the manager if a game is
// running. The result is null without a game or once the music player's node is gone.
BackgroundMusic* Music() {
    AudioMgr* manager = AudioMgr::Instance();
    return manager ? manager->bgMusic.Get() : nullptr;
}

// With no level present the board counts as visible, so the filter in Play lets every sound
// through.
bool IsBoardHidden() {
    LevelLogic* level = LevelLogic::Instance();
    return level && level->isChessHided;
}

}  // namespace

// An existing manager is returned before the engine is looked at. A new one goes under the
// persistent root so that a scene change does not take it away. The pool is added to the node
// ahead of the manager because Awake fetches it from that same node.
AudioMgr* AudioMgr::Instance() {
    if (AudioMgr* manager = instance()) return manager;
    if (!GetEngine()) return nullptr;
    World& world = GetEngine()->GetWorld();
    Node& node = world.CreateNode("AudioMgr", &world.PersistentRoot());
    node.Add<ObjectPool>();
    return &node.Add<AudioMgr>();
}

void AudioMgr::Awake() {
    MonoSingleton::Awake();
    soundPool = GetNode().Get<ObjectPool>();
    if (ObjectPool* pool = soundPool.Get()) {
        pool->prefabPath = std::string(kSoundFxPrefab);
        // The cast leaves the prefab null when the asset is missing or is not a template.
        pool->prefab = std::dynamic_pointer_cast<const TemplateAsset>(AddressU::LoadAsset_Sync(kSoundFxPrefab));
        pool->tag = "sounds";
    }
    // The music player sits beside the pooled players as a child of the manager. The stop methods
    // walk these children but act only on those with a SoundFx, so they leave the music alone.
    Node& music = GetWorld().CreateNode("BackgroundMusic", &GetNode());
    bgMusic = music.Add<BackgroundMusic>();
    Engine& engine = *GetEngine();
    // The manager keeps the cool-downs itself, on the game's clock, and every sound of the engine's widgets goes
    // through it, so that the player's switch silences them too.
    engine.Audio().SetDefaultCooldownMs(0);
    // The handler captures nothing and calls the static method, so the manager is looked up anew
    // for each widget sound and no pointer to this one is kept.
    engine.Events().SetSoundPlayer([](std::string_view address) { AudioMgr::PlaySound(address); });
}

// Names are matched whole, folder included; any name not listed gets the 50 ms default.
int64_t AudioMgr::CoolDownOf(std::string_view soundName) {
    if (soundName == kCoinCounter) return special_CdTime;
    if (soundName == "LevelScene/Special_Plane_Hit" || soundName == "LevelScene/Special_Plane_Take_Off")
        return plane_CdTime;
    return normal_CdTime;
}

void AudioMgr::PlaySound(std::string_view soundName, float volume, bool loop, bool ignoreCheck, float startTime) {
    // The view is copied into a string here because the name must outlive the caller's text until
    // the clip has loaded.
    if (AudioMgr* self = Instance()) self->Play(std::string(soundName), volume, loop, ignoreCheck, startTime);
}

// The order of the checks matters: the vibration comes before the sound switch, so a click is
// still felt with sound off, and a request dropped by the switch or the hidden board does not
// start a cool-down.
void AudioMgr::Play(std::string soundName, float volume, bool loop, bool ignoreCheck, float startTime) {
    if (soundName == AddressU::kButtonClickSound || soundName == AddressU::kClickCloseSound ||
        soundName == kSuperMagicBallRay)
        HapticU::Vibrate();
    if (!PrefsDB::IsSoundOn()) return;
    // ignoreCheck lifts only this filter; the sound switch and the cool-down still hold.
    if (!ignoreCheck && IsBoardHidden() &&
        std::find(kSoundsOverHiddenBoard.begin(), kSoundsOverHiddenBoard.end(), soundName) ==
            kSoundsOverHiddenBoard.end())
        return;
    // The window is half open: with a 50 ms cool-down and a last start at 1000, a request at 1049
    // is dropped and one at 1050 plays.
    int64_t now = TimeU::Now();
    auto last = sound_CdTime_Dic.find(soundName);
    // A last start in the future means the clock was set back: that cool-down is over, or the sound would stay
    // silent for as long as the clock moved.
    if (last != sound_CdTime_Dic.end() && now >= last->second && now < last->second + CoolDownOf(soundName)) return;
    // Stamped before the load, so repeats arriving while the clip is still loading are dropped
    // too. Dropped requests do not move the stamp: asked every 20 ms from 0, an ordinary sound
    // starts at 0, 60 and 120.
    sound_CdTime_Dic[soundName] = now;
    Log::Info("PlaySound: {}", soundName);
    std::string address = SoundAddress(soundName);
    // Empty means the player's own file was found but could not be used; the sound then stays
    // silent and does not fall back to the shipped clip.
    if (address.empty()) return;
    if (loop) RememberPath(address);
    AddressU::LoadAsset_UnSafe(address, AssetCallback(*this, [this, soundName, volume, loop, startTime](
                                                                 const std::string& path, const AssetPtr& clip) {
                                   if (!clip) {
                                       AddressU::UnloadAsset(path);
                                       return;
                                   }
                                   // The pool is looked up when the clip arrives, not when the
                                   // sound was asked for, as it may be gone by then.
                                   ObjectPool* pool = soundPool.Get();
                                   Node* player = pool ? pool->ApplyObject(true) : nullptr;
                                   SoundFx* fx = player ? player->Get<SoundFx>() : nullptr;
                                   if (!fx) return;
                                   if (loop)
                                       fx->Play(soundName, path, volume, true, false, startTime);
                                   else
                                       fx->Play(soundName, path, volume, false, true, 0);
                                   // A clip the mixer cannot play leaves the player idle: it goes back at once, not at
                                   // the next stop.
                                   if (fx->soundName.empty()) pool->ReturnObject(*player);
                               }));
}

// Outside a developer build the name is the address as it stands. Otherwise
// "Common/SFX_ButtonClick" is looked for as Sounds/Common/SFX_ButtonClick.ogg, then .mp3, then
// .wav. The first file that exists decides: if it is unreadable or of an unknown format, the later
// extensions are not tried.
std::string AudioMgr::SoundAddress(const std::string& soundName) {
    if (!DebugMgr::IsDevMode()) return soundName;
    Engine& engine = *GetEngine();
    for (const char* extension : {".ogg", ".mp3", ".wav"}) {
        // Names contain slashes, so subfolders must be allowed; a name that yields no path is
        // skipped like a file that does not exist.
        auto file = SafeJoin((engine.DataFolder() / "Sounds").string(), soundName + extension, SubFolders::Allowed);
        if (!file || !RealFileSystem().Exists(*file)) continue;
        FsRead read = RealFileSystem().ReadFile(*file);
        if (!read) {
            Log::Error("加载音频文件失败: {}", read.error);
            return {};
        }
        // Decoded by what the file holds, whatever its name says.
        if (DetectSoundFormat(std::string_view(*read.data).substr(0, 16)) == SoundFormat::Unknown) {
            Log::Error("加载音频文件失败: {} is neither Ogg Vorbis, MP3 nor WAV", *file);
            return {};
        }
        // Only the file behind the name changes. The address stays the sound's name, so loading,
        // playing and releasing go on using the same key.
        engine.Audio().SetFileFor(soundName, *file);
        return soundName;
    }
    return soundName;
}

// Keeps each address once, so a loop started five times is still a single entry for Release.
void AudioMgr::RememberPath(const std::string& address) {
    if (std::find(soundPathList.begin(), soundPathList.end(), address) == soundPathList.end())
        soundPathList.push_back(address);
}

// Ignores the switch, the board and the cool-down, and leaves the address off Release's list.
void AudioMgr::PreLoadSound(std::string_view soundName) {
    AudioMgr* manager = Instance();
    if (!manager) return;
    AudioMgr& self = *manager;
    AddressU::LoadAsset_UnSafe(soundName, AssetCallback(self, [](const std::string& path, const AssetPtr& clip) {
                                   if (!clip)
                                       AddressU::UnloadAsset(path);
                                   else if (AudioSystem* audio = Audio())
                                       audio->Preload(path);
                               }));
}

// Stops every player carrying this exact name, as several can overlap once the cool-down has
// passed.
void AudioMgr::StopSound(std::string_view soundName) {
    AudioMgr* self = Instance();
    if (!self) return;
    for (const auto& child : self->GetNode().Children())
        if (SoundFx* fx = child->Get<SoundFx>(); fx && fx->soundName == soundName) fx->StopSound();
}

void AudioMgr::StopAllSound() {
    AudioMgr* self = Instance();
    if (!self) return;
    for (const auto& child : self->GetNode().Children()) {
        // Inactive children are skipped, since only active players can have something to stop.
        if (!child->ActiveSelf()) continue;
        if (SoundFx* fx = child->Get<SoundFx>(); fx && fx->soundName != AddressU::kButtonClickSound) fx->StopSound();
    }
}

void AudioMgr::Release() {
    AudioMgr* manager = Instance();
    if (!manager) return;
    AudioMgr& self = *manager;
    for (const auto& address : self.soundPathList) {
        AddressU::UnloadAsset(address);
        if (AudioSystem* audio = Audio()) audio->Release(address);
    }
    // Emptied so that the next Release covers only what is started from here on.
    self.soundPathList.clear();
}

// The music switch is not consulted here; SetMusicOn acts on it by muting the player.
void AudioMgr::PlayMusic(std::string_view musicName, float volume, float fadeIntime) {
    AudioMgr* manager = Instance();
    if (!manager) return;
    AudioMgr& self = *manager;
    Log::Info("PlaySound: music : {}", musicName);
    std::string address(musicName);
    self.RememberPath(address);
    AddressU::LoadAsset_UnSafe(
        address, AssetCallback(self, [&self, volume, fadeIntime](const std::string& path, const AssetPtr& clip) {
            if (!clip) {
                AddressU::UnloadAsset(path);
                return;
            }
            BackgroundMusic* music = self.bgMusic.Get();
            if (!music) return;
            music->PlayTrack(path, volume);
            // A fade of a millisecond or less counts as none, and the track starts at its given
            // volume; the scenes' music passes 0.
            if (fadeIntime > 0.001f) music->FadeIn(fadeIntime);
        }));
}

void AudioMgr::StopMusic() {
    if (BackgroundMusic* music = Music()) music->StopBgMusic();
}

void AudioMgr::ContinueBgMusic() {
    if (BackgroundMusic* music = Music()) music->ContinueBgMusic();
}

void AudioMgr::FadeInMusic(float duration) {
    if (BackgroundMusic* music = Music()) music->FadeIn(duration);
}

void AudioMgr::FadeOutMusic(float duration) {
    if (BackgroundMusic* music = Music()) music->FadeOut(duration);
}

// Only stores the choice: effects already playing run on, and it is ToggleSound that stops them.
void AudioMgr::SetSoundOn(bool isOn) { PrefsDB::SetIsSoundOn(isOn); }

// Music is muted, not stopped, so switching it back on needs no new PlayMusic.
void AudioMgr::SetMusicOn(bool isOn) {
    PrefsDB::SetIsBGMOn(isOn);
    if (BackgroundMusic* music = Music()) music->SetMuted(!isOn);
}

// The switch is stored at once, so new effects are refused from then on, and the delay concerns
// only those already playing. Without a manager the choice is still saved, but nothing is stopped
// and no tip appears.
void AudioMgr::ToggleSound(bool tips, float delay) {
    AudioMgr* self = Instance();
    bool isOn = !PrefsDB::IsSoundOn();
    PrefsDB::SetIsSoundOn(isOn);
    if (!self) return;
    if (isOn) {
        // Without this, sound turned off with a delay of 2 seconds and back on after 1 would still
        // be cut off a second later.
        if (self->ltdescr) DelayCallU::CancelCall(*self->ltdescr);
        self->ltdescr.reset();
    } else if (delay > 0) {
        // The delayed call holds a Ref and not a bare pointer because the manager may be destroyed
        // before the delay ends.
        Ref<AudioMgr> owner(self);
        self->ltdescr = std::make_shared<DelayCallHandle>(DelayCallU::DelayCall(delay, [owner] {
            // The handle is dropped once its call runs, so a later switch-on does not try to
            // cancel a call that is already spent.
            if (AudioMgr* manager = owner.Get()) manager->ltdescr.reset();
            AudioMgr::StopAllSound();
        }));
    } else {
        StopAllSound();
    }
    if (tips) Tips(isOn, "2002028", "2002029");
}

void AudioMgr::ToggleMusic(bool tips) {
    bool isOn = !PrefsDB::IsBGMOn();
    // Goes through SetMusicOn so that the running track is muted or unmuted along with the stored
    // choice.
    SetMusicOn(isOn);
    if (tips) Tips(isOn, "2002026", "2002027");
}

void AudioMgr::ToggleTip(bool tips) {
    bool isOn = !PrefsDB::IsTipOn();
    PrefsDB::SetIsTipOn(isOn);
    if (tips) Tips(isOn, "2002030", "2002031");
}

void AudioMgr::ToggleVibrate(bool tips) {
    bool isOn = !PrefsDB::IsVibrateOn();
    PrefsDB::SetIsVibrateOn(isOn);
    if (tips) Tips(isOn, "2002032", "2002033");
}

// Both arguments are text ids, the first for a switch now on; without an alert manager the tip is
// dropped.
void AudioMgr::Tips(bool value, std::string_view tipsTrue, std::string_view tipsFalse) {
    if (AlertMgr* alerts = AlertMgr::Instance())
        alerts->ShowTipAlert(TextU::GetText(value ? tipsTrue : tipsFalse), kTipStartY, kTipDistanceY);
}

void AudioMgr::PlayVibrate(EVibatorType type, bool force) {
    if (!force && !PrefsDB::IsVibrateOn()) return;
    Log::Error("震动！{}", static_cast<int32_t>(type));
    VibratorU::PlayerVibrator(type);
}

// --- the scenes' music --------------------------------------------------------------------------------------------

namespace {

// One track of the list drawn uniformly, at its own volume.
template <size_t N>
void PlayOneOf(const std::array<std::string_view, N>& tracks, const std::array<float, N>& volumes) {
    // The bounds are the first and last index, 0 and 1 for the two level tracks. One index serves
    // both arrays, so drawing 1 there plays the second track at 0.8; the shared N makes lists of
    // unequal length fail to compile.
    const auto index = static_cast<size_t>(CosmeticRandom::Int(0, static_cast<int32_t>(N) - 1));
    AudioMgr::PlayMusic(tracks[index], volumes[index], 0);
}

}  // namespace

void AudioMgrU::PlayBGM_InMainScene() { PlayOneOf(mainBGMs, mainBGM_volume); }
void AudioMgrU::PlayBGM_InLevelScene() { PlayOneOf(LevelBGMs, LevelBGM_volume); }
void AudioMgrU::PlayBGM_ContinueBgMusic() { AudioMgr::ContinueBgMusic(); }
void AudioMgrU::PlayToggleClickSound() { AudioMgr::PlaySound(AddressU::kButtonClickSound); }

}  // namespace vr
