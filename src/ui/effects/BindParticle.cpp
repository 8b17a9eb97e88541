/*
 * Brings a particle effect in under the component's own node, and clears trails when a node is put
 * away. Start settles the address and asks for the instance; the callback hands the result to
 * OnLoaded, which sets the starting scale or alpha and tweens it to 1. The trail component works
 * apart from this, on the list it gathered in Awake.
 */
#include "ui/effects/BindParticle.h"

#include "core/AssetQueue.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "ui/tween/TweenEx.h"

namespace vr {

VR_REGISTER_COMPONENT(BindParticle)
VR_REGISTER_COMPONENT(TrailHideClear)

namespace {

constexpr float kAppearSeconds = 1.0f;

const char* FolderPrefix(BindParticle::FolderType folder) {
    switch (folder) {
        case BindParticle::FolderType::MainSceneUI:
            return "Effects/Particle/UI/MainScene/";
        case BindParticle::FolderType::HelpSceneUI:
            return "Effects/Particle/UI/HelpScene/";
        case BindParticle::FolderType::LevelSceneUI:
            return "Effects/Particle/UI/LevelScene/";
    }
    return nullptr;
}

}  // namespace

void BindParticle::Start() {
    // A known folder replaces any path the template gave: LevelSceneUI with "A" becomes
    // "Effects/Particle/UI/LevelScene/A". For other values the prefix is null and path stays as
    // set.
    if (const char* prefix = FolderPrefix(folder)) path = prefix + templateName;
    if (path.empty()) return;
    AssetUEx::Instantiate(*this, path, &GetNode(),
                          InstanceCallback(*this, [this](const std::string&, Node* effect) { OnLoaded(effect); }));
}

void BindParticle::OnLoaded(Node* effect) {
    if (!effect) return;
    switch (appear) {
        case AppearType::Scale:
            effect->SetLocalScale(glm::vec3(0.0f));
            TweenEx::ScaleToU(effect, 1.0f, kAppearSeconds);
            break;
        case AppearType::CanvasGroupAlpha: {
            CanvasGroup& group = effect->Add<CanvasGroup>();
            group.alpha = 0;
            TweenEx::FadeToU(&group, 1.0f, kAppearSeconds);
            break;
        }
        case AppearType::None:
        default:
            break;
    }
}

void TrailHideClear::Awake() {
    trailArr.clear();
    // Trails added below the node after this are not in the list.
    for (TrailRenderer* trail : GetNode().GetAllInChildren<TrailRenderer>()) trailArr.push_back(trail);
}

void TrailHideClear::OnDisable() {
    for (const Ref<TrailRenderer>& trail : trailArr)
        if (TrailRenderer* t = trail.Get()) t->Clear();
}

}  // namespace vr
