#include "elements/layers/AppendSprite.h"

#include "play/flow/LevelLogic.h"

namespace vr {

VR_REGISTER_COMPONENT(AppendSprite)
VR_REGISTER_COMPONENT(Bubble)

void AppendSpriteU::SetBubble(int tileIndex, Bubble* bubble) {
    if (LevelLogic* logic = LevelLogic::Instance()) logic->bubbleDic.Set(tileIndex, Ref<Bubble>(bubble));
}

}  // namespace vr
