#include "engine/widgets/PointerEvents.h"

#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"

namespace vr {

VR_REGISTER_COMPONENT(RaycastTarget)
VR_REGISTER_COMPONENT(TouchBlocker)

namespace {
[[maybe_unused]] const bool kBoxKinds = (RectTransform::WantedBy(RaycastTarget::StaticKind()), true);
}  // namespace

void TouchBlocker::Awake() { RectTransform::Of(GetNode()).Stretch(); }

}  // namespace vr
