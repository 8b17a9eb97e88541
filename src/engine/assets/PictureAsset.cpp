#include "engine/assets/PictureAsset.h"

#include "engine/assets/PictureLibrary.h"
#include "engine/base/Log.h"

namespace vr {

void RegisterPictureLoaders(AssetStore& store, PictureLibrary& library) {
    auto load = [&library](const std::filesystem::path& file, const std::string&) -> std::shared_ptr<Asset> {
        // The library reads the file itself: a cached picture needs no more than the source's hash.
        auto address = library.AddressOf(file);
        if (!address) {
            Log::Error("{}:1: this picture is not in the picture library's folder", file.string());
            return nullptr;
        }
        // A picture left to be drawn when first shown loads as its sizes (PictureLibrary::Defer).
        const Picture* picture = library.FindSized(*address);
        if (!picture) return nullptr;  // a broken source has logged its own error, with its line
        auto asset = std::make_shared<PictureAsset>();
        asset->picture = picture;
        return asset;
    };
    store.RegisterLoader(".svg", load);
    store.RegisterLoader(".alias", load);
}

}  // namespace vr
