// A piece of the main layer that falls and swaps: the jewels, the puzzle pieces, the specials and about twenty other
// droppable kinds. What they share: an animator that switches itself off at the end of an idle clip and on again
// for every play, a touch box of one cell, and a tap that lifts the piece for half a second.
#pragma once
#include "elements/ElementSprite.h"

namespace vr {

class FlexSprite : public ElementSprite {
    VR_COMPONENT(FlexSprite, ElementSprite)
public:
    // The piece's main-layer kind; None for the specials. Set on the template.
    FlexElementType flexType = FlexElementType::None;
    VR_FIELDS(flexType)

public:
    // A jewel colour 1 to 5.
    static bool IsJewel(FlexElementType type);
    // A puzzle colour 10 to 14.
    static bool IsPuzzle(FlexElementType type);

    void PlayAnimation(std::string_view name) override;
    void PlayAnimation(uint32_t hash) override;
    void OnTouchClick() override;

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace vr
