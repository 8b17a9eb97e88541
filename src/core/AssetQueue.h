// Batches of loads with one finish callback: a window's preloads are counted into an AssetQueue, and the finish
// callback runs when the count comes back to zero. Queues come from a small pool (AssetQueueU); a queue taken again
// ignores the arrivals of loads issued in an earlier use. AssetUEx_AssetQueue issues loads counted into a queue.
#pragma once
#include "core/AddressU.h"
#include "core/Answer.h"
#include "engine/base/Enum.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vr {

class BaseMono;

VR_ENUM(AssetQueueCallbackType, int32_t, None = 0, PathGameObject = 1, Action = 2)

// (address, template) of the one load the finish callback is handed: the window's template.
using QueueTemplateCallback = OwnedCallback<const std::string&, std::shared_ptr<const TemplateAsset>>;

class AssetQueue : public std::enable_shared_from_this<AssetQueue> {
public:
    void AddLoadingCount(std::string_view path);
    void AddLoadingCount();
    void SubLoadingCount();
    void SubLoadingCount_AndSetFinishActionParmeter(const std::string& path, AssetPtr obj);
    // Stores the finish callback, or calls it now when nothing is pending.
    void SetQueueFinishAction(OwnedCallback<> callback);
    void SetQueueFinishAction(QueueTemplateCallback callback);

    // Load callbacks that count this use of the queue down; after the queue went back to the pool they do nothing.
    AssetCallback Arrival();
    AssetCallback ArrivalForFinish();

    void OnApply();
    void OnReturn();

    int32_t Count() const { return count; }
    bool IsInUse() const { return isInuse; }
    const std::vector<std::string>& PathList() const { return pathList; }

private:
    void CheckInUse() const;
    void CountDown();
    void FireFinish();

    AssetQueueCallbackType callbackType = AssetQueueCallbackType::None;
    int32_t count = 0;
    std::vector<std::string> pathList;
    OwnedCallback<> finishAction;
    QueueTemplateCallback finishWithTemplate;
    std::string cbPath;
    AssetPtr cbObj;
    bool isInuse = false;
    uint64_t use_ = 0;  // which taking from the pool the pending loads belong to
};

using AssetQueuePtr = std::shared_ptr<AssetQueue>;

struct AssetQueueU {
    // Puts count new queues into the pool; start-up makes ten.
    static void Init(int count);
    static AssetQueuePtr ApplyQueue();
    static void ReturnQueue(const AssetQueuePtr& queue);
    static size_t IdleCount();
};

// Loads counted into a queue: each starts its load, counts it in, and on arrival counts the queue down before the
// caller's callback runs. An unusable file name counts in and out at once, so the batch still finishes.
struct AssetUEx_AssetQueue {
    // The owner also becomes a holder of the address.
    static std::string LoadSprite(const AssetQueuePtr& queue, BaseMono& baseMono, std::string_view fileName,
                                  std::string_view resName, const AssetCallback& callback = {});
    // No owner: the addresses stay in the queue for a later handover or bulk release.
    static std::string LoadSprite(const AssetQueuePtr& queue, std::string_view fileName, std::string_view resName,
                                  const AssetCallback& callback = {});
    static void LoadAsset(const AssetQueuePtr& queue, std::string_view path, const AssetCallback& callback = {},
                          AssetKind kind = AssetKind::Any);
    // Asks for the release of every address the queue counted.
    static void UnloadAllAsset(const AssetQueuePtr& queue);
};

// Loads owned by a component: the owner becomes a holder of the address and lets go when it is destroyed.
struct AssetUEx {
    static void Instantiate(BaseMono& baseMono, std::string_view path, Node* parent, InstanceCallback callback);
    static void LoadAsset(BaseMono& baseMono, std::string_view path, AssetCallback callback,
                          AssetKind kind = AssetKind::Any);
    // The holder is recorded on arrival, under the address the callback receives.
    static void LoadAssetByLocation(BaseMono& baseMono, std::string_view path, const AssetCallback& callback,
                                    AssetKind kind = AssetKind::Any);
    static std::string LoadSprite(Image& image, BaseMono& baseMono, std::string_view fileName, std::string_view resName,
                                  const OwnedCallback<>& callback = {}, bool isNativeSize = false);
    static std::string LoadSprite(SpriteRenderer& renderer, BaseMono& baseMono, std::string_view fileName,
                                  std::string_view resName);
    static std::string LoadSprite(BaseMono& baseMono, std::string_view fileName, std::string_view resName,
                                  AssetCallback callback);
    static std::string LoadTexture2D(BaseMono& baseMono, std::string_view fileName, std::string_view resName,
                                     AssetCallback callback);
    // An item's small or big icon, put on the image as the image form of LoadSprite does.
    static std::string LoadItemSprite(Image& image, BaseMono& baseMono, int32_t itemId, bool isSmall = false,
                                      bool isNativeSize = false, const OwnedCallback<>& callback = {});
    static std::string LoadItemSprite(BaseMono& baseMono, int32_t itemId, bool isSmall, AssetCallback callback);
    // Counted in the queue instead of owned.
    static std::string LoadItemSprite(const AssetQueuePtr& queue, int32_t itemId, bool isSmall,
                                      const AssetCallback& callback);

    // (atlas, picture) of an item's small or big icon, as the item catalogue names it.
    static inline constinit Answer<std::pair<std::string, std::string>(int32_t, bool)> itemPicture{};
};

}  // namespace vr
