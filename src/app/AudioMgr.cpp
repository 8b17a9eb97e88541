#include "app/AudioMgr.h"

#include "engine/base/Log.h"

namespace vr {

void AudioMgr::PlaySound(std::string_view) { Unbuilt(); }

void AudioMgr::StopAllSound() { Unbuilt(); }

void AudioMgr::Release() { Unbuilt(); }

}  // namespace vr
