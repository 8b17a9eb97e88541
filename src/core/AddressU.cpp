/*
 * Loads assets by address into one shared cache and releases them after a delay. A request looks
 * in the cache, then checks that the address exists, then joins the load in flight or starts one;
 * Complete caches the result and calls everyone who waited. On release, UnloadAsset puts the
 * address in the queue of AddressDelayUnloadMgr, whose Update drops it from the cache once it is
 * due, unless UseCacheAsset has taken it off the queue because it was wanted again. Install has to
 * come first, and the catalogue must be read before the loads that check it can find an uncached
 * address.
 */
#include "core/AddressU.h"

#include "core/CoreState.h"
#include "core/PathU.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/PictureAsset.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace vr {
namespace {

using Waiter = std::function<void(const std::string& address, const AssetPtr& asset)>;

struct LoaderState {
    // These four pointers are borrowed from the caller of Install; nothing here frees them.
    AssetStore* assets = nullptr;
    Templates* templates = nullptr;
    World* world = nullptr;
    Tweens* tweens = nullptr;
    std::optional<std::unordered_set<std::string>> known;  // absent until the catalogue is read
    std::vector<std::string> remote;                       // what the content server holds
    // An entry holds the asset until UnloadAssetWithoutDelay erases it.
    std::unordered_map<std::string, AssetPtr> cache;
    std::vector<std::string> neverUnload;
    // An address is a key here just while its load is in flight; its waiters are called in the
    // order they asked.
    std::unordered_map<std::string, std::vector<Waiter>> loading;
    // The ids of the objects that hold each path. The entry goes with its last id.
    std::unordered_map<std::string, std::vector<int64_t>> holders;
};

LoaderState& State() { return CoreState::Current().Store<LoaderState>(); }

// A null asset is of no kind, not even Any.
bool OfKind(const AssetPtr& asset, AssetKind kind) {
    if (!asset) return false;
    switch (kind) {
        case AssetKind::Any:
            return true;
        case AssetKind::Template:
            return dynamic_cast<const TemplateAsset*>(asset.get()) != nullptr;
        case AssetKind::Picture:
            return dynamic_cast<const PictureAsset*>(asset.get()) != nullptr;
        case AssetKind::Text:
            return dynamic_cast<const TextAsset*>(asset.get()) != nullptr;
    }
    return false;
}

// An asset of another kind is handed on as null, so the caller sees the same result as for a
// failed load, although the asset may well be in the cache.
AssetPtr AsKind(const AssetPtr& asset, AssetKind kind) { return OfKind(asset, kind) ? asset : nullptr; }

// Templates (and requests of any kind, which include them) load the device's variant.
std::string RealPath(std::string_view path, AssetKind kind) {
    return kind == AssetKind::Any || kind == AssetKind::Template ? PathU::GetResLowHighPath(path) : std::string(path);
}

bool IsListed(const std::string& address) {
    const auto& known = State().known;
    // Until the catalogue has been read, no address counts as listed.
    return known && known->contains(address);
}

// An entry that is already there wins. If LoadAsset_Sync cached the address while an ordinary load
// was still running, the later result goes to its waiters but does not replace the cached asset.
void CacheAsset(const std::string& address, const AssetPtr& asset) { State().cache.emplace(address, asset); }

// Keeps an exception inside one waiter, so that the others waiting for the same address are still
// called.
void CallGuarded(const std::string& address, const Waiter& waiter, const AssetPtr& asset) {
    try {
        waiter(address, asset);
    } catch (const std::exception& e) {
        Log::Error("path:{} Ex:{}", address, e.what());
    } catch (...) {
        Log::Error("path:{} Ex:unknown", address);
    }
}

void Complete(const std::string& address, const AssetPtr& asset) {
    auto& state = State();
    auto entry = state.loading.find(address);
    if (entry == state.loading.end()) return;
    // A failed load is logged and not cached, so the next request tries the store again.
    if (asset)
        CacheAsset(address, asset);
    else
        Log::Error("加载资源失败，路径：{}，异常 {}", address, "the store could not read it");
    // Off the map before anyone is called, so that a callback asking again meets the cache or a fresh load.
    std::vector<Waiter> waiters = std::move(entry->second);
    state.loading.erase(entry);
    for (const auto& waiter : waiters) CallGuarded(address, waiter, asset);
}

// Joins the load in flight for the address, or starts it.
void JoinOrStart(const std::string& address, Waiter waiter) {
    auto& state = State();
    // Three requests for one address during its load cause a single call to the store and three
    // callbacks.
    if (auto entry = state.loading.find(address); entry != state.loading.end()) {
        entry->second.push_back(std::move(waiter));
        return;
    }
    // The waiter is entered before the load starts. Should the store answer within the call,
    // Complete already finds it.
    state.loading[address].push_back(std::move(waiter));
    state.assets->Load(address,
                       OwnedCallback<AssetPtr>([address](const AssetPtr& asset) { Complete(address, asset); }));
}

// The kind is checked per waiter and not per load, because requests for different kinds can share
// one load of the same address.
Waiter TypedWaiter(AssetCallback callback, AssetKind kind) {
    return [callback = std::move(callback), kind](const std::string& address, const AssetPtr& asset) {
        callback(address, AsKind(asset, kind));
    };
}

}  // namespace

