/*
 * Starts each row visual's flight when it is enabled and returns both booster visuals to their own
 * pools when their motion ends.
 */
#include "play/specials/BoosterEntity.h"

#include "core/AddressU.h"
#include "core/ObjectPool.h"
#include "core/QMC.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(HBoosterEntity)
VR_REGISTER_COMPONENT(VBoosterEntity)

void HBoosterEntity::OnEnable() {
    ClipPlayer* clips = animator.Get();
    Tweens* tweens = AddressU::GetTweens();
    if (!clips || !tweens) return;
    Node& arrow = clips->GetNode();
    const glm::vec3 at = arrow.LocalPosition();
    // A reused visual must restart at x = -7, since its last flight ended at 7.
    arrow.SetLocalPosition({kFrom, at.y, at.z});
    clips->Play("active");
    Ref<Node> self(GetNode());
    // The node may be gone by completion, hence the checked Ref.
    tweens->LocalMoveX(&arrow, kTo, kFlight).SetDelay(kDelayFrames * QMC::kFrameTime).OnComplete([self] {
        if (Node* node = self.Get()) ReturnToOwnPool(*node);
    });
}

void VBoosterEntity::Finished() { ReturnToOwnPool(GetNode()); }

}  // namespace vr
