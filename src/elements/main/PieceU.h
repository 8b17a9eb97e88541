// What the main-layer obstacle pieces share: the refusal of a hit that finds no hit point left to show, their effects
// placed by name from the level's effect pools, and the renderer's shader values kept from the first take so that a
// reset can put them back.
#pragma once
#include "engine/render/RenderProperties.h"

#include <glm/vec3.hpp>

#include <optional>
#include <string_view>

namespace vr {

class ElementSprite;
class SpriteRenderer;

struct PieceU {
    // How long the cell of a collected piece stays closed to falling pieces: sixteen frames.
    static constexpr float kDropHoldSeconds = 0.26666668f;
    // True, with a logged error, when a landing finds the piece with no hit point left to show.
    static bool RefuseSpentHit(const ElementSprite& element);
    // A main-layer effect ("Diamand/DiamandParticle_Break2") played at a world position.
    static void ShowFlexEffect(std::string_view name, glm::vec3 at);
    // The same name with a number after it.
    static void ShowFlexEffect(std::string_view name, int number, glm::vec3 at);
    // An effect of the shared terrain folder ("Total/CollectParticle").
    static void ShowCommonEffect(std::string_view name, glm::vec3 at);
    // Warms the main-layer effects name1 ... nameN.
    static void WarmNumberedFlexEffects(std::string_view name, int count);
    static void WarmCommonEffect(std::string_view name);
    // The world position of a cell.
    static glm::vec3 CellPosition(int tileIndex);
};

// The renderer's shader values as first read; written back when the piece is reset.
struct SavedLook {
    std::optional<RenderProperties> block;
    void Save(const SpriteRenderer* renderer);
    void Restore(SpriteRenderer* renderer) const;
    void Drop() { block.reset(); }
};

}  // namespace vr
