// The base of every element kind placed on a cell: the main-layer pieces, the obstacles and the layer elements. It
// binds the element to its cell and carries what play reads of it: whether it moves, swaps or falls, and how many
// hits are reserved against it and not yet landed.
#pragma once
#include "elements/BaseElement.h"

#include <vector>

namespace vr {

class Node;

class ElementSprite : public BaseElement {
    VR_COMPONENT(ElementSprite, BaseElement)
public:
    // The cell the element belongs to.
    int tileIndex = 0;
    // Moving between cells; the magic box writes false to ask play for a match check.
    bool IsMoving = false;
    // Taking part in a swap.
    bool isExchanging = false;
    // Falling.
    bool isDropMoving = false;
    // Hits reserved against the element and not yet landed.
    int LockCount = 0;
    // The node that carries the element's skeletal animation, if any.
    Ref<Node> skeletonObject;

    // A spawner that has produced its last item.
    virtual bool IsSpawnFinish() const { return false; }
    // Queues a cell as the next target of the element's fall; the first target starts the drop.
    virtual void AddTargetMovePoint(int targetTileIndex, bool isOblique, std::vector<Ref<Node>>* newBindObjList);
};

}  // namespace vr
