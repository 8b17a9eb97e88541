// A collected piece's part in its goal: the count, and the icon that flies from the board to the goal panel.
#pragma once
#include <glm/vec3.hpp>

namespace vr {

class ElementSprite;
class Node;

struct GoalIconU {
    // Counts the piece for its goal: the goal's slot of the panel when the piece's icon is to fly there, -1 when
    // the piece has no goal or the panel has been told at once.
    static int CountGoal(const ElementSprite& piece);
    // An icon of the piece's goal kind from its pool, none when the kind has none.
    static Node* Take(const ElementSprite& piece);
    // Puts a goal icon at `from` and `scale` on the flying layer, drawn above the board, and shows it.
    static void Show(Node& icon, glm::vec3 from, float scale);
};

}  // namespace vr
