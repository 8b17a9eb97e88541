// The corner pieces that draw the outline around a joined area of cells (the blanket's frame, a key cabinet's
// frame): each quarter of a cell picks one of six pieces of art from whether its side neighbour, its vertical
// neighbour and the diagonal between them belong to the same area, and stands so that the piece's inner corner
// meets the cell's centre. The owner resets all four corners and then initialises those it wants drawn.
//
// Also here: the front edge piece, which picks one of eight front pictures from the same kind of flags.
#pragma once
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <glm/vec2.hpp>

#include <array>
#include <string>

namespace vr {

class FrameCorner : public Component {
    VR_COMPONENT(FrameCorner, Component)
public:
    // The six pieces, in the order of the fields below; Nothing when no piece shows.
    enum class Piece { Outer, Diagonal, Side, Vertical, Inner, Full, Nothing };

    // The corner's pieces; a slot the template leaves empty is skipped.
    Ref<Node> outerObj, diagonalObj, sideObj, verticalObj, innerObj, fullObj;
    // The quarter of the cell it stands in: x -1 left, 1 right; y -1 lower, 1 upper.
    glm::vec2 quarter{-1.0f, 1.0f};
    VR_FIELDS(outerObj, diagonalObj, sideObj, verticalObj, innerObj, fullObj, quarter)

public:
    // Hides every piece and shows the corner itself.
    void Reset();
    // Shows the piece the three neighbour flags ask for and stands the corner by that piece's size.
    void Init(bool side, bool vertical, bool diagonal);
    // The piece shown, or Nothing.
    Piece Shown() const;

protected:
    // The outline's choice: the diagonal alone draws the outer corner, and one side with the diagonal draws nothing.
    virtual Piece Pick(bool side, bool vertical, bool diagonal) const;
    // Shows the piece and moves the corner so that the piece's inner corner sits on the cell's centre.
    void ShowPiece(Piece piece);

private:
    std::array<const Ref<Node>*, 6> Slots() const {
        return {&outerObj, &diagonalObj, &sideObj, &verticalObj, &innerObj, &fullObj};
    }
};

// The front edge of an area's cell: one of eight pictures by which of its left, right and lower neighbours belong.
class SnowFront : public Component {
    VR_COMPONENT(SnowFront, Component)
public:
    Ref<SpriteRenderer> frontSprite;
    std::string singleSprite, leftSprite, rightSprite, downSprite, leftRightSprite, leftDownSprite, rightDownSprite,
        leftRightDownSprite;
    VR_FIELDS(frontSprite, singleSprite, leftSprite, rightSprite, downSprite, leftRightSprite, leftDownSprite,
              rightDownSprite, leftRightDownSprite)

public:
    void Init(bool left, bool right, bool down);
};

}  // namespace vr
