// What the block obstacles share: their effects, placed by name from the level's effect pools behind what is already
// there, and the goal count of a part of an obstacle that shows on the goal panel without a flying icon.
#pragma once
#include "core/ElementTypes.h"

#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

namespace vr {

class ClipPlayer;
class Node;
template <typename T>
class Ref;

struct LargeKindU {
    // A multi-cell effect ("CakeBomb/CakeParticle_Ribbons") played at a world position, drawn before its siblings.
    static Node* ShowEffect(std::string_view name, glm::vec3 at);
    // The same name with a number after it.
    static Node* ShowEffect(std::string_view name, int number, glm::vec3 at);
    // An effect of the shared terrain folder ("Total/CollectParticle").
    static Node* ShowCommonEffect(std::string_view name, glm::vec3 at);
    static void WarmEffect(std::string_view name);
    static void WarmCommonEffect(std::string_view name);
    // Warms name1 ... nameN.
    static void WarmNumberedEffects(std::string_view name, int count);
    // Counts one item of the goal and refreshes its panel entry; false when the level has no such goal.
    static bool CountGoal(LevelCollectType collectType);
    // Plays the state on the players at top - 1, top - 2, ... (count of them), each from its own random point in the
    // first 40 % of the clip, so the parts still standing wiggle out of step. Missing, inactive or disabled players,
    // and indices outside the list, are skipped.
    static void ShakeParts(const std::vector<Ref<ClipPlayer>>& parts, int top, int count, std::string_view state);
    // The cell highlight that follows a big blast.
    static void ShowTileHighLight(int tileIndex);
};

}  // namespace vr
