#include "engine/assets/AssetStore.h"

#include "engine/assets/FileWalk.h"
#include "engine/assets/SoundAsset.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace vr {
namespace fs = std::filesystem;

AssetStore::AssetStore(std::vector<fs::path> roots, std::span<const FolderListing> listed) : roots_(std::move(roots)) {
    Scan(listed);
}

void AssetStore::RegisterLoader(std::string extension, Loader loader) {
    loaders_[std::move(extension)] = std::move(loader);
}

void AssetStore::Scan() { Scan({}); }

namespace {

// `root / relative`, made from one string: joined with `/`, every file's path copied the root's parts and split the
// file's again, some three thousand instructions a file for the five thousand that a launch lists.
fs::path Beneath(const fs::path& root, std::string_view relative) {
    if (root.empty()) return fs::path(relative);
    std::string joined = root.native();
    if (joined.back() != '/') joined += '/';
    joined += relative;
    return fs::path(std::move(joined));
}

}  // namespace

void AssetStore::Scan(std::span<const FolderListing> listed) {
    catalogue_.clear();
    for (const auto& root : roots_) {
        // The address is the file's path under the root, without its extension; a canonical relative path would ask
        // the file system to resolve every folder of every file.
        ForEachListedFile(listed, root, [&](std::string_view relative) {
            catalogue_.emplace(std::string(WithoutExtension(relative)), Beneath(root, relative));  // earlier roots win
        });
    }
}

bool AssetStore::Exists(std::string_view address) const { return catalogue_.contains(MapAddress(address)); }

fs::path AssetStore::Locate(std::string_view address) const {
    auto it = catalogue_.find(MapAddress(address));
    return it == catalogue_.end() ? fs::path{} : it->second;
}

std::vector<std::string> AssetStore::Addresses(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto it = catalogue_.lower_bound(prefix); it != catalogue_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

bool AssetStore::IsCached(std::string_view address) const { return cache_.contains(MapAddress(address)); }

void AssetStore::AddFrontRoot(fs::path root) {
    if (std::ranges::find(roots_, root) != roots_.end()) return;
    roots_.insert(roots_.begin(), std::move(root));
    Scan();
}

void AssetStore::AddFile(std::string address, fs::path file) { catalogue_[std::move(address)] = std::move(file); }

namespace {

// A sound's file is opened by the audio system when the clip is first played; the store only sees that it is there.
std::shared_ptr<Asset> SoundAt(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        Log::Error("{}: cannot be read", file.string());
        return nullptr;
    }
    return std::make_shared<SoundAsset>();
}

}  // namespace

AssetPtr AssetStore::Read(const std::string& address) {
    auto it = catalogue_.find(address);
    if (it == catalogue_.end()) return nullptr;
    std::shared_ptr<Asset> asset;
    if (IsSoundFile(it->second)) {
        asset = SoundAt(it->second);
    } else {
        std::ifstream in(it->second, std::ios::binary);
        if (!in) {
            Log::Error("{}: cannot be read", it->second.string());
            return nullptr;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        auto loader = loaders_.find(it->second.extension().string());
        if (loader != loaders_.end()) {
            asset = loader->second(it->second, std::move(bytes).str());
        } else {
            auto text = std::make_shared<TextAsset>();
            text->text = std::move(bytes).str();
            asset = text;
        }
    }
    if (!asset) return nullptr;
    asset->address_ = address;
    asset->file_ = it->second;
    cache_[address] = asset;
    return asset;
}

void AssetStore::Load(std::string_view requested, OwnedCallback<AssetPtr> done) {
    std::string address = MapAddress(requested);
    if (auto it = cache_.find(address); it != cache_.end()) {
        AssetPtr asset = it->second;
        World::Guard("asset callback", [&] { done(asset); });
        return;
    }
    if (!catalogue_.contains(address)) {
        Log::Warn("no asset at '{}'", address);
        World::Guard("asset callback", [&] { done(nullptr); });
        return;
    }
    for (auto& p : pending_)
        if (p.address == address) {
            p.waiting.push_back(std::move(done));
            return;
        }
    pending_.push_back({address, {}, frame_});
    pending_.back().waiting.push_back(std::move(done));
}

AssetPtr AssetStore::LoadNow(std::string_view requested) {
    std::string address = MapAddress(requested);
    if (auto it = cache_.find(address); it != cache_.end()) return it->second;
    return Read(address);
}

void AssetStore::Unload(std::string_view address) {
    if (auto it = cache_.find(MapAddress(address)); it != cache_.end()) cache_.erase(it);
}

void AssetStore::UnloadAll() { cache_.clear(); }

size_t AssetStore::UnloadUnused() {
    return std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void AssetStore::Tick() {
    ++frame_;
    // Most frames ask for nothing.
    if (pending_.empty()) return;
    // Loads asked for during this pass (by a callback) finish in a later one.
    std::vector<Pending> ready;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->requestedFrame < frame_) {
            ready.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : ready) {
        AssetPtr asset = cache_.contains(p.address) ? cache_[p.address] : Read(p.address);
        // Only the read is guarded by the loader's own logging; each requester is called once, whatever happens.
        for (auto& callback : p.waiting) World::Guard("asset callback", [&] { callback(asset); });
    }
}

}  // namespace vr
