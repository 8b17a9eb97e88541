// The cotton-candy cloud: a sky over one cell that pieces still fall through. It takes the hits aimed at its cell,
// keeps the piece beneath from matching or being swapped, and joins its puffs with neighbouring clouds through four
// corner pieces, so that a group of clouds reads as one.
#pragma once
#include "elements/layers/SkySprite.h"

namespace vr {

// The upper-left corner: a concave fill where the left and upper neighbours are clouds and the upper-left is not.
class CloudLeftUp : public Component {
    VR_COMPONENT(CloudLeftUp, Component)
public:
    Ref<Node> leftUpObj;
    Ref<Node> leftObj;
    Ref<Node> upObj;
    VR_FIELDS(leftUpObj, leftObj, upObj)

public:
    void Reset();
    void Init(bool left, bool up, bool leftUp);
};

// The upper-right corner: the bridge to the right neighbour, the concave fill towards the upper right, and the fill
// of a whole 2 x 2 block of clouds (drawn by its lower-left cloud).
class CloudRightUp : public Component {
    VR_COMPONENT(CloudRightUp, Component)
public:
    Ref<Node> rightObj;
    Ref<Node> rightUpObj;
    Ref<Node> rightUpRUObj;
    VR_FIELDS(rightObj, rightUpObj, rightUpRUObj)

public:
    void Reset();
    void Init(bool right, bool up, bool rightUp);
};

// The lower-left corner: the bridge to the neighbour below, and the concave fill towards the lower left.
class CloudLeftDown : public Component {
    VR_COMPONENT(CloudLeftDown, Component)
public:
    Ref<Node> downObj;
    Ref<Node> left_down_leftDown_obj;
    VR_FIELDS(downObj, left_down_leftDown_obj)

public:
    void Reset();
    void Init(bool left, bool down, bool leftDown);
};

// The lower-right corner: the concave fill towards the lower right.
class CloudRightDown : public Component {
    VR_COMPONENT(CloudRightDown, Component)
public:
    Ref<Node> rightDownObj;
    VR_FIELDS(rightDownObj)

public:
    void Reset();
    void Init(bool right, bool down, bool rightDown);
};

class Cloud : public SkySprite {
    VR_COMPONENT(Cloud, SkySprite)
public:
    // The puff of this cell, always shown, and the four corners that join it to its neighbours.
    Ref<Node> singleObj;
    Ref<CloudLeftUp> leftUp;
    Ref<CloudRightUp> rightUp;
    Ref<CloudLeftDown> leftDown;
    Ref<CloudRightDown> rightDown;
    VR_FIELDS(singleObj, leftUp, rightUp, leftDown, rightDown)

public:
    static constexpr std::string_view kBreakEffect = "Cloud/Cloud_Break";
    static constexpr std::string_view kClickEffect = "Cloud/Cloud_Click";
    // A popped cloud lets the cell beneath match this long after.
    static constexpr float kMatchCheckDelay = 0.15f;

    void Preload() override;
    void Attacked() override;
    void PlaySound_BeAttacked() override;
    void OnTouchClick() override;
    // Never a plane's target as an element; as a sky it is weighed by its cell.
    int GetPlaneTargetWeight(int) override { return -1; }
    void Init_Edit(int tileIndex, Node* elementObj) override;
    // The cloud's wobble as a piece falls into or out of it.
    void PlayDropAnim();
    // Redraws the joined edges from the eight neighbouring cells.
    void RefreshTile();
    // The cell lies on the board and holds a cloud.
    static bool IsCloudSpriteOnTileIndex(int row, int col);

protected:
    // A cloud taken again from the pool stands still and alone.
    void OnEnable() override;

private:
    // Swaps the flat picture for the animated one.
    void ShowAnimated();
};

}  // namespace vr
