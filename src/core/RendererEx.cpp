/*
 * Writes shader values into one renderer's own property set, with the overload chosen by the type
 * of the value. A null renderer is skipped without a log, so callers can pass a lookup's result
 * directly.
 */
#include "core/RendererEx.h"

#include "engine/render/Renderable.h"

#include <fmt/format.h>

namespace vr {

void RendererEx::SetRendererMaterialProperty(Renderable* renderer, std::string_view propertyName, float value) {
    if (renderer) renderer->Properties().SetFloat(propertyName, value);
}

// An argument of 1 lands here and goes through SetInt, while 1.0f takes the float overload and
// SetFloat.
void RendererEx::SetRendererMaterialProperty(Renderable* renderer, std::string_view propertyName, int value) {
    if (renderer) renderer->Properties().SetInt(propertyName, value);
}

void RendererEx::SetRendererMaterialProperty(Renderable* renderer, std::string_view propertyName,
                                             const glm::vec4& value) {
    if (renderer) renderer->Properties().SetVector(propertyName, value);
}

void RendererEx::SetRendererMaterialProperty(Renderable* renderer, std::string_view propertyName, TextureId value) {
    if (renderer) renderer->Properties().SetTexture(propertyName, value);
}

void RendererEx::SetRendererMaterialProperty(Renderable* renderer, std::string_view propertyName,
                                             const std::vector<glm::vec4>& value) {
    if (!renderer) return;
    // Only the indices present are written: three values followed later by two leave "[2]" with
    // its earlier value, and an empty vector changes nothing.
    for (size_t i = 0; i < value.size(); ++i)
        renderer->Properties().SetVector(fmt::format("{}[{}]", propertyName, i), value[i]);
}

void RendererEx::SetRendererMaterialProperty(Renderable* renderer, std::string_view property1,
                                             std::string_view property2, int value1, int value2) {
    if (!renderer) return;
    renderer->Properties().SetInt(property1, value1);
    renderer->Properties().SetInt(property2, value2);
}

}  // namespace vr
