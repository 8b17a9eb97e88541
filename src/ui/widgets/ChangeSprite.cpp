/*
 * Splits a "|"-joined string of picture addresses into a list at wake-up, then puts a chosen entry
 * on the node's image, which is looked up again whenever the held reference is empty.
 */
#include "ui/widgets/ChangeSprite.h"

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(ChangeSprite)

namespace {
std::string_view NameOf(std::string_view address) {
    const size_t slash = address.find_last_of('/');
    return slash == std::string_view::npos ? address : address.substr(slash + 1);
}
}  // namespace

void ChangeSprite::Awake() {
    mImageComponet = Ref<Image>(GetNode().Get<Image>());
    // Empty parts are dropped, so indexes count the addresses kept: "a||b" gives a at 0 and b at
    // 1.
    for (size_t start = 0; start < sprites.size();) {
        size_t bar = sprites.find('|', start);
        if (bar == std::string::npos) bar = sprites.size();
        if (bar > start) SpriteArray.push_back(sprites.substr(start, bar - start));
        start = bar + 1;
    }
}

Image* ChangeSprite::TheImage() {
    if (!mImageComponet) mImageComponet = Ref<Image>(GetNode().Get<Image>());
    return mImageComponet.Get();
}

void ChangeSprite::ChangeImageToIndex(int index, bool isNativesize) {
    if (index < 0 || static_cast<size_t>(index) >= SpriteArray.size()) return;
    Image* image = TheImage();
    if (!image) return;
    image->picture = SpriteArray[static_cast<size_t>(index)];
    if (isNativesize) NativeSize();
}

// Compares the last part of the address, so "icons/gold" answers to "gold". A match also enables
// the image, which choosing by index does not do.
void ChangeSprite::ChangeImageToName(const std::string& name, bool isNativesize) {
    Image* image = TheImage();
    if (!image) return;
    for (const std::string& address : SpriteArray) {
        if (NameOf(address) != name) continue;
        image->picture = address;
        image->SetEnabled(true);
        break;
    }
    if (isNativesize) NativeSize();
}

void ChangeSprite::NativeSize() {
    if (Image* image = TheImage()) image->SetNativeSize();
}

}  // namespace vr
