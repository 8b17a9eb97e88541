// A start booster's unlock clip on its own: the booster's icon, and the unlock played a number of fixed frames later.
#pragma once
#include "core/BaseMono.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"

#include <string>

namespace vr {

class BoosterInStartUnlockClip : public BaseMono {
    VR_COMPONENT(BoosterInStartUnlockClip, BaseMono)
public:
    static constexpr std::string_view kClip = "BoosterInStartUnlockClip";

    Ref<Image> itemIcon;
    // The clip player of the component's own node unless the template names another.
    Ref<ClipPlayer> animator;
    VR_FIELDS(itemIcon, animator)
public:
    // The loaded icon's address.
    std::string sprPath;

    // Shows the item's icon and plays the unlock frameNum fixed frames later; the wait ends with the component.
    void Init(int itemId, int frameNum);

protected:
    void Awake() override;

private:
    Routine PlayAfter(int frameNum);
};

}  // namespace vr
