#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

#include <string>
#include <unordered_map>

namespace vr {
namespace {

std::unordered_map<std::string, const ComponentKind*>& Registry() {
    static std::unordered_map<std::string, const ComponentKind*> registry;
    return registry;
}

}  // namespace

const ComponentKind* ComponentKind::Find(std::string_view name) {
    auto it = Registry().find(std::string(name));
    return it == Registry().end() ? nullptr : it->second;
}

void ComponentKind::Register(const ComponentKind& kind) {
    auto [it, added] = Registry().emplace(std::string(kind.Name()), &kind);
    // Two kinds of one name would bind templates to whichever registered last.
    if (!added && it->second != &kind) Log::Error("two component kinds are named {}", kind.Name());
}

const ComponentKind& Component::StaticKind() {
    static const ComponentKind kind("Component", nullptr, nullptr);
    return kind;
}

Component::~Component() = default;

bool Handler::operator()() const {
    auto* target = static_cast<Component*>(this->target.GetObject());
    return target && target->InvokeHandler(name);
}

Ref<Node> Component::NodeRef() const { return Ref<Node>(node_); }

World& Component::GetWorld() const { return node_->GetWorld(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!node_ || !node_->ActiveInHierarchy() || destroying_) return;
    if (enabled)
        node_->EnableComponent(*this);
    else
        node_->DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetWorld().Routines().Start(*this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle handle) { GetWorld().Routines().Stop(handle); }
void Component::StopAllRoutines() { GetWorld().Routines().StopAll(*this); }

CallId Component::After(float seconds, std::function<void()> call, CallTime time) {
    CallOptions options;
    options.owner = RefBase(Id());
    options.time = time;
    return GetWorld().Calls().After(seconds, std::move(call), std::move(options));
}

void Component::Destroy() { GetWorld().Destroy(*this); }

bool Component::IsActiveAndEnabled() const { return enabled_ && node_ && node_->ActiveInHierarchy() && !destroying_; }

}  // namespace vr
