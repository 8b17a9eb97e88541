// Small effect components of screen templates: one loads a particle effect of a screen's folder under its node and
// lets it appear (growing or fading in), the other clears the trails of its node when it is put away, so that a
// reused effect does not streak from where it was.
#pragma once
#include "core/AddressU.h"
#include "core/BaseMono.h"

#include <string>
#include <vector>

namespace vr {

class TrailRenderer;

class BindParticle : public BaseMono {
    VR_COMPONENT(BindParticle, BaseMono)
public:
    VR_ENUM_IN_CLASS(FolderType, int32_t, MainSceneUI = 0, HelpSceneUI = 1, LevelSceneUI = 2)
    VR_ENUM_IN_CLASS(AppearType, int32_t, None = 0, Scale = 1, CanvasGroupAlpha = 2)

    FolderType folder = FolderType::MainSceneUI;
    std::string templateName;
    AppearType appear = AppearType::None;
    // The effect's address: the folder's and the template's name, or as the template gives it for another folder.
    std::string path;
    VR_FIELDS(folder, templateName, appear, path)

public:
    // The effect has arrived under the node; none when the load found nothing.
    void OnLoaded(Node* effect);

protected:
    void Start() override;
};

class TrailHideClear : public Component {
    VR_COMPONENT(TrailHideClear, Component)
public:
    std::vector<Ref<TrailRenderer>> trailArr;

protected:
    void Awake() override;
    void OnDisable() override;
};

}  // namespace vr
