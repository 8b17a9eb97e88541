#include "elements/layers/FrameCorner.h"

namespace vr {

VR_REGISTER_COMPONENT(FrameCorner)
VR_REGISTER_COMPONENT(SnowFront)

void FrameCorner::Reset() {
    for (const Ref<Node>* slot : Slots())
        if (slot && *slot) (*slot)->SetActive(false);
    GetNode().SetActive(true);
}

void FrameCorner::Init(bool side, bool vertical, bool diagonal) {
    Reset();
    ShowPiece(Pick(side, vertical, diagonal));
}

FrameCorner::Piece FrameCorner::Pick(bool side, bool vertical, bool diagonal) const {
    if (!side && !vertical) return Piece::Outer;
    if (side && vertical) return diagonal ? Piece::Full : Piece::Inner;
    if (diagonal) return Piece::Nothing;
    return side ? Piece::Side : Piece::Vertical;
}

FrameCorner::Piece FrameCorner::Shown() const {
    const auto slots = Slots();
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i] && *slots[i] && (*slots[i])->ActiveSelf()) return static_cast<Piece>(i);
    return Piece::Nothing;
}

void FrameCorner::ShowPiece(Piece piece) {
    glm::vec2 size{0.0f};
    if (piece != Piece::Nothing) {
        const Ref<Node>* slot = Slots()[static_cast<size_t>(piece)];
        if (slot && *slot) {
            Node& node = **slot;
            node.SetActive(true);
            if (auto* sprite = node.Get<SpriteRenderer>()) size = sprite->DrawnSize() * glm::vec2(node.LocalScale());
        }
    }
    // The size is the piece's own, in the corner's parent's units, which the board's scale on tablets already
    // shrinks with everything else: dividing by that scale again pushed the corners off their cells.
    const glm::vec2 at = quarter * size * 0.5f;
    GetNode().SetLocalPosition({at.x, at.y, 0.0f});
}

void SnowFront::Init(bool left, bool right, bool down) {
    // Indexed by left + 2 right + 4 down.
    const std::array<const std::string*, 8> pictures = {&singleSprite,    &leftSprite,         &rightSprite,
                                                        &leftRightSprite, &downSprite,         &leftDownSprite,
                                                        &rightDownSprite, &leftRightDownSprite};
    const std::string& picture = *pictures[(left ? 1 : 0) + (right ? 2 : 0) + (down ? 4 : 0)];
    if (frontSprite) frontSprite->picture = picture;
}

}  // namespace vr
