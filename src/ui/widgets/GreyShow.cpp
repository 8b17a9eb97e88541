/*
 * Loads a shared grey material once at wake-up and, on request, sets it on the node's graphic or
 * clears it.
 */
#include "ui/widgets/GreyShow.h"

#include "core/AssetQueue.h"
#include "engine/assets/MaterialAsset.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(GreyShow)

void GreyShow::Awake() {
    IsDestroyed = false;
    if (!GreyMat)
        AssetUEx::LoadAsset(
            *this, kGreyMaterial,
            AssetCallback(*this, [this](const std::string& path, const AssetPtr& asset) { SetMaterial(path, asset); }));
    ui = GetNode().Get<Renderable>();
}

// Arrival only stores the material; a graphic asked to go grey earlier needs ShowGrey again.
void GreyShow::SetMaterial(const std::string&, const AssetPtr& mat) {
    if (IsDestroyed || !mat) return;
    // Another kind of asset at the address gives no material.
    if (auto material = std::dynamic_pointer_cast<const MaterialAsset>(mat); material && material->material)
        GreyMat = material->material;
}

void GreyShow::ShowGrey() {
    if (Renderable* graphic = ui.Get()) graphic->SetMaterial(GreyMat);
}

void GreyShow::RemoveGrey() {
    if (Renderable* graphic = ui.Get()) graphic->SetMaterial(nullptr);
}

// The flag goes up first so that a late answer stores nothing, and RemoveGrey must run before ui
// is emptied, since it reaches the graphic through it.
void GreyShow::OnDestroy() {
    IsDestroyed = true;
    GreyMat.reset();
    RemoveGrey();
    ui = {};
    BaseMono::OnDestroy();
}

}  // namespace vr
