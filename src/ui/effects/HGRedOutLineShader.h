// A pulsing red glow around the image or the skeleton on its node: a hint that points at what to press. Each
// component draws with its own copy of the glow material; until that copy exists the glow calls change nothing.
#pragma once
#include "core/AddressU.h"
#include "core/BaseMono.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Image.h"

namespace vr {

class HGRedOutLineShader : public BaseMono {
    VR_COMPONENT(HGRedOutLineShader, BaseMono)
    VR_HANDLERS(ShowRedLight)
public:
    static constexpr std::string_view kGlowMaterial = "Effects/Shader/RedOutLine/OutterGlow";

    Ref<Image> image;
    Ref<Skeleton> skeletonGraphic;
    std::shared_ptr<Material> material;
    bool isShowRedLight = false;
    float materialAlpha = 0;
    float alpha = 0.05f;
    // Frames between steps of the pulse.
    int32_t timeSacle = 6;
    std::string materialPath;
    bool IsDestroyed = false;
    VR_FIELDS(alpha, timeSacle)

public:
    void SetImageOutLine();
    void SetSkeletonOutline();
    void SetImageMaterial(const std::string& path, const AssetPtr& loaded);
    void SetSkeletonMaterial(const std::string& path, const AssetPtr& loaded);
    // The glow hidden and still.
    void Reset();
    // Starts the pulse from nothing.
    void ShowRedLight();

protected:
    void Awake() override { IsDestroyed = false; }
    void OnEnable() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void SetGlowAlpha(float a);
};

}  // namespace vr
