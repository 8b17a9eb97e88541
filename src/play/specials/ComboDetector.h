// Which combo two swapped pieces set off: none when neither is a special that combines with the other.
#pragma once
#include <memory>

namespace vr {

class Combo;
class ElementSprite;

struct ComboDetector {
    static std::shared_ptr<Combo> GetCombo(ElementSprite* elementSpriteA, ElementSprite* elementSpriteB);
};

}  // namespace vr
