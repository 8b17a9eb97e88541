/*
 * Null-tolerant operations on scene nodes and their components: active flags, sorting orders,
 * parenting, sizes, particles and child removal. The two removal helpers share ChildRefs, which
 * copies the child list into Refs before anything is destroyed, and both order paths go through
 * AddOrderTo.
 */
#include "core/SceneObjectEx.h"

#include "engine/anim/ParticleEmitter.h"
#include "engine/base/Log.h"
#include "engine/render/Renderable.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/widgets/RectTransform.h"

namespace vr {
namespace {

// Labels draw with an order of their own, beside the picture renderers.
bool AddOrderTo(Component& c, int order) {
    // The kind test must come before the static_cast, which checks nothing itself. The result
    // tells AddOrder whether this component had an order to shift.
    if (c.Kind().IsA(Renderable::StaticKind())) {
        static_cast<Renderable&>(c).AddSortingOrder(order);
        return true;
    }
    if (c.Kind().IsA(Label::StaticKind())) {
        static_cast<Label&>(c).sortingOrder += order;
        return true;
    }
    return false;
}

std::vector<Ref<Node>> ChildRefs(const Node& node) {
    std::vector<Ref<Node>> refs;
    for (const auto& child : node.Children()) refs.emplace_back(child.get());
    return refs;
}

}  // namespace

void ComponentEx::SetActive(Component* com, bool active) {
    if (com) com->GetNode().SetActive(active);
}

void TransformEx::SetActive(Node* trans, bool active) {
    if (trans && trans->ActiveSelf() != active) trans->SetActive(active);
}

glm::vec3 TransformEx::GetTransformPos(glm::vec3 pos, glm::quat rotation, glm::vec3 scale, glm::vec3 localPos) {
    // Scale first, then rotation, then offset: localPos (1,0,0) with scale 2, a quarter turn about
    // z and pos (1,0,0) gives (1,2,0).
    return pos + rotation * (scale * localPos);
}

bool GameObjectEx::IsActive(const Node* obj) { return obj && obj->ActiveSelf(); }

void GameObjectEx::AddOrder(Node* go, int order, bool contineChild) {
    if (!go) return;
    if (contineChild) {
        // Shifts each renderer and label it meets, and stays silent when the subtree has none.
        go->ForEachInSubtree([order](Node& n) {
            for (const auto& c : n.Components()) AddOrderTo(*c, order);
        });
        return;
    }
    // Stops at the first component with an order, so a second one on the same node keeps its own;
    // the error is reached only when none had one.
    for (const auto& c : go->Components())
        if (AddOrderTo(*c, order)) return;
    Log::Error("AddOrder: '{}' has no renderer", go->Name());
}

void GameObjectU::MoveToNewParentAndCorrectPos(Node* childTransform, Node* parentTransform) {
    if (childTransform && parentTransform) childTransform->SetParent(parentTransform, true);
}

glm::vec3 GameObjectU::GetLocalPosInNewParent(const Node* childTransform, const Node* parentTransform) {
    if (!childTransform || !parentTransform) return glm::vec3(0);
    return parentTransform->WorldToLocal(childTransform->WorldPosition());
}

void GameObjectU::ChangeRectTransformSizeDelta(RectTransform* rectTransform, float width, float height) {
    if (!rectTransform) return;
    glm::vec2 size = rectTransform->SizeDelta();
    // Zero counts as a real size: on a 200 x 80 rectangle, width -1 and height 0 give 200 x 0.
    rectTransform->SetSizeDelta({width < 0 ? size.x : width, height < 0 ? size.y : height});
}

void GameObjectU::RemoveAllChild(Node* parent, const Node* except) {
    if (!parent) return;
    // With except left null every live child goes, because n is tested for null before the
    // comparison.
    for (const auto& child : ChildRefs(*parent))
        if (Node* n = child.Get(); n && n != except) n->GetWorld().Destroy(*n);
}

void GameObjectU::RestartParticleSystem(Node* obj) {
    if (!obj) return;
    if (auto* emitter = obj->Get<ParticleEmitter>()) {
        // Stop comes first so that Play starts from an emptied emitter; emitters on child nodes
        // are not touched.
        emitter->Stop(true);
        emitter->Play();
    }
}

void ObjectU::DestroyAllChild(Node* go, bool immediate) {
    if (!go) return;
    // The list is taken first: destroying changes it.
    for (const auto& child : ChildRefs(*go)) {
        // A Ref whose node has died since the list was taken gives null and is skipped.
        Node* n = child.Get();
        if (!n) continue;
        if (immediate)
            n->GetWorld().DestroyImmediate(*n);
        else
            n->GetWorld().Destroy(*n);
    }
}

}  // namespace vr