void AddressU::Install(AssetStore* assets, Templates* templates, World* world, Tweens* tweens) {
    auto& state = State();
    state.assets = assets;
    state.templates = templates;
    state.world = world;
    state.tweens = tweens;
}

// This getter and the next two follow the stored pointers without a test, so Install must have set
// them.
AssetStore& AddressU::Assets() { return *State().assets; }
Templates& AddressU::GetTemplates() { return *State().templates; }
World& AddressU::GetWorld() { return *State().world; }
Tweens* AddressU::GetTweens() {
    // None once the tween engine is gone, as it is while the world tears its last nodes down at exit: pieces still
    // stop their tweens as they are disabled.
    const auto& state = State();
    // The stored pointer is only compared with the world's present engine and never followed, so
    // the test holds after the engine is gone.
    return state.world && Tweens::Of(*state.world) == state.tweens ? state.tweens : nullptr;
}

void AddressU::InitAddressCatalog() {
    RefreshAddressCatalog();
    State().neverUnload = {std::string(kButtonClickSound), std::string(kClickCloseSound)};
}

void AddressU::RefreshAddressCatalog() {
    auto& state = State();
    auto addresses = state.assets->Addresses();
    // The set is replaced, not added to, so an address that the store no longer names drops out
    // unless the remote list has it.
    state.known.emplace(addresses.begin(), addresses.end());
    state.known->insert(state.remote.begin(), state.remote.end());
}

void AddressU::SetRemoteAddresses(std::vector<std::string> addresses) {
    auto& state = State();
    state.remote = std::move(addresses);
    // Before the first reading the list is just kept; InitAddressCatalog brings it in later.
    if (state.known) RefreshAddressCatalog();
}

// The path is looked up as given, without the change to the device's variant that the template
// loads make.
bool AddressU::IsAssetExist(std::string_view path) { return IsListed(std::string(path)); }

// For a cached or unlisted address the callback runs before this call returns; otherwise it runs
// from Complete. Callers must be ready for both.
void AddressU::LoadAsset_UnSafe(std::string_view path, AssetCallback callback, AssetKind kind) {
    std::string address = RealPath(path, kind);
    if (State().cache.contains(address)) {
        // Going through UseCacheAsset also cancels a release that is waiting for this address.
        AssetPtr cached = UseCacheAsset(address);
        callback(address, AsKind(cached, kind));
        return;
    }
    if (!IsListed(address)) {
        Log::Error("Exists path:{} 路径不存在", address);
        callback(address, nullptr);
        return;
    }
    JoinOrStart(address, TypedWaiter(std::move(callback), kind));
}

void AddressU::Instantiate_UnSafe(std::string_view path, Node* parent, InstanceCallback callback) {
    // With no parent, or one that is being destroyed, the call ends without running the callback
    // at all.
    if (!parent || parent->Destroying()) return;
    std::string address = PathU::GetResLowHighPath(path);
    auto& state = State();
    if (state.cache.contains(address)) {
        // Called for its effect on the release queue; the returned asset is not needed, as the
        // template is instantiated by address.
        UseCacheAsset(address);
        Node* instance = state.templates->InstantiateNow(address, parent);
        callback(address, instance);
        // Without an instance the address is queued for release at once.
        if (!instance) UnloadAsset(address);
        return;
    }
    if (!IsListed(address)) {
        Log::Error("Exists 资源不存在:{}", address);
        callback(address, nullptr);
        UnloadAsset(address);
        return;
    }
    // The parent may be destroyed while the load runs, so the waiter keeps a reference that it can
    // test on arrival.
    Ref<Node> parentRef(parent);
    JoinOrStart(address,
                [parentRef, callback = std::move(callback)](const std::string& address, const AssetPtr& asset) {
                    Node* host = parentRef.Get();
                    Node* instance = nullptr;
                    if (host && !host->Destroying() && OfKind(asset, AssetKind::Template))
                        instance = State().templates->InstantiateNow(address, host);
                    // Here the callback does run when the parent has gone, with a null instance,
                    // unlike the check at the top of the method.
                    callback(address, instance);
                    if (!instance) UnloadAsset(address);
                });
}

