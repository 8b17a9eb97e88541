/*
 * Merges the background pieces of a board into a single mesh. SetData bakes each piece's placement
 * into shared vertex, texture and triangle arrays; CombineMesh then loads the object that is to
 * show them, and the load's answer runs SetCombineMeshGrid, which copies the arrays into that
 * object's renderer. A piece appended after the copy does not reach the renderer, so collecting
 * has to be finished before the answer comes. Reset ends the cycle.
 */
#include "board/grid/MeshCombine.h"

#include "core/AssetQueue.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/TilePool.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace vr {

MeshCombine::MeshCombine() : meshData(MeshData{}) {}

void MeshCombine::SetData(const Node& parent, SpriteRenderer& sp2) {
    // A piece in the background template is usually never drawn before it is merged: its picture is looked up
    // here, and the mesh takes its size and its place on the sheet now.
    if (!meshData || !sp2.GetPicture()) return;
    const Node& piece = sp2.GetNode();
    const glm::vec3 parentScale = parent.LocalScale();
    const glm::vec3 translation = parent.LocalPosition() + parentScale * piece.LocalPosition();
    const glm::vec3 scale = parentScale * piece.LocalScale();
    const float turn = piece.WorldRotationZ() * glm::pi<float>() / 180.0f;
    const float c = std::cos(turn), s = std::sin(turn);

    const SpriteRenderer::Mesh mesh = sp2.GetMesh();
    // Taken before this piece's vertices go in, since a piece numbers its own from 0: with 4
    // vertices already collected, its triangle 0, 1, 2 is stored as 4, 5, 6.
    const int first = static_cast<int>(meshData->m_vertices.size());
    for (const glm::vec2& v : mesh.positions) {
        const glm::vec2 scaled{v.x * scale.x, v.y * scale.y};
        // Scaled first, then turned, then moved: at scale 2 and a turn of 90 degrees the corner
        // (1, 0) becomes (2, 0), then (0, 2), and the translation is added to that. Depth is
        // flattened to 0.
        meshData->m_vertices.emplace_back(translation.x + c * scaled.x - s * scaled.y,
                                          translation.y + s * scaled.x + c * scaled.y, 0.0f);
    }
    for (uint32_t t : mesh.triangles) meshData->m_triangles.push_back(first + static_cast<int>(t));
    meshData->m_uv.insert(meshData->m_uv.end(), mesh.pictureUvs.begin(), mesh.pictureUvs.end());
}

void MeshCombine::CombineMesh() {
    LevelLogic* logic = LevelLogic::Instance();
    TilePool* pool = TilePool::Instance();
    if (!logic || !pool) return;
    std::weak_ptr<MeshCombine> self = weak_from_this();
    AssetUEx::Instantiate(*logic, kLevelGridPath, &pool->GetNode(),
                          InstanceCallback(*logic, [self](const std::string& path, Node* grid) {
                              auto collector = self.lock();
                              if (!collector) return;
                              collector->Ready = true;
                              collector->SetCombineMeshGrid(path, grid);
                          }));
}

void MeshCombine::SetCombineMeshGrid(const std::string&, Node* grid) {
    if (!grid) return;
    levelGrid = Ref<Node>(*grid);
    grid->SetLocalScale(1.0f);
    // The cells are laid around the pool's origin, which moves with the board.
    grid->SetLocalPosition(glm::vec3(0.0f));
    MeshRenderer* renderer = grid->Get<MeshRenderer>();
    if (!renderer) renderer = &grid->Add<MeshRenderer>();
    renderer->positions.clear();
    renderer->uvs.clear();
    renderer->triangles.clear();
    renderer->colors.clear();
    // When Reset came while the load was under way, the object is still kept in levelGrid, but its
    // renderer stays empty.
    if (!meshData) return;
    for (const glm::vec3& v : meshData->m_vertices) renderer->positions.emplace_back(v.x, v.y);
    renderer->uvs = meshData->m_uv;
    for (int t : meshData->m_triangles) renderer->triangles.push_back(static_cast<uint32_t>(t));
}

void MeshCombine::Reset() {
    if (Node* grid = levelGrid.Get(); grid && !grid->Destroying()) grid->GetWorld().Destroy(*grid);
    levelGrid = {};
    // From here on SetData adds nothing, as the constructor is what creates the mesh data.
    meshData.reset();
}

}  // namespace vr
