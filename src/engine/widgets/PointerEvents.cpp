#include "engine/widgets/PointerEvents.h"

#include "engine/assets/Templates.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"

#include <fmt/format.h>

namespace vr {

VR_REGISTER_COMPONENT(RaycastTarget)
VR_REGISTER_COMPONENT(TouchBlocker)

namespace {
[[maybe_unused]] const bool kBoxKinds = (RectTransform::WantedBy(RaycastTarget::StaticKind()), true);

// Written inside an element, <RaycastTarget target="false"/> says how that element's own node meets presses (an
// image that lets them through says so where it is drawn); it makes no node of its own.
void SetRaycastTarget(const TemplateElement& element, Node& node, TemplateBuild& build) {
    auto* target = node.Get<RaycastTarget>();
    if (!target) target = &node.Add<RaycastTarget>();
    for (const auto& [name, value] : element.attributes)
        if (!build.BindField(*target, element, name, value))
            build.Error(element, fmt::format("RaycastTarget has no field '{}'", name));
}
[[maybe_unused]] const bool kRaycastDirective = (Templates::RegisterDirective("RaycastTarget", SetRaycastTarget), true);
}  // namespace

void TouchBlocker::Awake() { RectTransform::Of(GetNode()).Stretch(); }

}  // namespace vr
