#include "engine/render/PictureLookup.h"

#include "engine/assets/PictureLibrary.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderable.h"
#include "engine/scene/AssetAddress.h"

namespace vr {

namespace {

// The picture found last still answers for the address: found for its stamp, and not let go since.
bool Fresh(const AssetAddress& address, const PictureFound& found) {
    return found.stamp == address.Stamp() && (!found.picture || found.picture->Ready());
}

}  // namespace

const Picture* LookUpPicture(const AssetAddress& address, PictureFound found, const DrawContext& context) {
    if (Fresh(address, found)) return found.picture;
    found.picture = context.FindPicture(address);
    found.stamp = address.Stamp();
    return found.picture;
}

const Picture* LookUpPicture(const AssetAddress& address, PictureFound found) {
    if (Fresh(address, found)) return found.picture;
    PictureLibrary* library = PictureLibrary::Installed();
    if (!library) return found.picture;
    found.picture = address.empty() ? nullptr : library->FindSized(address);
    found.stamp = address.Stamp();
    return found.picture;
}

}  // namespace vr
