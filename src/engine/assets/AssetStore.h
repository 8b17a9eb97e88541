// The asset store: every file under the asset roots, by address (its path without extension, case-sensitive).
// A load of something cached, or of an unknown address, answers inside the call; a real load answers in a later
// frame, one load per address with its callbacks in request order. Callbacks are OwnedCallbacks, so a load whose
// requester has gone calls nobody. Kinds of asset are made by loaders registered per file extension.
#pragma once
#include "engine/assets/FileWalk.h"
#include "engine/scene/Callback.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class Asset {
public:
    virtual ~Asset() = default;
    const std::string& Address() const { return address_; }
    const std::filesystem::path& File() const { return file_; }

private:
    friend class AssetStore;
    std::string address_;
    std::filesystem::path file_;
};

// The bytes of a file; what text, tables, levels and unknown kinds load as.
class TextAsset : public Asset {
public:
    std::string text;
};

using AssetPtr = std::shared_ptr<const Asset>;

class AssetStore {
public:
    // Reads a file into an asset, or returns null after logging why (with file and line where it can).
    using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file, std::string bytes)>;

    // Roots are searched in order: the generated data folder first, then the source assets. A root that `listed`
    // holds is read from its listing, made once for every catalogue of a launch; any other is walked.
    explicit AssetStore(std::vector<std::filesystem::path> roots, std::span<const FolderListing> listed = {});

    void RegisterLoader(std::string extension, Loader loader);  // extension with its dot: ".xml"
    // Rebuilds the catalogue (after files were added, for a developer's live edit).
    void Scan();
    // Downloaded files: a folder searched before every other root, and one file newly saved there.
    void AddFrontRoot(std::filesystem::path root);
    void AddFile(std::string address, std::filesystem::path file);

    bool Exists(std::string_view address) const;
    std::filesystem::path Locate(std::string_view address) const;  // empty when unknown
    std::vector<std::string> Addresses(std::string_view prefix = "") const;
    bool IsCached(std::string_view address) const;

    // Answers inside the call when cached or unknown (unknown: null), otherwise in a later frame.
    void Load(std::string_view address, OwnedCallback<AssetPtr> done);
    // Blocking load; cached afterwards.
    AssetPtr LoadNow(std::string_view address);
    template <typename T>
    std::shared_ptr<const T> LoadNowAs(std::string_view address) {
        return std::dynamic_pointer_cast<const T>(LoadNow(address));
    }
    // Drops the store's hold; an asset still held by someone stays valid for them.
    void Unload(std::string_view address);
    void UnloadAll();
    // Drops every cached asset that nobody but the store holds; gives how many went.
    size_t UnloadUnused();

    // Runs once a frame: finishes the loads requested in earlier frames.
    void Tick();
    size_t PendingLoads() const { return pending_.size(); }

    // The hook that turns an address into the one to load (device tiers map art to smaller variants).
    void SetAddressMapper(std::function<std::string(std::string_view)> mapper) { mapper_ = std::move(mapper); }
    std::string MapAddress(std::string_view address) const { return mapper_ ? mapper_(address) : std::string(address); }

private:
    void Scan(std::span<const FolderListing> listed);

    struct Pending {
        std::string address;
        std::vector<OwnedCallback<AssetPtr>> waiting;
        int64_t requestedFrame;
    };
    AssetPtr Read(const std::string& address);

    std::vector<std::filesystem::path> roots_;
    std::map<std::string, std::filesystem::path, std::less<>> catalogue_;
    std::map<std::string, Loader, std::less<>> loaders_;
    std::map<std::string, AssetPtr, std::less<>> cache_;
    std::vector<Pending> pending_;
    std::function<std::string(std::string_view)> mapper_;
    int64_t frame_ = 0;
};

}  // namespace vr
