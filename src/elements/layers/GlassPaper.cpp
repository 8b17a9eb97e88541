#include "elements/layers/GlassPaper.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(GlassPaper)

void GlassPaper::Init(std::shared_ptr<GlassPaperConfig>, glm::vec3) { Unbuilt(); }

}  // namespace vr
