/*
 * Prepares previews for the editor's grid by changing the mask interaction of their renderers and
 * the scale of their labels in place, and makes the red line objects. SetClip collects the sprites
 * and meshes and hands them to the two calls that clip them.
 */
#include "editor/EditorClipU.h"

#include "engine/render/Camera.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"

#include <glm/vec4.hpp>

namespace vr {
namespace {

constexpr float kLineWidth = 0.08f;
constexpr glm::vec4 kLineColor{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void EditorClipU::SetClip(Node& object) {
    ClipSpriteRenderer(object.GetAllInChildren<SpriteRenderer>(true));
    ClipMeshRenderer(object.GetAllInChildren<MeshRenderer>(true));
}

void EditorClipU::ClipSpriteRenderer(std::span<SpriteRenderer* const> sprites) {
    for (SpriteRenderer* sprite : sprites) sprite->maskInteraction = MaskInteraction::VisibleInside;
}

void EditorClipU::ClipMeshRenderer(std::span<MeshRenderer* const> meshes) {
    for (MeshRenderer* mesh : meshes) mesh->maskInteraction = MaskInteraction::VisibleInside;
}

void EditorClipU::ClipLineRenderer(std::span<LineRenderer* const>) {}

void EditorClipU::ScaleWorldLabels(Node& object) {
    for (Label* label : object.GetAllInChildren<Label>(true)) {
        // The division is relative to the present scale: at 100 pixels to a unit a label at 1 goes
        // to 0.01, and a second call on the same object would take it to 0.0001.
        Node& node = label->GetNode();
        node.SetLocalScale(node.LocalScale() / design::kPixelsPerUnit);
    }
}

Node* EditorDrawLineU::Draw(glm::vec3 from, glm::vec3 to, Node* parent) {
    World* world = parent ? &parent->GetWorld() : nullptr;
    if (!world) return nullptr;
    Node& object = world->CreateNode("LineObject", parent);
    auto& line = object.Add<LineRenderer>();
    line.color = kLineColor;
    line.width = kLineWidth;
    // The line is flat: the z of both ends is dropped.
    line.points = {glm::vec2(from), glm::vec2(to)};
    return &object;
}

}  // namespace vr