void AddressU::LoadAssetByLocation_UnSafe(std::string_view path, AssetCallback callback, AssetKind kind) {
    std::string address = RealPath(path, kind);
    auto& state = State();
    if (state.cache.contains(address)) {
        AssetPtr cached = UseCacheAsset(address);
        callback(address, AsKind(cached, kind));
        return;
    }
    // The store itself is asked, not the catalogue, so this works before the catalogue is read. An
    // address it cannot locate gives null without a log entry.
    if (state.assets->Locate(address).empty()) {
        callback(address, nullptr);
        return;
    }
    JoinOrStart(address, TypedWaiter(std::move(callback), kind));
}

AssetPtr AddressU::LoadAsset_Sync(std::string_view path, AssetKind kind) {
    std::string address = RealPath(path, kind);
    auto& state = State();
    if (state.cache.contains(address)) return AsKind(UseCacheAsset(address), kind);
    Log::Info("同步加载资源：{}", address);
    constexpr std::string_view kWatched = "Rozuz";  // a piece whose load failed on players' devices
    if (!IsListed(address)) {
        if (address.find(kWatched) != std::string::npos)
            diagnosticLog.Tell("250429_Rozuz1_3", "path not exist: " + address);
        return nullptr;
    }
    // This does not look for a load in flight: the store is read at once, and the other load still
    // completes for its own waiters.
    AssetPtr asset = state.assets->LoadNow(address);
    if (!asset) {
        Log::Error("加载资源失败，路径：{}，异常 {}", address, "the store could not read it");
        if (address.find(kWatched) != std::string::npos)
            diagnosticLog.Tell("250429_Rozuz1_2", "the store could not read " + address);
        return nullptr;
    }
    // The asset is cached before its kind is checked, so a request for the wrong kind returns null
    // but leaves the asset ready for others.
    CacheAsset(address, asset);
    return AsKind(asset, kind);
}

// Every cache hit of the load methods passes through here, so an asset in use again is not dropped
// by an earlier release. The address must already be the device's variant; null means it is not
// cached.
AssetPtr AddressU::UseCacheAsset(std::string_view path) {
    std::string address(path);
    if (auto* mgr = AddressDelayUnloadMgr::instance()) mgr->RemoveUnload(address);
    auto& cache = State().cache;
    auto it = cache.find(address);
    return it == cache.end() ? nullptr : it->second;
}

void AddressU::UnloadAsset(std::string_view path) {
    std::string address = PathU::GetResLowHighPath(path);
    // This only queues the address. The asset stays in the cache, and can be asked for again,
    // until the delay has passed.
    if (auto* mgr = AddressDelayUnloadMgr::instance()) mgr->AddUnload(address);
}

void AddressU::UnloadAsset(const std::vector<std::string>* pathList) {
    if (!pathList) return;
    for (const auto& path : *pathList) UnloadAsset(path);
}

void AddressU::UnloadAssetWithoutDelay(std::string_view path) {
    auto& state = State();
    std::string address(path);
    // The protected sounds can be queued like any other address; it is here that they are kept.
    if (std::ranges::find(state.neverUnload, address) != state.neverUnload.end()) return;
    auto it = state.cache.find(address);
    if (it == state.cache.end()) return;
    state.cache.erase(it);
    // Whoever still holds the asset keeps it; the store only forgets it.
    state.assets->Unload(address);
}

bool AddressU::IsCached(std::string_view path) { return State().cache.contains(std::string(path)); }

// Counts addresses, not requests: several waiters on one address make one.
size_t AddressU::LoadingCount() { return State().loading.size(); }

void AddressU::PrintLoadedAssets() {
    std::vector<std::string> addresses;
    for (const auto& [address, asset] : State().cache) addresses.push_back(address);
    // The cache has no order of its own, so the names are sorted to make two listings comparable.
    std::ranges::sort(addresses);
    auto isFont = [](const std::string& a) { return a.find("/Fonts") != std::string::npos; };
    Log::Info("------------Assets Fonts------------");
    for (const auto& a : addresses)
        if (isFont(a)) Log::Info("Asset: {}", a);
    Log::Info("------------Asset No Fonts------------");
    for (const auto& a : addresses)
        if (!isFont(a)) Log::Info("Asset: {}", a);
    auto fonts = std::ranges::count_if(addresses, isFont);
    Log::Info("Asset: Total Count: Total:{} Except Fonts: {}", addresses.size(), addresses.size() - fonts);
}

// --- Holders ------------------------------------------------------------------------------------------------------

