// The origami: a folded paper over a four-by-four block of cells that unfolds hit by hit.
#pragma once
#include "elements/AreaConfigs.h"
#include "elements/layers/GroundSprite.h"

#include <memory>

namespace vr {

class Origami : public GroundSprite {
    VR_COMPONENT(Origami, GroundSprite)
public:
    std::shared_ptr<OrigamiConfig> config;
    // Folds the paper over the cells of its record.
    void Init(std::shared_ptr<OrigamiConfig> origamiConfig);
    using ElementSprite::Init;
};

}  // namespace vr
