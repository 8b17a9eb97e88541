// Shader values on one renderer, over its shared look: a renderer's other overrides stay, and renderers that share
// a look keep sharing it. Elements use it for fill progress, highlights and waves.
#pragma once
#include <glm/vec4.hpp>

#include "engine/render/Textures.h"

#include <string_view>
#include <vector>

namespace vr {

class Renderable;

struct RendererEx {
    static void SetRendererMaterialProperty(Renderable* renderer, std::string_view propertyName, float value);
    static void SetRendererMaterialProperty(Renderable* renderer, std::string_view propertyName, int value);
    static void SetRendererMaterialProperty(Renderable* renderer, std::string_view propertyName,
                                            const glm::vec4& value);
    // A texture made at run time (a baked profile, a capture).
    static void SetRendererMaterialProperty(Renderable* renderer, std::string_view propertyName, TextureId value);
    // A vector array travels as one value per index: "name[0]", "name[1]"...
    static void SetRendererMaterialProperty(Renderable* renderer, std::string_view propertyName,
                                            const std::vector<glm::vec4>& value);
    static void SetRendererMaterialProperty(Renderable* renderer, std::string_view property1,
                                            std::string_view property2, int value1, int value2);
};

}  // namespace vr
