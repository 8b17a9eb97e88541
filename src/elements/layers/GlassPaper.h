// The photo under glass: a ground over a block of cells, uncovered when the blankets over it are gone.
#pragma once
#include "elements/AreaConfigs.h"
#include "elements/layers/GroundSprite.h"

#include <glm/vec3.hpp>

#include <memory>

namespace vr {

class GlassPaper : public GroundSprite {
    VR_COMPONENT(GlassPaper, GroundSprite)
public:
    // Lays the photo of the record with its top-left cell at the world position.
    void Init(std::shared_ptr<GlassPaperConfig> config, glm::vec3 worldPosition);
    using ElementSprite::Init;
};

}  // namespace vr
