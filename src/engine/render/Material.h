// A look that renderers share: which of the sprite programs draws them and the values it starts from. The
// grey of a locked picture, a red glow, the guide's rounded holes, a ripple and flowing light are materials. A
// renderer draws with its material's values and then its own per-renderer values over them; a renderer that wants
// to change a material for itself alone takes a copy (`std::make_shared<Material>(*shared)`).
//
// On disk (".material"), a value a line; a line that begins with '#' is a comment:
//
//     # The guide's hole: a dim with rounded corners.
//     shader RoundedHole
//     _Corners 30
//     _Reverse 1
//     _AddColor #000000cc
//     _FlowTex art/fx/FlowBand
//
// A value is one to four numbers, a colour, or a word that names a picture (a texture value).
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/RenderProperties.h"

namespace vr {

class Material {
public:
    Material() = default;
    Material(std::string name, ShaderKind shader) : name_(std::move(name)), shader_(shader) {}

    const std::string& Name() const { return name_; }
    ShaderKind Shader() const { return shader_; }
    RenderProperties& Values() { return values_; }
    const RenderProperties& Values() const { return values_; }

    // Sets the shader kind and lays the values over a style, with a renderer's own values (`over`) taking the place
    // of the material's wherever both have a name.
    void ApplyTo(DrawStyle& style, const DrawContext* context, const RenderProperties* over = nullptr) const;

    // Reads the text form; null after logging the file and line of what is wrong.
    static std::shared_ptr<Material> Parse(std::string_view text, const std::string& file, std::string name);

private:
    std::string name_;
    ShaderKind shader_ = ShaderKind::Sprite;
    RenderProperties values_;
};

using MaterialPtr = std::shared_ptr<const Material>;

}  // namespace vr
