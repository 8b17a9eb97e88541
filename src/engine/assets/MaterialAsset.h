// Materials as assets: a ".material" file loads as one shared material, found and cached like every other asset.
#pragma once
#include "engine/assets/AssetStore.h"
#include "engine/render/Material.h"

namespace vr {

class MaterialAsset : public Asset {
public:
    MaterialPtr material;
};

// Registers the loader for ".material".
void RegisterMaterialLoader(AssetStore& store);
// The shared material at an address, loaded at once; none for an unknown address or another kind of asset.
MaterialPtr LoadMaterialNow(AssetStore& store, std::string_view address);

}  // namespace vr
