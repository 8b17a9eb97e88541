/*
 * Plays one clip and hands the player back when it is over. Play starts the voice and, for a sound
 * that does not loop, books a delayed call; that call and StopSound both end in DisableSoundFx,
 * which clears every trace of the sound before the node returns to its pool.
 */
#include "app/audio/SoundFx.h"

#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/ObjectPool.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"

namespace vr {

VR_REGISTER_COMPONENT(SoundFx)
namespace {

AudioSystem* Audio() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? &engine->Audio() : nullptr;
}

}  // namespace

void SoundFx::Play(std::string_view name, std::string_view address, float volume, bool loop, bool dispose,
                   float startTime) {
    AudioSystem* audio = Audio();
    // The clip's length serves two ends: its absence shows there is nothing to play, and its value
    // sets the delay of the return call.
    std::optional<double> seconds = audio ? audio->ClipSeconds(address) : std::nullopt;
    if (!seconds) return;
    soundName = std::string(name);
    address_ = std::string(address);
    autoDispose = dispose;
    PlayOptions options;
    options.volume = volume;
    options.loop = loop;
    options.startSeconds = startTime;
    voice_ = audio->Play(address_, options);
    // A looping sound books no return call, so the player stays busy until StopSound or
    // DisableSoundFx is called.
    if (loop) return;
    CallOptions call;
    call.owner = RefBase(Id());
    call.life = CallLife::Global;  // a scene switch must not strand the player outside its pool
    // A clip of 2 seconds gives a delay of 2.1. The call holds a Ref and looks the player up
    // again, so it does nothing if the player is gone by then.
    disableCall_ = GetWorld().Calls().After(
        static_cast<float>(*seconds) + kTailSeconds,
        [self = Ref<SoundFx>(this)] {
            if (SoundFx* fx = self.Get()) fx->DisableSoundFx();
        },
        call);
}

bool SoundFx::IsPlaying() const {
    AudioSystem* audio = Audio();
    return audio && audio->IsPlaying(voice_);
}

void SoundFx::StopSound() {
    // The voice has to be stopped first, because DisableSoundFx clears the handle.
    if (AudioSystem* audio = Audio(); audio && voice_) audio->Stop(voice_);
    DisableSoundFx();
}

void SoundFx::DisableSoundFx() {
    // Must run before the address is cleared. A second call finds the name empty and does not
    // unload again.
    if (autoDispose && !soundName.empty()) AddressU::UnloadAsset(address_);
    // A call left pending would cut short the next sound this pooled player is given.
    if (disableCall_) GetWorld().Calls().Cancel(disableCall_);
    disableCall_ = {};
    voice_ = {};
    soundName.clear();
    address_.clear();
    autoDispose = false;
    if (!pooledObj) pooledObj = GetNode().Get<PooledObject>();
    if (PooledObject* pooled = pooledObj.Get(); pooled && pooled->pool)
        if (ObjectPool* pool = pooled->pool.Get(); pool && GetNode().ActiveSelf()) pool->ReturnObject(GetNode());
}

}  // namespace vr
