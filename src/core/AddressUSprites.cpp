/*
 * Turns a folder name and a resource name into one picture address and loads that picture through
 * the shared loader, either into an Image or SpriteRenderer or for a caller's callback. The loads
 * with a target hold it through a Ref and look it up again on arrival, because it may go while the
 * load is in flight. The address is returned however the load ends; with a cached picture the
 * arrival code has already run by then.
 */
#include "core/AddressU.h"
#include "core/StrU.h"
#include "engine/assets/PictureAsset.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace vr {
namespace {

constexpr std::string_view kAtlasPrefix = "Atlas";
constexpr std::string_view kNotAtlasPrefix = "NotAtlas";
// Atlas pictures come from the resources root, the others from the art root; both roots are empty in our layout.
constexpr std::string_view kAtlasRoot = "Textures/";
constexpr std::string_view kNotAtlasRoot = "Textures/";

// Null stands for a missing asset, an asset of another kind and a PictureAsset without a picture,
// so callers need a single test.
const Picture* PictureOf(const AssetPtr& asset) {
    auto* picture = dynamic_cast<const PictureAsset*>(asset.get());
    return picture ? picture->picture : nullptr;
}

}  // namespace

// "AtlasCommon" and "btn_ok" give "Textures/AtlasCommon/btn_ok"; "Common" and "btn_ok" give an
// empty string. The match is case-sensitive, and "NotAtlasIcons" fails the first test because
// "Atlas" is not at its start.
std::string AddressU::SpriteAddress(std::string_view fileName, std::string_view resName) {
    std::string_view root;
    if (fileName.starts_with(kAtlasPrefix))
        root = kAtlasRoot;
    else if (fileName.starts_with(kNotAtlasPrefix))
        root = kNotAtlasRoot;
    else
        return {};
    std::string& builder = BuilderU::GetStrBuilder();
    builder.append(root).append(fileName).append("/").append(resName);
    return builder;
}

std::string AddressU::LoadSprite_UnSafe(Image& image, std::string_view fileName, std::string_view resName,
                                        const OwnedCallback<>& callback, bool isNativeSize) {
    std::string address = SpriteAddress(fileName, resName);
    Ref<Image> target(image);
    LoadAsset_UnSafe(address,
                     AssetCallback([target, callback, isNativeSize](const std::string& path, const AssetPtr& asset) {
                         const Picture* picture = PictureOf(asset);
                         Image* live = target.Get();
                         // The callback does not run in this branch, so a caller waiting on it
                         // hears nothing of a picture that failed or came too late.
                         if (!picture || !live || live->Destroying()) {
                             UnloadAsset(path);
                             return;
                         }
                         live->SetPicture(picture, path);
                         // Sized after SetPicture so that the new picture is the one in place, and
                         // before the callback so that it sees the finished image.
                         if (isNativeSize) live->SetNativeSize();
                         callback();
                     }),
                     AssetKind::Picture);
    return address;
}

// There is no callback here: the returned address is all the caller gets, and it comes back even
// when empty.
std::string AddressU::LoadSprite_UnSafe(SpriteRenderer& renderer, std::string_view fileName, std::string_view resName) {
    std::string address = SpriteAddress(fileName, resName);
    Ref<SpriteRenderer> target(renderer);
    LoadAsset_UnSafe(address, AssetCallback([target](const std::string& path, const AssetPtr& asset) {
                         const Picture* picture = PictureOf(asset);
                         SpriteRenderer* live = target.Get();
                         if (!picture || !live || live->Destroying()) {
                             UnloadAsset(path);
                             return;
                         }
                         live->SetPicture(picture, path);
                     }),
                     AssetKind::Picture);
    return address;
}

std::string AddressU::LoadSprite_UnSafe(std::string_view fileName, std::string_view resName, AssetCallback callback) {
    std::string address = SpriteAddress(fileName, resName);
    if (address.empty()) {
        callback(address, nullptr);
        return address;
    }
    LoadAsset_UnSafe(address, std::move(callback), AssetKind::Picture);
    return address;
}

std::string AddressU::LoadTexture2D_UnSafe(std::string_view fileName, std::string_view resName,
                                           AssetCallback callback) {
    // A picture serves as sprite and texture alike.
    return LoadSprite_UnSafe(fileName, resName, std::move(callback));
}

}  // namespace vr
