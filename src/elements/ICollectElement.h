// A board element that collects pieces of a kind (the picnic cloth, the puzzle map, the punch box): a piece it
// wants flies to it instead of to the goal panel.
#pragma once
#include "core/ElementTypes.h"

#include <glm/vec3.hpp>

namespace vr {

class ICollectElement {
public:
    virtual ~ICollectElement() = default;
    // Where a flying copy ends.
    virtual glm::vec3 CollectColorToPos() = 0;
    // One copy arrived: the target cell for a puzzle map, 0 otherwise.
    virtual void OnCollectTargetDestroyed(int tileIndex) = 0;
    // The arrival effect.
    virtual void PlayHit() = 0;
    // The kind it wants; None for a puzzle map, which takes every puzzle colour.
    virtual LevelCollectType CollectColorType() const = 0;
    // It wants nothing more.
    virtual bool IsCollectColorOver() const = 0;
    // Lower is served first.
    virtual int CollectColorPriority() const = 0;
};

}  // namespace vr
