// The neon light, a three-by-three obstacle that changes colour after moves.
#pragma once
#include "elements/obstacles/LargeConfigs.h"
#include "elements/obstacles/large/LargeSprite.h"

namespace vr {

class NeonLight : public LargeSprite {
    VR_COMPONENT(NeonLight, LargeSprite)
public:
    // Sets the light up from its record: its cells, its colours and the colour it starts in.
    void InitData(std::shared_ptr<NeonLightConfig> config);
    // Moves to the next colour of its circle.
    void ChangedToNextColor();
};

}  // namespace vr
