// The two-colour ball: the colour ball of the super-colour feature, which clears two colours at once. It waits on
// the board dressed in its idle decorations and puts them away as it goes off.
#pragma once
#include "play/specials/SpecialColor.h"

namespace vr {

class SuperSpecialColor : public SpecialColor {
    VR_COMPONENT(SuperSpecialColor, SpecialColor)
public:
    std::vector<Ref<Node>> idleEffects;
    VR_FIELDS(idleEffects)

public:
    void OnActiveSpecial(bool isCreateCarpet) override;
    void AddOrder(int order) override;
    // The two-colour side hit: each neighbour takes a hit of both colours.
    void AttackSide(std::vector<Ref<ElementSprite>>* removeDuplicateList,
                    std::vector<Ref<SkySprite>>* removeSkySpritesDuplicateList, int matchColorType,
                    int matchColorType2);
    using SpecialColor::AttackSide;

protected:
    void OnEnable() override;
    void OnOtherActiveSpecial() override;

private:
    void ShowIdleEffects(bool show);
};

}  // namespace vr
