/*
 * Turns a node's height into a drawing order and shares one camera through the current CoreState's
 * store. The static order is worked out once at Start, so later movement does not change it; the
 * camera is stored on Awake and read back by mainCamera().
 */
#include "ui/tween/RenderOrder.h"

#include "core/CoreState.h"
#include "engine/render/CameraView.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(UpdateOrderStatic)
VR_REGISTER_COMPONENT(UpdateOrderDynamic)
VR_REGISTER_COMPONENT(RenderSort)
VR_REGISTER_COMPONENT(DrawBlack)
VR_REGISTER_COMPONENT(Materails)
VR_REGISTER_COMPONENT(MainCamera)

namespace {

// Orders per world unit of height.
constexpr float kOrderPerUnit = -1000.0f;

// The published camera of the running game.
struct MainCameraState {
    Ref<CameraView> camera;
};

// A node without a parent, or directly under the scene's root, comes back as itself.
Node& Topmost(Node& node) {
    Node* top = &node;
    while (top->Parent() && top->Parent()->Parent()) top = top->Parent();  // below the scene's root
    return *top;
}

}  // namespace

// Offset 5 at height 1.5 gives 5 - 1500 = -1495; the cast drops a fraction toward zero.
int32_t UpdateOrderStatic::OrderFor(int32_t offset, float y) {
    return static_cast<int32_t>(static_cast<float>(offset) + y * kOrderPerUnit);
}

void UpdateOrderStatic::Start() {
    spriteRender = GetNode().Get<Renderable>();
    Renderable* renderer = spriteRender.Get();
    if (!renderer) return;
    Node* top = root.Get();
    if (!top) top = &Topmost(GetNode());
    renderer->sortingOrder = OrderFor(offset, top->WorldPosition().y);
}

void UpdateOrderDynamic::Start() { render = GetNode().Get<Renderable>(); }

Ref<CameraView> MainCamera::mainCamera() { return CoreState::Current().Store<MainCameraState>().camera; }

void MainCamera::Awake() {
    // A node without a camera leaves the published one as it was.
    if (auto* camera = GetNode().Get<CameraView>()) CoreState::Current().Store<MainCameraState>().camera = camera;
}

}  // namespace vr
