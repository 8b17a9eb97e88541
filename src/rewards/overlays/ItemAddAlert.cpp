#include "rewards/overlays/ItemAddAlert.h"

#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "ui/tween/TweenEx.h"

#include <memory>

namespace vr {

VR_REGISTER_COMPONENT(ItemAddAlert)

namespace {

// The first shown object of that name in the scene or among the windows kept across scenes.
Node* FindShown(World& world, std::string_view name) {
    Node* found = nullptr;
    for (Node* top : {&world.SceneRoot(), &world.PersistentRoot()})
        top->ForEachInSubtree([&found, name](Node& node) {
            if (!found && node.Name() == name && node.ActiveInHierarchy()) found = &node;
        });
    return found;
}

}  // namespace

void ItemAddAlert::InitUI(const ItemAddConfig& data) {
    atlasName = data.atlasName;
    imgName = data.imgName;
    targetName = data.targetName;
    callback = data.addCallback;
}

void ItemAddAlert::Start() {
    Super::Start();
    if (Image* icon = imgIcon.Get()) AssetUEx::LoadSprite(*icon, *this, "Atlas/" + atlasName, imgName);
    Engine* engine = CoreState::Current().GetEngine();
    Node& self = GetNode();
    Node* target = engine ? FindShown(engine->GetWorld(), targetName) : nullptr;
    if (!engine || !target) {
        // Nothing on screen to fly into: the item has still been given, so its window goes and its caller hears.
        Log::Error("ItemAddAlert: no object named '{}' to fly to", targetName);
        OnCloseBtn();
        if (callback) callback();
        return;
    }
    // The window and its target are both drawn by the interface camera, so the target's point on screen is its own
    // world point; the flight ends there at depth 0.
    const glm::vec3 p1 = self.WorldPosition();
    const glm::vec3 p3(target->WorldPosition().x, target->WorldPosition().y, 0);
    const glm::vec3 p2(p1.x + 0.3f * (p3.x - p1.x), p1.y + 0.3f * (p3.y - p1.y), p1.z);
    Tweens& tweens = engine->GetTweens();
    auto t = std::make_shared<float>(0.0f);
    Ref<Node> targetRef(*target);
    tweens
        .To([t] { return *t; },
            [this, t, p1, p2, p3](float v) {
                *t = v;
                const float u = 1 - v;
                GetNode().SetWorldPosition(u * u * p1 + 2 * u * v * p2 + v * v * p3);
            },
            1.0f, kFlyTime)
        .SetEase(Ease::InBack)
        .SetTarget(*this)
        .OnComplete(*this, [this, targetRef] { Arrive(targetRef); });
    tweens.Scale(&self, kEndScale, kShrinkTime);
}

void ItemAddAlert::Arrive(Ref<Node> targetRef) {
    OnCloseBtn();
    if (Node* target = targetRef.Get())
        if (Engine* engine = CoreState::Current().GetEngine()) {
            // A there-and-back pulse that always ends at full size.
            Tweens& tweens = engine->GetTweens();
            auto scale = std::make_shared<float>(1.0f);
            target->SetLocalScale(1.0f);
            tweens
                .To([scale] { return *scale; },
                    [targetRef, scale](float v) {
                        *scale = v;
                        if (Node* live = targetRef.Get()) live->SetLocalScale(v);
                    },
                    0.9f, 0.1f)
                .SetLoops(2, LoopType::Yoyo)
                .SetTarget(*target);
        }
    if (callback) callback();
}

}  // namespace vr
