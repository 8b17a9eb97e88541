// The base of the obstacles that stand on several cells: one element registered as the main element of every cell
// of its area, which stays resident in a cell that another element replaces while it still shows hit points.
#pragma once
#include "elements/ElementSprite.h"
#include "elements/obstacles/LargeConfigs.h"

#include <memory>

namespace vr {

class LargeSprite : public ElementSprite {
    VR_COMPONENT(LargeSprite, ElementSprite)
public:
    // The element's record: its kind and its cells.
    std::shared_ptr<LargeConfig> largeConfig;

    // Keeps the element's record; each kind sets itself up from it.
    virtual void Init(std::shared_ptr<LargeConfig> config);
    using ElementSprite::Init;
    // A cell of the area other than this one has a sky with hit points left.
    bool isOtherAreaLockBySky(int tileIndex) const;
    // Some cell of the area has a sky with hit points left.
    bool IsLockBySky() const;
};

}  // namespace vr
