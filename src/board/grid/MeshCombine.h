// Collects the board's background into one mesh: each piece's quad is appended, placed as it stands in the
// background template, and once every cell is in, the board-grid object is loaded and given the mesh. The whole
// background is then one draw, built once per level.
#pragma once
#include "engine/scene/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vr {

class Node;
class SpriteRenderer;

struct MeshData {
    std::vector<glm::vec3> m_vertices;
    // Entry k belongs to vertex k: the picture's own 0..1, v up.
    std::vector<glm::vec2> m_uv;
    // Three indices into m_vertices per triangle.
    std::vector<int> m_triangles;
};

// Shared by the level controller; the board-grid load's answer finds the collector only while it is held.
class MeshCombine : public std::enable_shared_from_this<MeshCombine> {
public:
    static constexpr std::string_view kLevelGridPath = "Prefabs/Element/Tile/Total/LevelGrid";

    MeshCombine();

    // The board-grid object carrying the mesh, once loaded.
    Ref<Node> levelGrid;
    // None after Reset.
    std::optional<MeshData> meshData;
    // The load of the board-grid object has answered, with or without an object.
    bool Ready = false;

    // Appends the sprite of sp2 as a child of parent would place it, in parent's parent's coordinates. A renderer
    // without a picture adds nothing.
    void SetData(const Node& parent, SpriteRenderer& sp2);
    // Loads the board-grid object under the board pool's object, held by the level controller; Ready once the load
    // answers. Nothing answers when the pool's object is gone.
    void CombineMesh();
    // Gives a loaded board-grid object the collected mesh; nothing for no object.
    void SetCombineMeshGrid(const std::string& path, Node* grid);
    // Destroys the board-grid object and drops the collected mesh.
    void Reset();
};

}  // namespace vr
