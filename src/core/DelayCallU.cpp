#include "core/DelayCallU.h"

#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"

namespace vr {
namespace {

constexpr const char* kSharedName = "DelayCallRoot";

// The shared object of the installed game.
struct DelayCallState {
    Ref<Node> instance;
};

World* CurrentWorld() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? engine->FindWorld() : nullptr;
}

DelayCallHandle Bound(Node* target, float delay, std::function<void()> action, CallLife life) {
    World* world = CurrentWorld();
    if (!world || !target || target->Destroying() || !action) return {};
    CallOptions options;
    options.owner = RefBase(target->Id());
    options.life = life;
    return {world->Calls().After(delay, std::move(action), options), Ref<Node>(target)};
}

}  // namespace

Node* DelayCallU::Instance() {
    auto& state = CoreState::Current().Store<DelayCallState>();
    if (Node* node = state.instance.Get(); node && !node->Destroying()) return node;
    World* world = CurrentWorld();
    if (!world) return nullptr;
    // In the scene, not kept across scene loads: its calls end with the scene.
    Node& node = world->CreateNode(kSharedName);
    state.instance = Ref<Node>(node);
    return &node;
}

DelayCallHandle DelayCallU::DelayCall(float delay, std::function<void()> action) {
    return DelayCall(Instance(), delay, std::move(action));
}

DelayCallHandle DelayCallU::DelayCall(Node* target, float delay, std::function<void()> action) {
    return Bound(target, delay, std::move(action), CallLife::Scene);
}

DelayCallHandle DelayCallU::DelayCallAcrossScenes(Node* target, float delay, std::function<void()> action) {
    return Bound(target, delay, std::move(action), CallLife::Global);
}

void DelayCallU::CancelCall(const DelayCallHandle& handle, bool callOnComplete) {
    World* world = CurrentWorld();
    if (!world || !handle) return;
    // Ids are unique across owners, so a call whose object has gone is still found by its id alone.
    world->Calls().Cancel(handle.id, callOnComplete);
}

bool DelayCallU::IsPending(const DelayCallHandle& handle) {
    World* world = CurrentWorld();
    return world && handle && world->Calls().IsPending(handle.id);
}

}  // namespace vr
