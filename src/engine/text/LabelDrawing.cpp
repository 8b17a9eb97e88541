// Draws labels in the scene (the scene renderer finds them by kind and hands them here, in its sorting order), and
// lets fades and colour tweens reach them.
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/text/TextDrawer.h"
#include "engine/widgets/Canvas.h"

namespace vr {

namespace {

// On a canvas (a group drawn in tree order) a label's design pixels are the node's units, as an image's are;
// elsewhere a hundred of them make a world unit, as a sprite's do.
float UnitsPerPixel(const Node& node) {
    const SortingGroup* group = node.GetInParent<SortingGroup>();
    return group && group->mode == SortingMode::ByHierarchy ? 1.0f : 1.0f / design::kPixelsPerUnit;
}

void DrawLabel(Component& component, DrawContext& context) {
    const auto& label = static_cast<const Label&>(component);
    const Node& node = label.GetNode();
    const float units = UnitsPerPixel(node);
    const float seen = context.PixelScale() * std::abs(node.LossyScale().x) * units * design::kPixelsPerUnit;
    DrawStyle style = context.BaseStyle();
    style.transparency *= std::clamp(label.alpha, 0.0f, 1.0f) * context.GroupAlphaOf(node);
    if (style.transparency <= 0.0f) return;
    auto pictures = [&](int32_t index, Rect& uv) -> TextureId {
        const std::vector<std::string>& addresses = label.Layout().pictures;
        if (index < 0 || static_cast<size_t>(index) >= addresses.size()) return {};
        const Picture* picture = context.FindPicture(addresses[static_cast<size_t>(index)]);
        if (!picture || !picture->Ready()) return {};
        uv = DrawContext::UvOf(*picture);
        return context.TextureOf(*picture);
    };
    context.Keep<TextDrawer>().Draw(label, node.WorldMatrix(), TextDrawer::RasterScaleFor(seen), style, units,
                                    pictures);
}

int32_t LabelOrder(const Component& component) { return static_cast<const Label&>(component).sortingOrder; }

void Register() {
    SceneRenderer::RegisterDrawer(Label::StaticKind(), &DrawLabel, &LabelOrder);
    // Fades move the label's own alpha; colour tweens its fill colour.
    RegisterAlphaAccess(Label::StaticKind(), {[](const Component& c) { return static_cast<const Label&>(c).alpha; },
                                              [](Component& c, float a) { static_cast<Label&>(c).alpha = a; }});
    RegisterColorAccess(Label::StaticKind(),
                        {[](const Component& c) { return static_cast<const Label&>(c).color; },
                         [](Component& c, const glm::vec4& v) { static_cast<Label&>(c).color = v; }});
}

[[maybe_unused]] const bool kRegistered = (Register(), true);

}  // namespace

}  // namespace vr
