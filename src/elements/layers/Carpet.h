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
    int bubbleNumber = 0;
    VR_FIELDS(bubblesObj, bubbleNumber)

public:
    // Shows the corner's piece, and its bubbles when the refresh drew its number.
    void Init(bool side, bool vertical, bool diagonal, int drawnBubbles);

protected:
    Piece Pick(bool side, bool vertical, bool diagonal) const override;
};

class Carpet : public GroundSprite {
    VR_COMPONENT(Carpet, GroundSprite)
public:
    // The rug of a cell with no carpet around it.
    Ref<Node> singleObj;
    Ref<CarpetCorner> leftUp, rightUp, leftDown, rightDown;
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
