// Component: behaviour attached to a node. Its hooks run in a fixed order: Awake on first activation (inside
// AddComponent or instantiate), OnEnable, Start before its first Update, Update, LateUpdate, OnDisable, OnDestroy.
// Declare a component with VR_COMPONENT(Type, Base), its fields with VR_FIELDS and its template handlers with
// VR_HANDLERS; register it for templates with VR_REGISTER_COMPONENT(Type) in its .cpp.
//
// An instance of a template is a new component of each kind given its template's fields one by one, and the members
// the kind lists with VR_COPIED (data given outside text, such as a player's clips); everything else a component
// holds (listeners, caches, running state) starts as a new one's does. So a field is never lost by an instance, and
// no component is copied any other way.
#pragma once
#include "engine/base/Macros.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace vr {

class Component;
class Node;
class World;

// The kind of a component: its name, its base kind and how to make one. Kind tests include derived kinds.
class ComponentKind {
public:
    using Factory = std::unique_ptr<Component> (*)();
    ComponentKind(std::string_view name, const ComponentKind* base, Factory factory)
        : name_(name),
          base_(base),
          factory_(factory),
          bit_(NextBit(name)),
          lineBits_(bit_ | (base ? base->lineBits_ : 0)) {}

    std::string_view Name() const { return name_; }
    const ComponentKind* Base() const { return base_; }
    // The sieve answers most tests that fail (the busiest ask a piece whether it is one rare kind or another).
    bool IsA(const ComponentKind& other) const {
        if ((lineBits_ & other.bit_) == 0) return false;
        for (auto* k = this; k; k = k->base_)
            if (k == &other) return true;
        return false;
    }
    std::unique_ptr<Component> Make() const { return factory_ ? factory_() : nullptr; }
    // A quick sieve for kind tests: each kind has one of 64 bits (most kinds share them, but the few that the drawing
    // walk asks about on every node have bits of their own), and its line holds its own bit and its bases'. A node or
    // table that ORs the lines of what it holds knows at once that a kind whose bit is not among them is not there; a
    // set bit still needs the real test.
    uint64_t Bit() const { return bit_; }
    uint64_t LineBits() const { return lineBits_; }

    // Template names: every kind registered with VR_REGISTER_COMPONENT.
    static const ComponentKind* Find(std::string_view name);
    static void Register(const ComponentKind& kind);
    // Every registered kind, by name.
    static std::vector<const ComponentKind*> All();

private:
    static uint64_t NextBit(std::string_view name);

    std::string_view name_;
    const ComponentKind* base_;
    Factory factory_;
    uint64_t bit_;
    uint64_t lineBits_;
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    static const ComponentKind& StaticKind();
    virtual const ComponentKind& Kind() const { return StaticKind(); }
    // A new component of this kind, enabled as this one is, with its fields and VR_COPIED members copied, on no node;
    // null for a kind that cannot be made (an abstract one).
    std::unique_ptr<Component> Clone() const;
    // Which per-frame hooks the kind overrides, so that idle components cost nothing each frame.
    enum FrameHooks : uint8_t { kNoFrameHooks = 0, kUpdates = 1, kLateUpdates = 2 };
    virtual uint8_t FrameHookFlags() const { return kNoFrameHooks; }
    virtual void VisitFields(FieldVisitor&) {}
    // Only the fields that lead to other objects (references, lists of them, handlers): what a copy of a subtree
    // points at its own copies.
    virtual void VisitReferenceFields(FieldVisitor&) {}
    // Template handlers by name ("OnBuyBtn"); false when there is none.
    virtual bool InvokeHandler(std::string_view) { return false; }
    virtual bool HasHandler(std::string_view) const { return false; }

    Node& GetNode() const { return *node_; }
    Ref<Node> NodeRef() const;
    World& GetWorld() const;

    // The component's own flag; it takes part only when also active in the hierarchy.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool Awoken() const { return awoken_; }
    bool Destroying() const { return destroying_; }
    // Takes a component whose frame hooks have nothing to do out of the frame loop until it is woken, keeping its
    // place in the loop's order: a resting jewel, a clip player whose clips have ended. Whatever changes what its
    // hooks read wakes it, so that it runs again from the next place the loop reaches.
    void Rest();
    void Wake();
    bool Resting() const { return resting_; }

    template <typename T>
    T* Get() const;

    // A routine hosted here: its first step runs now; it ends when this node is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // A delayed call bound to this component: it outlives hiding and pooling and ends with the component.
    CallId After(float seconds, std::function<void()> call, CallTime time = CallTime::Game);
    void Destroy();

protected:
    // Hooks; the defaults do nothing.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void LateUpdate(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnParentChanged() {}
    virtual void OnRectChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Written by VR_FIELDS: gives each field the value of the same field of a component of the same kind, by plain
    // assignment, as the visitor would one by one. A kind that lists its fields by hand writes this too.
    virtual void CopyFields(const Component& /*source*/) {}
    // Written by VR_COPIED: takes the listed members from a component of the same kind.
    virtual void CopyListedMembers(const Component& /*source*/) {}

private:
    friend class Node;
    friend class World;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledHooked_ = false;  // OnEnable ran and OnDisable has not
    bool resting_ = false;
    bool destroying_ = false;
};