void AddressHolderMgr::AddAssetHolder(std::string_view path, int64_t instanceId) {
    auto& ids = State().holders[std::string(path)];
    // An id is entered once however often it is added, so a single removal is enough to let go.
    if (std::ranges::find(ids, instanceId) == ids.end()) ids.push_back(instanceId);
}

void AddressHolderMgr::RemoveAssetHolder(std::string_view path, int64_t instanceId, std::string_view instanceName) {
    auto& holders = State().holders;
    auto entry = holders.find(std::string(path));
    // Removing a holder from an unknown path, or an id that does not hold it, is logged and
    // changes nothing.
    if (entry == holders.end()) {
        Log::Error("错误!尝试卸载一个未加载的资源:{},请检查资源卸载逻辑!", path);
        return;
    }
    auto& ids = entry->second;
    auto id = std::ranges::find(ids, instanceId);
    if (id == ids.end()) {
        Log::Error("错误!不存在的资源持有者:{}:{},请检查资源卸载逻辑!", instanceName, instanceId);
        return;
    }
    ids.erase(id);
    // With ids 5 and 9, removing 5 leaves the entry in place; removing 9 empties it, and the path
    // is then queued for release.
    if (ids.empty()) {
        holders.erase(entry);
        AddressU::UnloadAsset(path);
    }
}

size_t AddressHolderMgr::HolderCount(std::string_view path) {
    auto& holders = State().holders;
    auto entry = holders.find(std::string(path));
    return entry == holders.end() ? 0 : entry->second.size();
}

// --- Delayed releases ---------------------------------------------------------------------------------------------

void AddressDelayUnloadMgr::AddUnload(const std::string& realPath) {
    if (debugUnload) Log::Error("ResUnloadMgr AddUnload:{}", realPath);
    // A second release of a queued address keeps the first due time and does not extend the wait.
    if (IsQueued(realPath)) return;
    // The two lists run in parallel: the same position in both belongs to one address, so they
    // must grow and shrink together. As the delay is the same for all, the earliest due time
    // stands at the front.
    waitUnloadTimeList.push_back(static_cast<float>(GetWorld().Clock().time) + kUnloadDelaySeconds);
    waitUnloadPathList.push_back(realPath);
    if (debugUnload) Log::Error("ResUnloadMgr Real AddUnload:{}", realPath);
}

void AddressDelayUnloadMgr::RemoveUnload(const std::string& realPath) {
    if (debugUnload) Log::Error("ResUnloadMgr RemoveUnload:{}", realPath);
    auto it = std::ranges::find(waitUnloadPathList, realPath);
    if (it == waitUnloadPathList.end()) return;
    // The position is worked out before the erase, which makes the iterator invalid; the other
    // list needs it.
    auto index = it - waitUnloadPathList.begin();
    waitUnloadPathList.erase(it);
    waitUnloadTimeList.erase(waitUnloadTimeList.begin() + index);
    if (debugUnload) Log::Error("ResUnloadMgr Real RemoveUnload:{}", realPath);
}

bool AddressDelayUnloadMgr::IsQueued(std::string_view realPath) const {
    return std::ranges::find(waitUnloadPathList, realPath) != waitUnloadPathList.end();
}

// Releases everything queued without regard to due times.
void AddressDelayUnloadMgr::UnloadAll() {
    // The paths are taken out first, so both lists are already empty while the releases run.
    auto paths = std::move(waitUnloadPathList);
    waitUnloadPathList.clear();
    waitUnloadTimeList.clear();
    for (const auto& path : paths) AddressU::UnloadAssetWithoutDelay(path);
}

void AddressDelayUnloadMgr::Update(float) {
    if (waitUnloadPathList.empty()) return;
    auto now = static_cast<float>(GetWorld().Clock().time);
    // Looking at the front is enough, since due times are queued in rising order; the loop stops
    // at the first one still ahead.
    while (!waitUnloadPathList.empty() && now >= waitUnloadTimeList.front()) {
        // The text is moved out before its element is erased, because the release below still
        // needs it.
        std::string path = std::move(waitUnloadPathList.front());
        waitUnloadPathList.erase(waitUnloadPathList.begin());
        waitUnloadTimeList.erase(waitUnloadTimeList.begin());
        AddressU::UnloadAssetWithoutDelay(path);
        if (debugUnload) Log::Error("ResUnloadMgr UnloadAssetWithoutDelay:{}", path);
    }
}

void AddressDelayUnloadMgr::OnDestroy() {
    // Dropping the queue releases nothing: addresses that were waiting stay in the cache.
    waitUnloadTimeList.clear();
    waitUnloadPathList.clear();
    MonoSingleton::OnDestroy();
}

VR_REGISTER_COMPONENT(AddressDelayUnloadMgr)

}  // namespace vr
