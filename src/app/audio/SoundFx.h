// One pooled sound player under the sound manager: it plays one effect at a time and goes back to its pool by itself
// once a sound that does not loop has ended.
#pragma once
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace vr {

class PooledObject;

class SoundFx : public Component {
    VR_COMPONENT(SoundFx, Component)
public:
    // A player is busy this much longer than its clip, for the device's buffer.
    static constexpr float kTailSeconds = 0.1f;

    std::string soundName;  // empty while idle in the pool
    bool autoDispose = false;
    Ref<PooledObject> pooledObj;

    // Nothing without a clip (an address that has no sound).
    void Play(std::string_view name, std::string_view address, float volume, bool loop, bool dispose, float startTime);
    void StopSound();
    // Releases the clip's address when asked to, clears the player and gives it back to its pool.
    void DisableSoundFx();
    bool IsPlaying() const;

private:
    std::string address_;
    VoiceHandle voice_;
    CallId disableCall_;
};

}  // namespace vr
