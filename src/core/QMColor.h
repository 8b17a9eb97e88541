// The named interface colours, and the lookups that pick one by text colour kind or by level difficulty.
#pragma once
#include "core/ElementTypes.h"
#include "engine/base/Enum.h"

#include <glm/vec4.hpp>

namespace vr {

VR_ENUM(TextColorType, int32_t, None = 0, AlertText_Normal = 1, AlertText_Hard = 2, AlertText_SuperHard = 3,
        Dress_Dialog = 31, Water_Guide = 32)

// An opaque colour from 0..255 components.
constexpr glm::vec4 Rgb255(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// Opaque colours, components 0..1.
struct QMColor {
    static constexpr glm::vec4 AlertText_Normal = Rgb255(150, 50, 30);
    static constexpr glm::vec4 AlertText_Hard = Rgb255(100, 60, 180);
    static constexpr glm::vec4 AlertText_SuperHard = Rgb255(170, 30, 90);
    static constexpr glm::vec4 AlertTitleOutline_Normal = Rgb255(30, 90, 190);
    static constexpr glm::vec4 AlertTitleOutline_Hard = Rgb255(110, 20, 210);
    static constexpr glm::vec4 AlertTitleOutline_SuperHard = Rgb255(150, 0, 60);
    static constexpr glm::vec4 Dress_Dialog = Rgb255(70, 70, 70);
    static constexpr glm::vec4 Water_Guide = Rgb255(30, 80, 151);
    static constexpr glm::vec4 BannerText_Normal = Rgb255(20, 100, 220);
    static constexpr glm::vec4 BannerText_Hard = Rgb255(100, 10, 190);
    static constexpr glm::vec4 BannerText_SuperHard = Rgb255(150, 0, 60);
    static constexpr glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};
};

struct ColorU {
    // The QMColor of the same name; white for None and any other value.
    static glm::vec4 ToColor(TextColorType type);
    // Hard and SuperHard have their own; Normal, Coin and anything else share the normal one.
    static glm::vec4 GetBannerTextColor(LevelDifficultyType difficulty);
};

}  // namespace vr
