/*
 * Keeps this component's address list in step with AddressHolderMgr: an address enters both
 * together and leaves both together, so one add is matched by one removal. Destruction closes the
 * list, then empties it.
 */
#include "core/BaseMono.h"

#include "core/AddressU.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace vr {

void BaseMono::AddCacheAsset(std::string_view path) {
    if (path.empty() || std::ranges::find(autoUnloadAssetPathList, path) != autoUnloadAssetPathList.end()) return;
    if (isDestroyed_) {
        Log::Error("当前对象已销毁,无法增加资源持有.");
        return;
    }
    autoUnloadAssetPathList.emplace_back(path);
    AddressHolderMgr::AddAssetHolder(path, InstanceId());
}

void BaseMono::AddCacheAsset(const std::vector<std::string>* pathList) {
    if (!pathList) return;
    for (const auto& path : *pathList) AddCacheAsset(path);
}

void BaseMono::UnloadCacheAsset(std::string_view path) {
    auto it = std::ranges::find(autoUnloadAssetPathList, path);
    if (it == autoUnloadAssetPathList.end()) return;
    std::string address = std::move(*it);
    autoUnloadAssetPathList.erase(it);
    AddressHolderMgr::RemoveAssetHolder(address, InstanceId(), Kind().Name());
}

void BaseMono::UnloadAllCacheAsset() {
    // The loop runs over a local copy, so the member is already empty while the holder calls are
    // made.
    auto held = std::move(autoUnloadAssetPathList);
    autoUnloadAssetPathList.clear();
    for (const auto& path : held) AddressHolderMgr::RemoveAssetHolder(path, InstanceId(), Kind().Name());
}

void BaseMono::OnDestroy() {
    // Set before the release, so AddCacheAsset refuses new addresses that nothing would give up
    // later.
    isDestroyed_ = true;
    UnloadAllCacheAsset();
}

VR_REGISTER_COMPONENT(BaseMono)

}  // namespace vr
