// The base of a manager that makes itself on first use: Instance() finds the component of the class in the loaded
// scenes, or makes one on its own node that survives scene switches, and runs OnInit() on it. Once the app has begun
// to quit it answers null, so that nothing is made again during shutdown.
#pragma once
#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <string>
#include <vector>

namespace vr {

template <typename T>
class Singleton : public Component {
    VR_COMPONENT(Singleton, Component)
public:
    static T* Instance() {
        auto& slot = Slot();
        if (slot.applicationIsQuitting) return nullptr;
        if (T* held = Live(slot._instance.Get())) return held;
        Engine* engine = CoreState::Current().GetEngine();
        if (!engine) return nullptr;
        World& world = engine->GetWorld();
        std::vector<T*> found = FindAll(world);
        if (found.size() >= 2) {
            slot._instance = Ref<T>(found.front());
            return found.front();
        }
        if (!found.empty()) {
            slot._instance = Ref<T>(found.front());
        } else {
            Node& node =
                world.CreateNode("(singleton) vr::" + std::string(T::StaticKind().Name()), &world.PersistentRoot());
            slot._instance = Ref<T>(&node.Add<T>());
        }
        T* held = slot._instance.Get();
        static_cast<Singleton&>(*held).OnInit();
        return held;
    }
    static bool applicationIsQuitting() { return Slot().applicationIsQuitting; }

protected:
    // Runs once when the instance is first found or made.
    virtual void OnInit() {}
    void OnApplicationQuit() override { Slot().applicationIsQuitting = true; }

private:
    struct Registration {
        Ref<T> _instance;
        bool applicationIsQuitting = false;
    };
    static Registration& Slot() { return CoreState::Current().Store<Registration>(); }
    static T* Live(T* component) { return component && !component->Destroying() ? component : nullptr; }
    static std::vector<T*> FindAll(World& world) {
        std::vector<T*> all;
        for (Node* root : {&world.SceneRoot(), &world.PersistentRoot()})
            for (T* c : root->template GetAllInChildren<T>(false))
                if (Live(c)) all.push_back(c);
        return all;
    }
};

// The base of a plain shared object: Instance() makes it with its default constructor on first use and then runs
// OnInstance() on it. It lives as long as the game's state.
template <typename T>
class SingletonClass {
public:
    static T& Instance() {
        auto& slot = CoreState::Current().Store<Registration>();
        if (!slot.instance) {
            slot.instance = std::make_shared<T>();
            static_cast<SingletonClass&>(*slot.instance).OnInstance();
        }
        return *slot.instance;
    }

protected:
    virtual ~SingletonClass() = default;
    virtual void OnInstance() {}

private:
    struct Registration {
        std::shared_ptr<T> instance;
    };
};

}  // namespace vr
