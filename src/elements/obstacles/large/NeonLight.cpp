#include "elements/obstacles/large/NeonLight.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(NeonLight)

// Until neon lights are built, a light keeps its record and one colour.
void NeonLight::InitData(std::shared_ptr<NeonLightConfig> config) {
    Unbuilt();
    Init(std::move(config));
}

void NeonLight::ChangedToNextColor() { Unbuilt(); }

}  // namespace vr
