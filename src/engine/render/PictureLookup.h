// How a component that shows a picture by address keeps it: the picture found last and the stamp of the address it
// was found for, looked up again only when the address has changed since or the library has let the picture go.
#pragma once
#include <cstdint>

namespace vr {

class AssetAddress;
class DrawContext;
struct Picture;

struct PictureFound {
    const Picture*& picture;
    uint64_t& stamp;
};

// Through the library of the frame being drawn.
const Picture* LookUpPicture(const AssetAddress& address, PictureFound found, const DrawContext& context);
// Through the installed library, for sizes, bounds and hit tests outside a draw: a deferred picture answers with its
// sizes and no pixels (PictureLibrary::FindSized). With none installed, the picture found last.
const Picture* LookUpPicture(const AssetAddress& address, PictureFound found);

}  // namespace vr
