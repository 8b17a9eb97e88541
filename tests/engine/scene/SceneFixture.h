// A world and a component that records its hooks, for the scene tests.
#pragma once
#include "engine/scene/World.h"

#include <string>
#include <vector>

namespace vr::test {

// One journal is shared by the whole test program, built at first use, so entries outlast the test
// that wrote them.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public Component {
    VR_COMPONENT(Recorder, Component)
public:
    std::string tag = "r";
    Ref<Node> target;
    Ref<Recorder> partner;
    std::vector<Ref<Node>> items;
    int updates = 0;
    // The instantiate test reads target, partner and items back from a copy. The updates count is
    // not in the list.
    VR_FIELDS(tag, target, partner, items)

protected:
    void Awake() override { Journal().push_back(tag + ".Awake"); }
    void OnEnable() override { Journal().push_back(tag + ".OnEnable"); }
    void Start() override { Journal().push_back(tag + ".Start"); }
    void Update(float) override {
        ++updates;
        Journal().push_back(tag + ".Update");
    }
    void LateUpdate(float) override { Journal().push_back(tag + ".LateUpdate"); }
    void OnDisable() override { Journal().push_back(tag + ".OnDisable"); }
    void OnDestroy() override { Journal().push_back(tag + ".OnDestroy"); }
};

// A component with no per-frame hooks.
class Quiet : public Component {
    VR_COMPONENT(Quiet, Component)
};

struct SceneTest : testing::Test {
    World world;
    // A derived fixture with a SetUp of its own must call this one, or it starts with the last
    // test's entries.
    void SetUp() override { Journal().clear(); }
    Recorder& AddRecorder(Node& node, std::string tag) {
        auto component = std::make_unique<Recorder>();
        // Set before Attach, which can run Awake and OnEnable at once; set later, they would be
        // journalled as "r.Awake" and "r.OnEnable".
        component->tag = std::move(tag);
        return static_cast<Recorder&>(node.Attach(std::move(component)));
    }
    void Frame(float dt = 1.0f / 60.0f) { world.Tick(dt); }
};

}  // namespace vr::test
