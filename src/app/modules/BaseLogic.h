// The base of every feature's rules: one component per feature, made on first use under the node "ModuleMgr" (which
// lives as long as the game runs), so that its counters carry from the level back to the main scene. Instance() is
// the way in; hadInit tells whether the feature's first refresh has run.
//
//     class SpinLogic : public BaseLogic<SpinLogic> { VR_COMPONENT(SpinLogic, BaseLogic<SpinLogic>) ... };
#pragma once
#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <memory>
#include <string>

namespace vr {

// The node the feature logics live under.
inline constexpr const char* kModuleMgrNodeName = "ModuleMgr";

template <typename T>
class BaseLogic : public Component {
    VR_COMPONENT(BaseLogic, Component)
public:
    // The live logic, made under "ModuleMgr" (or at the scene's root when there is none) on first use. With no
    // game running (code tested without an app) one logic per class that belongs to no scene.
    static T& Instance() {
        if (T* live = Live()) return *live;
        Engine* engine = CoreState::Current().GetEngine();
        if (!engine) {
            auto& detached = CoreState::Current().Store<Detached>().logic;
            if (!detached) detached = std::make_unique<T>();
            Slot().registered = Ref<T>(detached.get());
            return *detached;
        }
        World& world = engine->GetWorld();
        Node* parent = world.FindActive(kModuleMgrNodeName);
        Node& node = world.CreateNode(std::string(T::StaticKind().Name()), parent);
        T& logic = node.Add<T>();
        Slot().registered = Ref<T>(&logic);
        return logic;
    }
    // The live logic, or null: never makes one.
    static T* Live() {
        T* registered = Slot().registered.Get();
        return registered && !registered->Destroying() ? registered : nullptr;
    }

    bool hadInit = false;

protected:
    // An override calls this first.
    void Awake() override {
        auto& slot = Slot();
        T* current = Live();
        if (!current) {
            slot.registered = Ref<T>(static_cast<T*>(this));
            return;
        }
        if (current == this) return;
        Log::Error("Another instance of {0} is already exist! Destroying self", Kind().Name());
        GetWorld().Destroy(*this);
    }

private:
    struct Registration {
        Ref<T> registered;
    };
    struct Detached {
        std::unique_ptr<T> logic;
    };
    static Registration& Slot() { return CoreState::Current().Store<Registration>(); }
};

}  // namespace vr
