// Shader values by name ("_Light", "_FillAmount", "_AddColor"...): numbers, vectors, colours and textures. A material
// holds one block as its own values; each renderer holds another, laid over its material's without copying it. A
// copy of the whole block is the save, assigning it back the restore.
#pragma once
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawStyle.h"

namespace vr {

class DrawContext;

// A texture value: one made at run time, or a picture of the art library by its address.
struct TextureValue {
    TextureId texture;
    std::string picture;
    bool operator==(const TextureValue&) const = default;
};

class RenderProperties {
public:
    void SetFloat(std::string_view name, float value) { Set(name, glm::vec4(value, 0.0f, 0.0f, 0.0f)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, const Color& value) { Set(name, value); }
    void SetVector(std::string_view name, const glm::vec4& value) { Set(name, value); }
    void SetTexture(std::string_view name, TextureId texture) { SetTextureValue(name, {texture, {}}); }
    void SetTexture(std::string_view name, std::string_view picture) {
        SetTextureValue(name, {{}, std::string(picture)});
    }
    std::optional<float> GetFloat(std::string_view name) const;
    std::optional<int> GetInt(std::string_view name) const;
    std::optional<glm::vec4> GetVector(std::string_view name) const;
    // Null when the block has no texture of that name.
    const TextureValue* GetTexture(std::string_view name) const;
    // The pictures that texture values name, for the asset checks.
    std::vector<std::string> TexturePictures() const;
    bool Has(std::string_view name) const { return Find(name) != nullptr || GetTexture(name) != nullptr; }
    void Remove(std::string_view name);
    void Clear() {
        values_.clear();
        textures_.clear();
    }
    bool Empty() const { return values_.empty() && textures_.empty(); }

    // Lays the values that the style's shader kind reads over the style (a hole's "_Radius" and a glow's
    // "_OutlineWidth" in design pixels, which the renderer scales to its units); names it does not read are kept
    // (another look may read them) and ignored here. A name this block lacks is read from `under` (a renderer's
    // material), so each value counts once, from the top block that has it. Pictures named by texture values are found
    // through the context; without one only run-time textures count.
    void ApplyTo(DrawStyle& style, const DrawContext* context = nullptr, const RenderProperties* under = nullptr) const;

    bool operator==(const RenderProperties&) const = default;

private:
    struct Value {
        std::string name;
        glm::vec4 value;
        bool operator==(const Value&) const = default;
    };
    struct Texture {
        std::string name;
        TextureValue value;
        bool operator==(const Texture&) const = default;
    };
    void Set(std::string_view name, const glm::vec4& value);
    void SetTextureValue(std::string_view name, TextureValue value);
    const glm::vec4* Find(std::string_view name) const;

    std::vector<Value> values_;
    std::vector<Texture> textures_;
};

}  // namespace vr
