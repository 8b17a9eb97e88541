#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <unordered_map>
#include <vector>

namespace vr {
namespace {

std::unordered_map<std::string, const ComponentKind*>& Registry() {
    static std::unordered_map<std::string, const ComponentKind*> registry;
    return registry;
}

}  // namespace

uint64_t ComponentKind::NextBit(std::string_view name) {
    // The drawing walk asks every node for these each frame, and a raycast every node under the pointer for the last
    // three; sharing a bit with a common kind would send most nodes down the slow search. The root kind is in every
    // line, so it must not share one either.
    static constexpr std::string_view kOwnBit[] = {"Component", "Renderable",  "SortingGroup",  "SpriteMask",
                                                   "RectMask",  "CanvasGroup", "RectTransform", "CameraView",
                                                   "Canvas",    "Image",       "RaycastTarget"};
    for (size_t i = 0; i < std::size(kOwnBit); ++i)
        if (name == kOwnBit[i]) return uint64_t{1} << i;
    // Kinds are made on first use, from any thread that starts a world; the rest of the bits only need to be spread.
    constexpr uint32_t kShared = 64 - std::size(kOwnBit);
    static std::atomic<uint32_t> next{0};
    return uint64_t{1} << (std::size(kOwnBit) + next.fetch_add(1, std::memory_order_relaxed) % kShared);
}

const ComponentKind* ComponentKind::Find(std::string_view name) {
    auto it = Registry().find(std::string(name));
    return it == Registry().end() ? nullptr : it->second;
}

void ComponentKind::Register(const ComponentKind& kind) {
    auto [it, added] = Registry().emplace(std::string(kind.Name()), &kind);
    // Two kinds of one name would bind templates to whichever registered last.
    if (!added && it->second != &kind) Log::Error("two component kinds are named {}", kind.Name());
}

std::vector<const ComponentKind*> ComponentKind::All() {
    std::vector<const ComponentKind*> kinds;
    for (const auto& [name, kind] : Registry()) kinds.push_back(kind);
    std::sort(kinds.begin(), kinds.end(), [](const auto* a, const auto* b) { return a->Name() < b->Name(); });
    return kinds;
}

const ComponentKind& Component::StaticKind() {
    static const ComponentKind kind("Component", nullptr, nullptr);
    return kind;
}

Component::~Component() = default;

std::unique_ptr<Component> Component::Clone() const {
    auto copy = Kind().Make();
    if (!copy) return nullptr;
    copy->enabled_ = enabled_;
    copy->CopyFields(*this);
    copy->CopyListedMembers(*this);
    return copy;
}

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

void Component::Rest() {
    if (resting_) return;
    resting_ = true;
    if (enabledHooked_ && node_) GetWorld().SetHooked(*this, false);
}

void Component::Wake() {
    if (!resting_) return;
    resting_ = false;
    if (enabledHooked_ && node_) GetWorld().SetHooked(*this, true);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && node_ && node_->ActiveInHierarchy() && !destroying_; }

}  // namespace vr
