// Pictures as assets: loading an SVG or an alias through the asset store gives its picture from the library, so
// that a picture is found, cached and loaded like every other asset, and serves as both sprite and texture.
#pragma once
#include "engine/assets/AssetStore.h"
#include "engine/render/Picture.h"

namespace vr {

class PictureLibrary;

class PictureAsset : public Asset {
public:
    const Picture* picture = nullptr;  // owned by the library, valid while it lives
};

// Registers the loaders for ".svg" and ".alias". The library must outlive the store's use of them.
void RegisterPictureLoaders(AssetStore& store, PictureLibrary& library);

}  // namespace vr
