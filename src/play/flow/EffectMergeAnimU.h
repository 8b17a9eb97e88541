// The merge of a match into a special: the piece that becomes the special swells and vanishes, the others fly into
// it squashed along their way, each trailing a streak of light, and the new special pops in under a light that
// follows it.
#pragma once
#include "core/ElementTypes.h"
#include "engine/scene/Ref.h"

#include <glm/vec2.hpp>

#include <vector>

namespace vr {

class ElementSprite;

struct EffectMergeAnimU {
    static constexpr std::string_view kEffectFolder = "Effects/Particle/Element/Terrain/";
    static constexpr std::string_view kPointLight = "Total/EffectMergePointLight";
    static constexpr std::string_view kLineLight = "Total/EffectMergeLineLight";

    // In the order the match clearing calls them, right after the special is made on the main piece's cell.
    static void MainMaterialElementAnim(ElementSprite* mainMaterial);
    static void EffectFollowSpecialElement(ElementSprite* specialElement);
    static void OtherMaterialElementAnim(ElementSprite* mainMaterial,
                                         const std::vector<Ref<ElementSprite>>& materialElementList,
                                         SpecialElementType specialType);
    static void NewEffectElementAnim(ElementSprite* newEffectElement);

    // The turn of a flying piece's light and of the piece, the light's shift towards the main piece and the piece's
    // squash, by where the piece lies from the main piece (rows counted downwards).
    struct Flight {
        float lightTurn;
        glm::vec2 lightShift;
        float pieceTurn;
        glm::vec2 squash;
    };
    static Flight FlightOf(int dr, int dc, float halfTile);

    // Warms the pools of the merge's point-light and line-light effects.
    static void PreWarm();
};

}  // namespace vr
