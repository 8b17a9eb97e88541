// The blinds drawn over an area of cells.
#pragma once
#include "elements/AreaConfigs.h"
#include "elements/layers/SkySprite.h"

#include <memory>

namespace vr {

class Blinds : public SkySprite {
    VR_COMPONENT(Blinds, SkySprite)
public:
    // Lays the blinds over the cells of its record, closed.
    void Init(std::shared_ptr<BlindsConfig> config);
    using ElementSprite::Init;
};

}  // namespace vr
