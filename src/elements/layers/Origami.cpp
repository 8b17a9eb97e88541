#include "elements/layers/Origami.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(Origami)

void Origami::Init(std::shared_ptr<OrigamiConfig> origamiConfig) {
    Unbuilt();
    config = std::move(origamiConfig);
}

}  // namespace vr
