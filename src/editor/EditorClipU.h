// What the level editor's previews share: they show only inside the grid's mask, lines are drawn over it, and a
// straight red line marks a drag or a link.
#pragma once
#include <glm/vec3.hpp>

#include <span>

namespace vr {

class Node;
class SpriteRenderer;
class MeshRenderer;
class LineRenderer;

struct EditorClipU {
    // Every sprite and mesh under the object, inactive ones included, shows only inside the editor grid's mask;
    // its lines are left as they are.
    static void SetClip(Node& object);
    static void ClipSpriteRenderer(std::span<SpriteRenderer* const> sprites);
    static void ClipMeshRenderer(std::span<MeshRenderer* const> meshes);
    // Lines are drawn over the mask, never clipped by it.
    static void ClipLineRenderer(std::span<LineRenderer* const> lines);
    // The elements' own labels (a punch box's count, a picnic cloth's, a train's cars still in the tunnel) count a
    // hundred design pixels to a world unit; hung on a cell of the editor's canvas they would count one to a unit
    // and fill the grid. Each is shrunk to the cell's scale.
    static void ScaleWorldLabels(Node& object);
};

struct EditorDrawLineU {
    // A new object "LineObject" under the parent (the scene's root when none) with a red line of width 0.08 from
    // the first world point to the second; the caller destroys it.
    static Node* Draw(glm::vec3 from, glm::vec3 to, Node* parent = nullptr);
};

}  // namespace vr
