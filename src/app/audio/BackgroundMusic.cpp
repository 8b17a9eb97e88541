/*
 * Passes the music component's requests to the engine's AudioSystem and runs volume fades as a
 * tween held in fade_. targetVolume_ remembers the track's own level, which FadeIn climbs back to.
 * With no engine, the audio calls do nothing.
 */
#include "app/audio/BackgroundMusic.h"

#include "app/save/PrefsDB.h"
#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "ui/tween/LTweenU.h"

namespace vr {

VR_REGISTER_COMPONENT(BackgroundMusic)
namespace {

AudioSystem* Audio() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? &engine->Audio() : nullptr;
}

}  // namespace

void BackgroundMusic::Start() { SetMuted(!PrefsDB::IsBGMOn()); }

void BackgroundMusic::SetTargetVolume(float volume) {
    // Remembered even when there is no audio system to apply it to.
    targetVolume_ = volume;
    if (AudioSystem* audio = Audio()) audio->SetMusicVolume(volume);
}

void BackgroundMusic::PlayTrack(std::string_view address, float volume) {
    // Killed first, or a fade still running would keep writing its volume over the new track's.
    fade_.Kill();
    AudioSystem* audio = Audio();
    if (!audio) return;
    audio->PlayMusic(address, volume);
    SetTargetVolume(volume);
}

void BackgroundMusic::StopBgMusic() {
    if (AudioSystem* audio = Audio()) audio->StopMusic();
}

void BackgroundMusic::ContinueBgMusic() {
    if (AudioSystem* audio = Audio()) audio->ContinueMusic();
}

// Leaves targetVolume_ untouched, so the track's level is still known after unmuting.
void BackgroundMusic::SetMuted(bool muted) {
    if (AudioSystem* audio = Audio()) audio->SetMusicMuted(muted);
}

void BackgroundMusic::Fade(float from, float to, float duration) {
    fade_.Kill();
    AudioSystem* audio = Audio();
    if (!audio) return;
    // Set before the tween is made, because the tween takes its starting point from MusicVolume().
    audio->SetMusicVolume(from);
    fade_ = DTweenU::To([audio] { return audio->MusicVolume(); }, [audio](float v) { audio->SetMusicVolume(v); }, to,
                        duration);
    fade_.SetTarget(*this);
}

// As the game has always done: with no duration the track comes in at full volume, not its own.
void BackgroundMusic::FadeIn(float duration) {
    if (duration <= 0) {
        if (AudioSystem* audio = Audio()) audio->SetMusicVolume(1);
        return;
    }
    Fade(0, targetVolume_, duration);
}

void BackgroundMusic::FadeOut(float duration) {
    if (duration <= 0) {
        if (AudioSystem* audio = Audio()) audio->SetMusicVolume(0);
        return;
    }
    // targetVolume_ is not changed and the track is not stopped, so a later FadeIn can bring it
    // back to its own level.
    Fade(1, 0, duration);
}

}  // namespace vr
