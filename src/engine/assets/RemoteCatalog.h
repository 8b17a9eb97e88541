// The part of the asset store that lives on a content server. A catalogue on the server names, for each address,
// the files it needs; a download fetches the missing ones into a local folder, and the store reads that folder
// before its own roots, this run and the next. Every location is "LOAD_PATH/FILE" and passes through the location
// transforms before it is fetched, so that a caller can move later loads to another server.
//
// The catalogue, "LOAD_PATH/catalog.json":
//     {"files": {"Prefabs_remote/UI/Shop/ShopAlert.xml": 1834, "art/remote/Shop.svg": 5120},
//      "addresses": {"Prefabs_remote/UI/Shop/ShopAlert": ["Prefabs_remote/UI/Shop/ShopAlert.xml",
//      "art/remote/Shop.svg"]}}
// File names are paths below the folder (SafeJoin refuses any that could leave it) and sizes are in bytes; a file
// that arrives with another size is thrown away. An address the catalogue does not name has nothing to fetch.
//
// Each catalogue that arrives is kept in the options' `keptFile`, so a later run knows what the server holds before
// it has asked, or when it cannot ask. It lies outside the folder, so the store never takes it for an asset. The
// kept copy is in use until a fresh one arrives, and the sizes of the catalogue in use decide which files are whole.
// Main thread only; answers arrive in later frames.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class AssetStore;
class FileSystem;
class HttpClient;

class RemoteCatalog {
public:
    struct Options {
        std::string loadPath;  // the server's base address, without a trailing "/"
        std::string folder;    // where downloaded files are kept
        std::string keptFile;  // where the last catalogue that arrived is kept, outside `folder`; empty keeps none
        int64_t requestTimeoutMs = 60'000;
    };

    // What a catalogue lists: the size of each file, and the files of each address.
    struct Catalog {
        std::map<std::string, int64_t, std::less<>> sizes;
        std::map<std::string, std::vector<std::string>, std::less<>> files;
    };
    // Reads a catalogue's text; null, with the reason in `error`, when it is not JSON of the form above, a file has
    // no size, an address names a file not listed, or a file name could leave `folder`. One bad name refuses the
    // whole catalogue: a source that names one is not to be trusted with the rest.
    static std::shared_ptr<const Catalog> Parse(std::string_view text, std::string_view folder, std::string& error);

    // One download of everything an address needs, or of the catalogue alone. Done once every file is here (or the
    // catalogue is in use) or one has failed.
    class Operation {
    public:
        bool IsDone() const { return done_; }
        bool Succeeded() const { return done_ && error_.empty(); }
        const std::string& Error() const { return error_; }

    private:
        friend class RemoteCatalog;
        std::string address_;
        bool catalogOnly_ = false;
        std::vector<std::string> files_;  // still to fetch, in order
        uint64_t request_ = 0;            // the request in flight
        bool done_ = false;
        std::string error_;
    };
    using OperationPtr = std::shared_ptr<Operation>;
    using Transform = std::function<std::string(std::string_view)>;

    using Listener = std::function<void()>;

    // Makes the folder, puts it in front of the store's roots and reads the kept copy (a damaged or hostile one is
    // logged as an error and ignored). The parts must outlive the catalogue.
    RemoteCatalog(HttpClient& http, FileSystem& fs, AssetStore& store, Options options);
    // Cancels every request still running.
    ~RemoteCatalog();
    RemoteCatalog(const RemoteCatalog&) = delete;
    RemoteCatalog& operator=(const RemoteCatalog&) = delete;

    const std::string& LoadPath() const { return options_.loadPath; }
    const std::string& Folder() const { return options_.folder; }
    std::string CatalogLocation() const { return options_.loadPath + "/catalog.json"; }
    const std::string& KeptLocation() const { return options_.keptFile; }

    // Applied after the transforms already added.
    void AddLocationTransform(Transform transform);
    bool HasLocationTransform() const { return !transforms_.empty(); }
    // The location actually fetched for a location id.
    std::string TransformLocation(std::string_view location) const;

    bool HasCatalog() const { return catalog_ != nullptr; }
    // The catalogue in use came from the server during this run (not only from the kept copy).
    bool IsFresh() const { return fresh_; }
    // Every address the catalogue in use names, sorted; empty while none is known.
    std::vector<std::string> Addresses() const;
    // Told each time another catalogue comes into use.
    void SetListener(Listener listener) { listener_ = std::move(listener); }
    // Bytes still to fetch for the address: 0 when all of it is here or nothing of it lives on the server; nothing
    // while the catalogue has not been fetched.
    std::optional<int64_t> GetDownloadSize(std::string_view address);
    // Fetches the catalogue first when it is not known yet, then every missing file of the address.
    OperationPtr DownloadDependencies(std::string_view address);
    // Asks the server for its catalogue. On success the fresh one is in use and kept; on a failure the one in use
    // (the kept copy, if any) stays.
    OperationPtr FetchCatalog();
    // Ends the operation: a request still running is cancelled and never answers.
    void Release(const OperationPtr& operation);

private:
    void ReadKept();
    // Puts a catalogue into use and keeps its text for the next run.
    void Use(std::shared_ptr<const Catalog> catalog, std::string_view text);
    void RequestCatalog(const OperationPtr& operation);
    void Advance(const OperationPtr& operation);
    void Finish(const OperationPtr& operation, std::string error);
    void OnCatalog(const OperationPtr& operation, const std::string& body);
    void OnFile(const OperationPtr& operation, const std::string& file, const std::string& path);
    // Whether the file is in the folder with the catalogue's size (remembered once seen).
    bool IsPresent(const std::string& file);

    HttpClient& http_;
    FileSystem& fs_;
    AssetStore& store_;
    Options options_;
    std::vector<Transform> transforms_;
    std::shared_ptr<const Catalog> catalog_;
    bool fresh_ = false;
    Listener listener_;
    std::vector<std::string> present_;  // files seen whole in the folder, sorted
    std::vector<OperationPtr> running_;
    // Answers check it, so that one arriving after the catalogue has gone does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vr
