// Per-renderer shader values by name ("_Light", "_FillAmount", "_AddColor"...), set over the shared sprite look
// without copying a material. A copy of the whole block is the save, assigning it back the restore.
#pragma once
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawStyle.h"

namespace vr {

class RenderProperties {
public:
    void SetFloat(std::string_view name, float value) { Set(name, glm::vec4(value, 0.0f, 0.0f, 0.0f)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, const Color& value) { Set(name, value); }
    void SetVector(std::string_view name, const glm::vec4& value) { Set(name, value); }
    std::optional<float> GetFloat(std::string_view name) const;
    std::optional<int> GetInt(std::string_view name) const;
    std::optional<glm::vec4> GetVector(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    void Remove(std::string_view name);
    void Clear() { values_.clear(); }
    bool Empty() const { return values_.empty(); }

    // Lays the values this shader knows over a style. Unknown names are kept (another look may read them) and
    // ignored here.
    void ApplyTo(DrawStyle& style) const;

    bool operator==(const RenderProperties&) const = default;

private:
    struct Value {
        std::string name;
        glm::vec4 value;
        bool operator==(const Value&) const = default;
    };
    void Set(std::string_view name, const glm::vec4& value);
    const glm::vec4* Find(std::string_view name) const;

    std::vector<Value> values_;
};

}  // namespace vr
