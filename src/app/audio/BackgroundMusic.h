// The one music player: the current track, the volume it plays at, and its fades.
#pragma once
#include "core/MonoSingleton.h"
#include "engine/anim/Tweens.h"

namespace vr {

class BackgroundMusic : public MonoSingleton<BackgroundMusic> {
    VR_COMPONENT(BackgroundMusic, MonoSingleton<BackgroundMusic>)
public:
    // The volume the current track plays at; setting it sets the player's volume at once.
    float TargetVolume() const { return targetVolume_; }
    void SetTargetVolume(float volume);

    void PlayTrack(std::string_view address, float volume);
    void StopBgMusic();
    void ContinueBgMusic();
    // From silence up to the track's volume; 0 or less goes straight to full volume.
    void FadeIn(float duration);
    // From full volume down to silence; 0 or less is silence at once.
    void FadeOut(float duration);
    void SetMuted(bool muted);

protected:
    void Start() override;

private:
    void Fade(float from, float to, float duration);
    float targetVolume_ = 1;
    Tween fade_;
};

}  // namespace vr
