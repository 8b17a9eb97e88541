/*
 * Swaps the pictures of named parts below a skeleton's node and wraps drawing in a shared flip,
 * material and colour. A swap goes from the skeleton to the first matching slot, which looks the
 * name up in its own text list and writes the picture into the sprite or image on its node.
 * BeginGroup pushes the flip and then the part look, and EndGroup pops them in reverse, so the two
 * must be called in pairs.
 */
#include "engine/anim/Skeleton.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(SkeletonSlot)
VR_REGISTER_COMPONENT(Skeleton)

namespace {

// The picture field of the part's renderer: a sprite's, or an image's on a canvas.
Renderable* PartRenderer(Node& node, AssetAddress** picture) {
    if (auto* sprite = node.Get<SpriteRenderer>()) {
        *picture = &sprite->picture;
        return sprite;
    }
    if (auto* image = node.Get<Image>()) {
        *picture = &image->picture;
        return image;
    }
    return nullptr;
}

// Depth first: a child's whole subtree is searched before its next sibling, and the starting node
// itself is not tested. A node with the right name but no slot does not end the search.
SkeletonSlot* FindSlotBelow(const Node& node, std::string_view name) {
    for (const auto& child : node.Children()) {
        if (child->Name() == name)
            if (auto* slot = child->Get<SkeletonSlot>()) return slot;
        if (auto* slot = FindSlotBelow(*child, name)) return slot;
    }
    return nullptr;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> SkeletonSlot::Parsed() const {
    std::vector<std::pair<std::string, std::string>> out;
    std::string_view rest = attachments;
    while (!rest.empty()) {
        const size_t space = rest.find(' ');
        const std::string_view pair = rest.substr(0, space);
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        if (pair.empty()) continue;
        const size_t colon = pair.find(':');
        if (colon == std::string_view::npos || colon == 0) {
            Log::Error("the slot '{}' has an attachment '{}' that is not name:picture", GetNode().Name(), pair);
            continue;
        }
        // Only the first colon splits, so "hat:a:b" gives the name "hat" and the picture "a:b".
        out.emplace_back(std::string(pair.substr(0, colon)), std::string(pair.substr(colon + 1)));
    }
    return out;
}

bool SkeletonSlot::HasAttachment(std::string_view name) const {
    // The empty name counts as present because SetAttachment accepts it to hide the part.
    if (name.empty()) return true;
    for (const auto& [n, picture] : Parsed())
        if (n == name) return true;
    return false;
}

// An unknown name returns false and leaves the field, picture and visibility as they were. Without
// a renderer the choice is still recorded.
bool SkeletonSlot::SetAttachment(std::string_view name) {
    AssetAddress* picture = nullptr;
    Renderable* renderer = PartRenderer(GetNode(), &picture);
    if (name.empty()) {
        attachment.clear();
        if (renderer) renderer->SetEnabled(false);
        return true;
    }
    for (const auto& [n, address] : Parsed()) {
        if (n != name) continue;
        attachment = n;
        if (renderer) {
            *picture = address;
            renderer->SetEnabled(true);
        }
        return true;
    }
    return false;
}

void SkeletonSlot::Awake() {
    // Passes a copy, as SetAttachment writes the very field the name comes from. An empty field
    // leaves the renderer as it was set up.
    if (!attachment.empty() && !SetAttachment(std::string(attachment)))
        Log::Error("the slot '{}' has no attachment '{}'", GetNode().Name(), attachment);
}

SkeletonSlot* Skeleton::FindSlot(std::string_view name) const { return FindSlotBelow(GetNode(), name); }

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    SkeletonSlot* s = FindSlot(slot);
    return s && s->SetAttachment(attachment);
}

void Skeleton::SetMaterial(MaterialPtr value) {
    material = value ? value->Name() : std::string();
    // Taken after the name is written, so that MaterialFor sees matching stamps and keeps the
    // material given here instead of looking it up by name.
    materialStamp_ = material.Stamp();
    material_ = std::move(value);
}

const MaterialPtr& Skeleton::MaterialFor(const DrawContext& context) const {
    if (materialStamp_ != material.Stamp()) {
        material_ = context.FindMaterial(material);
        materialStamp_ = material.Stamp();
    }
    return material_;
}

namespace {

// A reflection across the line through `at` whose normal is `axis` (a unit vector in the plane).
glm::mat4 ReflectAcross(glm::vec2 at, glm::vec2 axis) {
    glm::mat4 h(1.0f);
    h[0][0] = 1.0f - 2.0f * axis.x * axis.x;
    h[0][1] = -2.0f * axis.x * axis.y;
    h[1][0] = -2.0f * axis.x * axis.y;
    h[1][1] = 1.0f - 2.0f * axis.y * axis.y;
    // Read right to left: with `at` (3, 0) and axis (1, 0), x = 5 moves to 2, mirrors to -2 and
    // moves back to 1.
    return glm::translate(glm::mat4(1.0f), glm::vec3(at, 0.0f)) * h *
           glm::translate(glm::mat4(1.0f), glm::vec3(-at, 0.0f));
}

glm::vec2 Direction(glm::vec2 v, glm::vec2 fallback) {
    const float length = glm::length(v);
    // A near-zero axis takes the fallback, which avoids a division by zero.
    return length > 1e-6f ? v / length : fallback;
}

}  // namespace

glm::mat4 Skeleton::FlipTransform() const {
    if (!flipX && !flipY) return glm::mat4(1.0f);
    // Built from the root's axes rather than its inverse, so that a root squashed to nothing still flips.
    const glm::mat4& root = GetNode().WorldMatrix();
    const glm::vec2 at(root[3]);
    glm::mat4 out(1.0f);
    // The root's own x axis is the normal, so a rotated root flips along its tilted axis. With
    // both flips and perpendicular axes the result is a half turn about the root's position.
    if (flipX) out = ReflectAcross(at, Direction(glm::vec2(root[0]), {1.0f, 0.0f})) * out;
    if (flipY) out = ReflectAcross(at, Direction(glm::vec2(root[1]), {0.0f, 1.0f})) * out;
    return out;
}

void Skeleton::BeginGroup(DrawContext& context) {
    context.GetRenderer().PushTransform(FlipTransform());
    context.PushPartLook(MaterialFor(context), color);
}

void Skeleton::EndGroup(DrawContext& context) {
    context.PopPartLook();
    context.GetRenderer().PopTransform();
}

}  // namespace vr
