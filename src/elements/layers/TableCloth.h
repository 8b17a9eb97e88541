// The picnic cloth: a sky over an area that collects pieces and cannot be hit.
#pragma once
#include "elements/AreaConfigs.h"
#include "elements/layers/SkySprite.h"

#include <memory>

namespace vr {

class TableCloth : public SkySprite {
    VR_COMPONENT(TableCloth, SkySprite)
public:
    // Spreads the cloth over the cells of its record, with the kind and count it collects.
    void Init(std::shared_ptr<TableClothConfig> config);
    using ElementSprite::Init;
};

}  // namespace vr
