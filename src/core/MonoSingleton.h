// The base of a manager that a scene carries: one registered component per class, reached through instance(). A
// second component of the class logs an error and removes itself; the first stays registered. The registration ends
// when the component is destroyed, and the assets it loaded are released with it.
//
//     class ResMgr : public MonoSingleton<ResMgr> { VR_COMPONENT(ResMgr, MonoSingleton<ResMgr>) };
#pragma once
#include "core/BaseMono.h"
#include "core/CoreState.h"
#include "engine/base/Log.h"

namespace vr {

template <typename T>
class MonoSingleton : public BaseMono {
    VR_COMPONENT(MonoSingleton, BaseMono)
public:
    // The registered component, or null; never makes one.
    static T* instance() { return Slot().registered.Get(); }

protected:
    // An override calls this first.
    void Awake() override {
        BaseMono::Awake();
        auto& slot = Slot();
        T* current = slot.registered.Get();
        if (!current || current->Destroying()) {
            slot.registered = Ref<T>(static_cast<T*>(this));
            return;
        }
        if (current == this) return;
        Log::Error("Another instance of {0} is already exist! Destroying self", Kind().Name());
        Destroy();
    }
    // An override calls this, before or after its own clean-up.
    void OnDestroy() override {
        auto& slot = Slot();
        if (slot.registered.Get() == this) slot.registered = {};
        BaseMono::OnDestroy();
    }

private:
    struct Registration {
        Ref<T> registered;
    };
    static Registration& Slot() { return CoreState::Current().Store<Registration>(); }
};

}  // namespace vr
