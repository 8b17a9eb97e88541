/*
 * Counts a batch of loads and runs one finish action when the count comes back to zero. A caller
 * applies a queue from the pool, starts its loads through the queue overloads, sets the finish
 * action last, and returns the queue when done. Arrivals hold the queue by shared pointer together
 * with the use number they were made under, so a late one cannot disturb the queue's next user.
 * The remaining loaders pair a load with a BaseMono, handing it the address through AddCacheAsset.
 */
#include "core/AssetQueue.h"

#include "core/BaseMono.h"
#include "core/CoreState.h"
#include "core/ObjectPool.h"
#include "engine/assets/PictureAsset.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"

#include <algorithm>
#include <utility>

namespace vr {
namespace {

struct QueuePoolState {
    Pool<AssetQueue> pool;
};

// The pool is kept in the current CoreState, so a different current state has its own queues.
Pool<AssetQueue>& QueuePool() { return CoreState::Current().Store<QueuePoolState>().pool; }

}  // namespace

// Logs and carries on: the calling method still does its work on a returned queue.
void AssetQueue::CheckInUse() const {
    if (!isInuse) Log::Error("正在使用已回收的对象池对象: AssetQueuePool");
}

// The count rises per load but the path is listed once: loading "A" twice gives a count of 2 and
// one entry, so both arrivals are awaited while UnloadAllAsset asks for one release.
void AssetQueue::AddLoadingCount(std::string_view path) {
    CheckInUse();
    ++count;
    if (std::ranges::find(pathList, path) == pathList.end()) pathList.emplace_back(path);
}

void AssetQueue::AddLoadingCount() {
    CheckInUse();
    ++count;
}

void AssetQueue::SubLoadingCount() {
    CheckInUse();
    CountDown();
}

// The path and asset are stored before counting down, because the countdown may fire the finish
// action that reads them. If several such arrivals share a batch, the last one's values win.
void AssetQueue::SubLoadingCount_AndSetFinishActionParmeter(const std::string& path, AssetPtr obj) {
    CheckInUse();
    cbPath = path;
    cbObj = std::move(obj);
    CountDown();
}

void AssetQueue::CountDown() {
    --count;
    // Fires only on a step down to exactly 0. A step from 0 to -1, made by a load that arrives
    // before it is counted, passes silently, and counting up never fires.
    if (count == 0) FireFinish();
}

void AssetQueue::FireFinish() {
    switch (callbackType) {
        case AssetQueueCallbackType::Action:
            finishAction();
            break;
        case AssetQueueCallbackType::PathGameObject:
            // The cast gives null when the stored asset is none or not a template, so the callback
            // must accept a null template.
            finishWithTemplate(cbPath, std::dynamic_pointer_cast<const TemplateAsset>(cbObj));
            break;
        case AssetQueueCallbackType::None:
            break;
    }
}

// Call this after the batch's loads are started. With loads outstanding the action is stored,
// replacing either kind set earlier; with a count of 0 it runs inside this call and is not stored.
// A stored action stays set after firing, until it is replaced or the queue is returned.
void AssetQueue::SetQueueFinishAction(OwnedCallback<> callback) {
    CheckInUse();
    if (count != 0) {
        callbackType = AssetQueueCallbackType::Action;
        finishAction = std::move(callback);
        finishWithTemplate = {};
        return;
    }
    callback();
}

void AssetQueue::SetQueueFinishAction(QueueTemplateCallback callback) {
    CheckInUse();
    if (count != 0) {
        callbackType = AssetQueueCallbackType::PathGameObject;
        finishWithTemplate = std::move(callback);
        finishAction = {};
        return;
    }
    // Nothing is outstanding, so the values left by ArrivalForFinish are used; without such an
    // arrival they are an empty path and null.
    callback(cbPath, std::dynamic_pointer_cast<const TemplateAsset>(cbObj));
}

// The use number is taken now and compared on arrival. A callback made under use 4 does nothing
// once OnReturn has moved the queue to 5, even if the queue is in use again.
AssetCallback AssetQueue::Arrival() {
    return AssetCallback([self = shared_from_this(), use = use_](const std::string&, const AssetPtr&) {
        if (self->use_ == use) self->SubLoadingCount();
    });
}

AssetCallback AssetQueue::ArrivalForFinish() {
    return AssetCallback([self = shared_from_this(), use = use_](const std::string& path, AssetPtr asset) {
        if (self->use_ == use) self->SubLoadingCount_AndSetFinishActionParmeter(path, std::move(asset));
    });
}

void AssetQueue::OnApply() { isInuse = true; }

// Clears the path list too, so UnloadAllAsset has to come before the return. Dropping cbObj ends
// the queue's hold on the asset, and raising use_ cuts off arrivals still in flight.
void AssetQueue::OnReturn() {
    CheckInUse();
    callbackType = AssetQueueCallbackType::None;
    count = 0;
    pathList.clear();
    finishAction = {};
    finishWithTemplate = {};
    cbPath.clear();
    cbObj.reset();
    isInuse = false;
    ++use_;
}

// --- The pool -----------------------------------------------------------------------------------------------------

void AssetQueueU::Init(int count) {
    for (int i = 0; i < count; ++i) QueuePool().Return(std::make_shared<AssetQueue>());
}

AssetQueuePtr AssetQueueU::ApplyQueue() {
    AssetQueuePtr queue = QueuePool().Apply();
    queue->OnApply();
    return queue;
}

void AssetQueueU::ReturnQueue(const AssetQueuePtr& queue) {
    if (!queue) return;
    // Read before OnReturn clears the flag. A second return still logs the error but does not put
    // the queue in the pool twice, which would hand one queue to two users.
    bool wasInUse = queue->IsInUse();
    queue->OnReturn();
    if (wasInUse) QueuePool().Return(queue);
}

size_t AssetQueueU::IdleCount() { return QueuePool().IdleCount(); }

// --- Loads counted into a queue -----------------------------------------------------------------------------------

namespace {

// Counts the queue down first, then the caller's callback.
AssetCallback CountedArrival(const AssetQueuePtr& queue, const AssetCallback& callback) {
    // On the last arrival the finish action therefore runs before that load's own callback, so it
    // must not rely on what that callback sets up. The callback runs even if the queue has been
    // returned meanwhile.
    AssetCallback arrival = queue->Arrival();
    return AssetCallback([arrival, callback](const std::string& path, const AssetPtr& asset) {
        arrival(path, asset);
        callback(path, asset);
    });
}

}  // namespace

std::string AssetUEx_AssetQueue::LoadSprite(const AssetQueuePtr& queue, BaseMono& baseMono, std::string_view fileName,
                                            std::string_view resName, const AssetCallback& callback) {
    std::string address = LoadSprite(queue, fileName, resName, callback);
    baseMono.AddCacheAsset(address);
    return address;
}

std::string AssetUEx_AssetQueue::LoadSprite(const AssetQueuePtr& queue, std::string_view fileName,
                                            std::string_view resName, const AssetCallback& callback) {
    std::string address = AddressU::SpriteAddress(fileName, resName);
    if (address.empty()) {
        // Counted in and out at once, so that the batch finishes.
        queue->AddLoadingCount();
        queue->SubLoadingCount();
        callback(address, nullptr);
        return address;
    }
    // The load is started before it is counted, as in LoadAsset below. A cached picture arrives
    // inside this call, taking a count of 0 to -1, and the next line brings it back to 0. With no
    // finish action set yet, nothing fires midway.
    AddressU::LoadSprite_UnSafe(fileName, resName, CountedArrival(queue, callback));
    queue->AddLoadingCount(address);
    return address;
}

void AssetUEx_AssetQueue::LoadAsset(const AssetQueuePtr& queue, std::string_view path, const AssetCallback& callback,
                                    AssetKind kind) {
    AddressU::LoadAsset_UnSafe(path, CountedArrival(queue, callback), kind);
    queue->AddLoadingCount(path);
}

// Asks for the releases only; the count, the list and the finish action stay as they are, and the
// queue still has to be returned.
void AssetUEx_AssetQueue::UnloadAllAsset(const AssetQueuePtr& queue) {
    if (!queue) return;
    AddressU::UnloadAsset(&queue->PathList());
}

// --- Owned loads --------------------------------------------------------------------------------------------------

void AssetUEx::Instantiate(BaseMono& baseMono, std::string_view path, Node* parent, InstanceCallback callback) {
    AddressU::Instantiate_UnSafe(path, parent, std::move(callback));
    baseMono.AddCacheAsset(path);
}

// A cached asset calls back before baseMono is given the address, so the callback cannot count on
// that having happened.
void AssetUEx::LoadAsset(BaseMono& baseMono, std::string_view path, AssetCallback callback, AssetKind kind) {
    AddressU::LoadAsset_UnSafe(path, std::move(callback), kind);
    baseMono.AddCacheAsset(path);
}

// Unlike LoadAsset, this gives baseMono the address on arrival, just before the callback, and does
// so even when the asset is none. The lambda uses owner without a test, so baseMono must be alive
// when it runs.
void AssetUEx::LoadAssetByLocation(BaseMono& baseMono, std::string_view path, const AssetCallback& callback,
                                   AssetKind kind) {
    Ref<BaseMono> owner(baseMono);
    AddressU::LoadAssetByLocation_UnSafe(path,
                                         AssetCallback(baseMono,
                                                       [owner, callback](const std::string& address, AssetPtr asset) {
                                                           owner->AddCacheAsset(address);
                                                           callback(address, std::move(asset));
                                                       }),
                                         kind);
}

std::string AssetUEx::LoadSprite(Image& image, BaseMono& baseMono, std::string_view fileName, std::string_view resName,
                                 const OwnedCallback<>& callback, bool isNativeSize) {
    std::string address = AddressU::LoadSprite_UnSafe(image, fileName, resName, callback, isNativeSize);
    baseMono.AddCacheAsset(address);
    return address;
}

std::string AssetUEx::LoadSprite(SpriteRenderer& renderer, BaseMono& baseMono, std::string_view fileName,
                                 std::string_view resName) {
    std::string address = AddressU::LoadSprite_UnSafe(renderer, fileName, resName);
    baseMono.AddCacheAsset(address);
    return address;
}

std::string AssetUEx::LoadSprite(BaseMono& baseMono, std::string_view fileName, std::string_view resName,
                                 AssetCallback callback) {
    std::string address = AddressU::LoadSprite_UnSafe(fileName, resName, std::move(callback));
    baseMono.AddCacheAsset(address);
    return address;
}

std::string AssetUEx::LoadTexture2D(BaseMono& baseMono, std::string_view fileName, std::string_view resName,
                                    AssetCallback callback) {
    std::string address = AddressU::LoadTexture2D_UnSafe(fileName, resName, std::move(callback));
    baseMono.AddCacheAsset(address);
    return address;
}

std::string AssetUEx::LoadItemSprite(Image& image, BaseMono& baseMono, int32_t itemId, bool isSmall, bool isNativeSize,
                                     const OwnedCallback<>& callback) {
    Ref<Image> target(image);
    return LoadItemSprite(
        baseMono, itemId, isSmall,
        AssetCallback([target, isNativeSize, callback](const std::string& path, const AssetPtr& asset) {
            auto* picture = dynamic_cast<const PictureAsset*>(asset.get());
            Image* live = target.Get();
            // A failed load, an asset of another kind and a target that has gone all end here,
            // without the callback.
            if (!picture || !picture->picture || !live || live->Destroying()) {
                AddressU::UnloadAsset(path);
                return;
            }
            live->SetPicture(picture->picture, path);
            if (isNativeSize) live->SetNativeSize();
            callback();
        }));
}

std::string AssetUEx::LoadItemSprite(BaseMono& baseMono, int32_t itemId, bool isSmall, AssetCallback callback) {
    // With no answer for the item the names are empty, so no address can be built and the callback
    // gets none at once.
    auto [fileName, resName] = itemPicture.Ask({}, itemId, isSmall);
    return LoadSprite(baseMono, fileName, resName, std::move(callback));
}

std::string AssetUEx::LoadItemSprite(const AssetQueuePtr& queue, int32_t itemId, bool isSmall,
                                     const AssetCallback& callback) {
    // Empty names are counted in and out at once by LoadSprite, so an item without a picture does
    // not hold up the batch.
    auto [fileName, resName] = itemPicture.Ask({}, itemId, isSmall);
    return AssetUEx_AssetQueue::LoadSprite(queue, fileName, resName, callback);
}

}  // namespace vr
