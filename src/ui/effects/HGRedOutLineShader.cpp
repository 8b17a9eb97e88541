/*
 * Draws a red glow on an image or skeleton through a private copy of the glow material, and pulses
 * its alpha. Enabling the component finds the target and requests the material; the callback
 * copies it, puts it on the target and resets the glow to hidden. From then on ShowRedLight starts
 * the pulse and Update steps it. Image and skeleton share the one material field, the pulse state
 * and the path.
 */
#include "ui/effects/HGRedOutLineShader.h"

#include "core/AssetQueue.h"
#include "engine/assets/MaterialAsset.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"

namespace vr {

VR_REGISTER_COMPONENT(HGRedOutLineShader)

namespace {

constexpr float kPulseTop = 0.2f;

MaterialPtr MaterialOf(const AssetPtr& asset) {
    auto material = std::dynamic_pointer_cast<const MaterialAsset>(asset);
    return material ? material->material : nullptr;
}

}  // namespace

void HGRedOutLineShader::OnEnable() {
    SetImageOutLine();
    SetSkeletonOutline();
}

void HGRedOutLineShader::SetImageOutLine() {
    image = GetNode().Get<Image>();
    if (!image) return;
    materialPath = std::string(kGlowMaterial);
    AssetUEx::LoadAsset(*this, materialPath,
                        AssetCallback(*this, [this](const std::string& path, const AssetPtr& asset) {
                            SetImageMaterial(path, asset);
                        }));
}

void HGRedOutLineShader::SetSkeletonOutline() {
    skeletonGraphic = GetNode().Get<Skeleton>();
    if (!skeletonGraphic) return;
    materialPath = std::string(kGlowMaterial);
    AssetUEx::LoadAsset(*this, materialPath,
                        AssetCallback(*this, [this](const std::string& path, const AssetPtr& asset) {
                            SetSkeletonMaterial(path, asset);
                        }));
}

void HGRedOutLineShader::SetImageMaterial(const std::string&, const AssetPtr& loaded) {
    const MaterialPtr shared = MaterialOf(loaded);
    Image* target = image.Get();
    // The load ends later, so the component or its target may be gone by now; a failed load or an
    // asset of another type gives no material. In each case the target keeps what it has.
    if (IsDestroyed || !shared || !target) return;
    // The picture may not have been drawn yet; its native size is known as soon as the library has it.
    target->SetNativeSize();
    // The values below are written to a copy, because the loaded material is shared with its other
    // users.
    material = std::make_shared<Material>(*shared);
    material->Values().SetTexture("_MainTex", std::string_view(target->picture));
    const glm::vec2 size = target->DrawnSize();
    material->Values().SetVector("_TexSize", {size.x, size.y, 0.0f, 0.0f});
    target->SetMaterial(material);
    // The glow begins hidden; a pulse needs a ShowRedLight call after this point.
    Reset();
}

void HGRedOutLineShader::SetSkeletonMaterial(const std::string&, const AssetPtr& loaded) {
    const MaterialPtr shared = MaterialOf(loaded);
    Skeleton* target = skeletonGraphic.Get();
    if (IsDestroyed || !shared || !target) return;
    material = std::make_shared<Material>(*shared);
    target->SetMaterial(material);
    Reset();
}

void HGRedOutLineShader::SetGlowAlpha(float a) {
    // Before the material has arrived there is nothing to write to.
    if (material) material->Values().SetColor("_Color", {1.0f, 0.0f, 0.0f, a});
}

void HGRedOutLineShader::Reset() {
    materialAlpha = 0;
    isShowRedLight = false;
    SetGlowAlpha(0);
}

void HGRedOutLineShader::ShowRedLight() {
    materialAlpha = 0;
    isShowRedLight = true;
    SetGlowAlpha(0);
}

void HGRedOutLineShader::Update(float) {
    // The second test also keeps the modulo below from dividing by zero.
    if (!isShowRedLight || timeSacle <= 0) return;
    if (GetWorld().Clock().frame % timeSacle != 0) return;
    // The direction turns only once a step has passed a bound: with steps of 0.05 the alpha climbs
    // through 0.20 to 0.25 before it comes back down.
    if (materialAlpha > kPulseTop || materialAlpha < 0) alpha = -alpha;
    materialAlpha += alpha;
    SetGlowAlpha(materialAlpha);
}

void HGRedOutLineShader::OnDestroy() {
    // Set first, so that a load ending later is turned away by the setters.
    IsDestroyed = true;
    materialPath.clear();
    if (Image* target = image.Get()) target->SetMaterial(nullptr);
    if (Skeleton* target = skeletonGraphic.Get()) target->SetMaterial(nullptr);
    material.reset();
    BaseMono::OnDestroy();
}

}  // namespace vr
