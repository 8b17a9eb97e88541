/*
 * Connects material parsing to the asset store: the registered loader wraps a parsed material in
 * an asset, which the store then caches and the lookup unwraps.
 */
#include "engine/assets/MaterialAsset.h"

#include "engine/base/Log.h"

namespace vr {

void RegisterMaterialLoader(AssetStore& store) {
    store.RegisterLoader(".material",
                         [](const std::filesystem::path& file, const std::string& bytes) -> std::shared_ptr<Asset> {
                             auto material = Material::Parse(bytes, file.string(), file.stem().string());
                             // A null result is not cached, so the next load reads the file again.
                             if (!material) return nullptr;
                             auto asset = std::make_shared<MaterialAsset>();
                             asset->material = std::move(material);
                             return asset;
                         });
}

MaterialPtr LoadMaterialNow(AssetStore& store, std::string_view address) {
    // Checked first because LoadNow returns null for an unknown address without logging it.
    if (!store.Exists(address)) {
        Log::Error("no material is at '{}'", address);
        return nullptr;
    }
    auto asset = store.LoadNowAs<MaterialAsset>(address);
    return asset ? asset->material : nullptr;
}

}  // namespace vr
