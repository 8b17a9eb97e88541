// The carpet: a ground that matches on it spread to the cells they clear, and that no hit wears away. Neighbouring
// carpets join into one rug: a lone cell shows a small rug of its own, and every other cell draws each of its four
// quarters from the neighbours on that side, now and then with bubbles of gold trim.
#pragma once
#include "elements/layers/FrameCorner.h"
#include "elements/layers/GroundSprite.h"

namespace vr {

// A quarter of a carpet cell. Unlike a frame corner it has a piece for a lone diagonal neighbour, and it may show
// the bubbles of its number (1 upper left, 2 upper right, 3 lower right, 4 lower left), which then stay.
class CarpetCorner : public FrameCorner {
    VR_COMPONENT(CarpetCorner, FrameCorner)
public:
    Ref<Node> bubblesObj;
    VR_FIELDS(bubblesObj)

public:
    void Init(bool side, bool vertical, bool diagonal, int bubbleNumber);

protected:
    virtual int BubbleNumber() const { return 0; }
    Piece Pick(bool side, bool vertical, bool diagonal) const override;
};

class CarpetLeftUp : public CarpetCorner {
    VR_COMPONENT(CarpetLeftUp, CarpetCorner)
public:
    Ref<Node> noneObj, leftUpObj, leftObj, upObj, left_up_obj, left_up_leftUp_obj;
    VR_FIELDS(noneObj, leftUpObj, leftObj, upObj, left_up_obj, left_up_leftUp_obj)
protected:
    std::array<const Ref<Node>*, 6> Slots() const override {
        return {&noneObj, &leftUpObj, &leftObj, &upObj, &left_up_obj, &left_up_leftUp_obj};
    }
    glm::vec2 Quarter() const override { return {-1.0f, 1.0f}; }
    int BubbleNumber() const override { return 1; }
};

class CarpetRightUp : public CarpetCorner {
    VR_COMPONENT(CarpetRightUp, CarpetCorner)
public:
    Ref<Node> noneObj, rightUpObj, rightObj, upObj, right_up_obj, right_up_rightUp_obj;
    VR_FIELDS(noneObj, rightUpObj, rightObj, upObj, right_up_obj, right_up_rightUp_obj)
protected:
    std::array<const Ref<Node>*, 6> Slots() const override {
        return {&noneObj, &rightUpObj, &rightObj, &upObj, &right_up_obj, &right_up_rightUp_obj};
    }
    glm::vec2 Quarter() const override { return {1.0f, 1.0f}; }
    int BubbleNumber() const override { return 2; }
};

class CarpetRightDown : public CarpetCorner {
    VR_COMPONENT(CarpetRightDown, CarpetCorner)
public:
    Ref<Node> noneObj, rightDownObj, rightObj, downObj, right_down_obj, right_down_rightDown_obj;
    VR_FIELDS(noneObj, rightDownObj, rightObj, downObj, right_down_obj, right_down_rightDown_obj)
protected:
    std::array<const Ref<Node>*, 6> Slots() const override {
        return {&noneObj, &rightDownObj, &rightObj, &downObj, &right_down_obj, &right_down_rightDown_obj};
    }
    glm::vec2 Quarter() const override { return {1.0f, -1.0f}; }
    int BubbleNumber() const override { return 3; }
};

class CarpetLeftDown : public CarpetCorner {
    VR_COMPONENT(CarpetLeftDown, CarpetCorner)
public:
    Ref<Node> noneObj, leftDownObj, leftObj, downObj, left_down_obj, left_down_leftDown_obj;
    VR_FIELDS(noneObj, leftDownObj, leftObj, downObj, left_down_obj, left_down_leftDown_obj)
protected:
    std::array<const Ref<Node>*, 6> Slots() const override {
        return {&noneObj, &leftDownObj, &leftObj, &downObj, &left_down_obj, &left_down_leftDown_obj};
    }
    glm::vec2 Quarter() const override { return {-1.0f, -1.0f}; }
    int BubbleNumber() const override { return 4; }
};

class Carpet : public GroundSprite {
    VR_COMPONENT(Carpet, GroundSprite)
public:
    // The rug of a cell with no carpet around it.
    Ref<Node> singleObj;
    Ref<CarpetLeftUp> leftUp;
    Ref<CarpetRightUp> rightUp;
    Ref<CarpetLeftDown> leftDown;
    Ref<CarpetRightDown> rightDown;
    // Fills the middle of a cell whose four diagonal neighbours have carpet and whose side neighbours have none.
    Ref<Node> occlusionObject;
    VR_FIELDS(singleObj, leftUp, rightUp, leftDown, rightDown, occlusionObject)

public:
    // The ground's warming, the spreading effect and the gold pieces thrown as carpet is laid.
    void Preload() override;
    // Redraws the pieces from the carpet's own neighbours, or from those of another cell.
    void RefreshTile();
    void RefreshTile(int fromTile);
};

}  // namespace vr
