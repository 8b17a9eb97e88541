// Asset loading by address. AddressU keeps one loaded asset per address, merges requests for an address that is
// loading into one load, swaps templates for their device-tier variants, and releases an address 3 s after a release
// is asked for unless it is used again meanwhile. AddressHolderMgr counts which components hold an address and asks
// for the release when the last lets go; AddressDelayUnloadMgr carries the delayed releases out once a frame.
//
// Assets are shared: releasing an address drops the loader's hold, and whoever still holds the asset keeps a valid
// one. Loads never throw at the caller: a failed or unknown load logs why and calls back with none and the address.
#pragma once
#include "core/Answer.h"
#include "core/MonoSingleton.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Templates.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class Image;
class Node;
class SpriteRenderer;
class Tweens;
class World;

// (address, asset or none).
using AssetCallback = OwnedCallback<const std::string&, AssetPtr>;
// (address, new instance or none).
using InstanceCallback = OwnedCallback<const std::string&, Node*>;

// What an address is asked for as: a template swaps to its tier variant; an asset of another kind reaches a typed
// request as none.
enum class AssetKind { Any, Template, Picture, Text };

struct AddressU {
    // The engine parts the loader works on; the app installs them, and a test its own.
    static void Install(AssetStore* assets, Templates* templates, World* world, Tweens* tweens);
    static AssetStore& Assets();
    static Templates& GetTemplates();
    static World& GetWorld();
    static Tweens* GetTweens();

    // Releases go through the delayed-release manager.
    static constexpr bool UnloadDelay = true;
    // The addresses of the two click sounds, which are never released.
    static constexpr std::string_view kButtonClickSound = "Common/SFX_ButtonClick";
    static constexpr std::string_view kClickCloseSound = "Common/SFX_ClickClose";

    // Builds the known-asset list from the store's catalogue, once at start-up, before any load.
    static void InitAddressCatalog();
    // Reads the known-asset list again, after downloads have added to the store.
    static void RefreshAddressCatalog();
    // The addresses the content server's catalogue names: known too, whether downloaded yet or not. Replaces the
    // previous set; the list is read again at once when it has been built.
    static void SetRemoteAddresses(std::vector<std::string> addresses);
    static bool IsAssetExist(std::string_view path);

    // Shared load: at once when cached or unknown, otherwise in a later frame, in request order.
    static void LoadAsset_UnSafe(std::string_view path, AssetCallback callback, AssetKind kind = AssetKind::Any);
    // A new instance of a template under parent. Nothing at all when the parent is missing; none (and the address's
    // release) when the parent or the template goes before the instance can be made.
    static void Instantiate_UnSafe(std::string_view path, Node* parent, InstanceCallback callback);
    // For addresses that may lie outside the known-asset list (downloaded modules): asks the store where the
    // address lies first. Every failure calls back with none, so a batch waiting for it still finishes.
    static void LoadAssetByLocation_UnSafe(std::string_view path, AssetCallback callback,
                                           AssetKind kind = AssetKind::Any);
    static AssetPtr LoadAsset_Sync(std::string_view path, AssetKind kind = AssetKind::Any);

    // Cancels a queued release of the address, then gives its cached asset (or none).
    static AssetPtr UseCacheAsset(std::string_view path);
    // Queues the release (the template's variant is released for a template's address).
    static void UnloadAsset(std::string_view path);
    static void UnloadAsset(const std::vector<std::string>* pathList);
    // Releases now, unless the address is never released or not cached.
    static void UnloadAssetWithoutDelay(std::string_view path);
    static bool IsCached(std::string_view path);
    // Loads in flight, for tests and the memory report.
    static size_t LoadingCount();
    // The cache, fonts first, for the debug tools.
    static void PrintLoadedAssets();

    // Pictures by file (a folder beginning "Atlas" or "NotAtlas") and resource name. Each gives the full address,
    // empty for any other file name. A picture that arrives for a target that has gone is not applied, and its
    // release is asked for.
    static std::string SpriteAddress(std::string_view fileName, std::string_view resName);
    static std::string LoadSprite_UnSafe(Image& image, std::string_view fileName, std::string_view resName,
                                         const OwnedCallback<>& callback = {}, bool isNativeSize = false);
    static std::string LoadSprite_UnSafe(SpriteRenderer& renderer, std::string_view fileName, std::string_view resName);
    // An unusable file name calls back at once with an empty address and none.
    static std::string LoadSprite_UnSafe(std::string_view fileName, std::string_view resName, AssetCallback callback);
    static std::string LoadTexture2D_UnSafe(std::string_view fileName, std::string_view resName,
                                            AssetCallback callback);

    // A diagnostic report (its name, its text) sent to the cloud's logs about a load that failed on players'
    // devices; the cloud logs listen.
    static inline constinit Answer<void(const std::string&, const std::string&)> diagnosticLog{};
};

// The one test the rest of the game calls to ask whether an asset ships.
struct AssetU {
    static bool IsAssetExist(std::string_view path) { return AddressU::IsAssetExist(path); }
};

// Which components hold an address; the last one to let go asks for its release.
struct AddressHolderMgr {
    static void AddAssetHolder(std::string_view path, int64_t instanceId);
    // instanceName names the holder in the error for a holder that is not registered.
    static void RemoveAssetHolder(std::string_view path, int64_t instanceId, std::string_view instanceName);
    static size_t HolderCount(std::string_view path);
};

// Carries out the releases asked for, 3 s of game time after each request; a use in between cancels it. One lives
// for the whole run.
class AddressDelayUnloadMgr : public MonoSingleton<AddressDelayUnloadMgr> {
    VR_COMPONENT(AddressDelayUnloadMgr, MonoSingleton<AddressDelayUnloadMgr>)
public:
    static constexpr float kUnloadDelaySeconds = 3;

    // An address already queued keeps its first due time.
    void AddUnload(const std::string& realPath);
    void RemoveUnload(const std::string& realPath);
    // Releases everything queued now, in queue order (after a scene switch).
    void UnloadAll();
    size_t QueuedCount() const { return waitUnloadPathList.size(); }
    bool IsQueued(std::string_view realPath) const;

    bool debugUnload = false;

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    std::vector<float> waitUnloadTimeList;
    std::vector<std::string> waitUnloadPathList;
};

}  // namespace vr