namespace detail {
template <typename T>
std::unique_ptr<Component> MakeComponent() {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        return std::make_unique<T>();
    else
        return nullptr;
}
}  // namespace detail

}  // namespace vr

// Inside the class body, first thing. Base is the direct base component.
#define VR_COMPONENT(Type, BaseType)                                                                               \
public:                                                                                                            \
    using Super = BaseType;                                                                                        \
    using Self = Type;                                                                                             \
    static const ::vr::ComponentKind& StaticKind() {                                                               \
        static const ::vr::ComponentKind kind(#Type, &BaseType::StaticKind(), &::vr::detail::MakeComponent<Type>); \
        return kind;                                                                                               \
    }                                                                                                              \
    const ::vr::ComponentKind& Kind() const override { return StaticKind(); }                                      \
    uint8_t FrameHookFlags() const override {                                                                      \
        return (std::is_same_v<decltype(&Type::Update), void (::vr::Component::*)(float)> ? 0 : kUpdates) |        \
               (std::is_same_v<decltype(&Type::LateUpdate), void (::vr::Component::*)(float)> ? 0 : kLateUpdates); \
    }                                                                                                              \
                                                                                                                   \
private:

#define VR_FIELD_VISIT(field) visitor.Visit(#field, ::vr::MakeFieldRef(field));
#define VR_FIELD_VISIT_REFERENCE(field)                                           \
    if constexpr (::vr::IsReferenceField<std::remove_cvref_t<decltype(field)>>) { \
        visitor.Visit(#field, ::vr::MakeFieldRef(field));                         \
    }
// The names are the macro's own, so that no field takes them.
#define VR_FIELD_COPY(field) field = vrFieldsFrom.field;
#define VR_FIELDS(...)                                                                        \
public:                                                                                       \
    void VisitFields(::vr::FieldVisitor& visitor) override {                                  \
        Super::VisitFields(visitor);                                                          \
        VR_FOR_EACH(VR_FIELD_VISIT, __VA_ARGS__)                                              \
    }                                                                                         \
    void VisitReferenceFields(::vr::FieldVisitor& visitor) override {                         \
        Super::VisitReferenceFields(visitor);                                                 \
        VR_FOR_EACH(VR_FIELD_VISIT_REFERENCE, __VA_ARGS__)                                    \
    }                                                                                         \
                                                                                              \
protected:                                                                                    \
    void CopyFields(const ::vr::Component& vrFieldsSource) override {                         \
        Super::CopyFields(vrFieldsSource);                                                    \
        [[maybe_unused]] const auto& vrFieldsFrom = static_cast<const Self&>(vrFieldsSource); \
        VR_FOR_EACH(VR_FIELD_COPY, __VA_ARGS__)                                               \
    }                                                                                         \
                                                                                              \
private:

// Members beyond the fields that an instance takes from its template: data that a template or its maker gives
// other than as text. Each is assigned from the template's.
#define VR_COPIED_MEMBER(member) member = from.member;
#define VR_COPIED(...)                                                        \
protected:                                                                    \
    void CopyListedMembers(const ::vr::Component& source) override {          \
        Super::CopyListedMembers(source);                                     \
        [[maybe_unused]] const auto& from = static_cast<const Self&>(source); \
        VR_FOR_EACH(VR_COPIED_MEMBER, __VA_ARGS__)                            \
    }                                                                         \
                                                                              \
private:

#define VR_HANDLER_CALL(handler) \
    if (name == #handler) {      \
        handler();               \
        return true;             \
    }
#define VR_HANDLER_HAS(handler) \
    if (name == #handler) return true;
#define VR_HANDLERS(...)                                    \
public:                                                     \
    bool InvokeHandler(std::string_view name) override {    \
        VR_FOR_EACH(VR_HANDLER_CALL, __VA_ARGS__)           \
        return Super::InvokeHandler(name);                  \
    }                                                       \
    bool HasHandler(std::string_view name) const override { \
        VR_FOR_EACH(VR_HANDLER_HAS, __VA_ARGS__)            \
        return Super::HasHandler(name);                     \
    }                                                       \
                                                            \
private:

#define VR_REGISTER_COMPONENT(Type)                                                                            \
    namespace {                                                                                                \
    [[maybe_unused]] const bool kRegistered##Type = (::vr::ComponentKind::Register(Type::StaticKind()), true); \
    }
