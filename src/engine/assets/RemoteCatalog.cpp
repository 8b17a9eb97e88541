/*
 * Keeps a catalogue of downloadable files with their sizes and fetches those an address needs and
 * the download folder lacks. A kept copy of the catalogue is read at construction, and one from
 * the server replaces it. Each download is an operation that moves by callbacks: Advance sends one
 * request, its answer goes to OnCatalog or OnFile, and that either finishes the operation or calls
 * Advance again. Finished files are handed to the asset store. Operations stay in running_ until
 * they are released.
 */
#include "engine/assets/RemoteCatalog.h"

#include "engine/assets/AssetStore.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace vr {

namespace {

// The address a downloaded file is loaded by: its path without the extension.
std::string AddressOf(const std::string& file) {
    // "pets/cat.png" becomes "pets/cat". The generic form uses forward slashes on every platform,
    // so addresses do not vary with the system.
    std::filesystem::path path(file);
    return (path.parent_path() / path.stem()).generic_string();
}

// A transport error wins over the status, which is given only when no error text was set, as in
// "status 404".
std::string Why(const HttpResponse& response) {
    return response.error.empty() ? "status " + std::to_string(response.status) : response.error;
}

}  // namespace

RemoteCatalog::RemoteCatalog(HttpClient& http, FileSystem& fs, AssetStore& store, Options options)
    : http_(http), fs_(fs), store_(store), options_(std::move(options)) {
    // A failure here is only logged and construction goes on, so a kept catalogue can still be
    // read.
    if (FsStatus made = fs_.MakeFolders(options_.folder); !made)
        Log::Error("the download folder cannot be made: {}", made.error());
    store_.AddFrontRoot(options_.folder);
    ReadKept();
}

RemoteCatalog::~RemoteCatalog() {
    *alive_ = false;
    // Only operations with a request in flight have a non-zero request_; finished ones that were
    // not yet released are passed over.
    for (const auto& operation : running_)
        if (operation->request_) http_.Cancel(operation->request_);
}

void RemoteCatalog::ReadKept() {
    const std::string& path = KeptLocation();
    // An empty location means that no catalogue is kept, and a missing file is normal on a first
    // run, so neither is logged.
    if (path.empty() || !fs_.Exists(path)) return;
    FsRead read = fs_.ReadFile(path);
    std::string error = read ? std::string() : read.error;
    // The kept copy passes the same checks as one from the server. If it is refused, catalog_
    // stays null and the first download begins by requesting a catalogue.
    std::shared_ptr<const Catalog> kept = read ? Parse(*read.data, options_.folder, error) : nullptr;
    if (!kept) {
        Log::Error("the kept catalogue {} is refused, and the server's is needed: {}", path, error);
        return;
    }
    // Unlike Use, this leaves fresh_ alone and does not call the listener, as the copy did not
    // come from the server in this run.
    catalog_ = std::move(kept);
}

void RemoteCatalog::Use(std::shared_ptr<const Catalog> catalog, std::string_view text) {
    catalog_ = std::move(catalog);
    fresh_ = true;
    // Sizes may have changed: a file is whole again only by the new catalogue's measure.
    present_.clear();
    if (!KeptLocation().empty()) {
        // The text is stored as it arrived, so the next run parses the same bytes. A failed write
        // costs only that copy; this run already has the catalogue in memory.
        FsStatus kept = WriteFileAtomically(fs_, KeptLocation(), text);
        if (!kept) Log::Warn("the catalogue could not be kept for the next run: {}", kept.error());
    }
    if (listener_) listener_();
}

std::vector<std::string> RemoteCatalog::Addresses() const {
    std::vector<std::string> addresses;
    if (!catalog_) return addresses;
    addresses.reserve(catalog_->files.size());
    for (const auto& [address, files] : catalog_->files) addresses.push_back(address);
    return addresses;
}

void RemoteCatalog::AddLocationTransform(Transform transform) { transforms_.push_back(std::move(transform)); }

// Transforms run in the order they were added, each on the result of the one before. They affect
// the requested URL only: operations, logs and file names keep the plain form.
std::string RemoteCatalog::TransformLocation(std::string_view location) const {
    std::string id(location);
    for (const auto& transform : transforms_) id = transform(id);
    return id;
}

// Needs a catalogue, which callers make sure of. The file counts as present only if its length
// equals the catalogue's size; the content is not compared.
bool RemoteCatalog::IsPresent(const std::string& file) {
    if (std::binary_search(present_.begin(), present_.end(), file)) return true;
    auto expected = catalog_->sizes.find(file);
    std::optional<std::string> path = SafeJoin(options_.folder, file, SubFolders::Allowed);
    if (expected == catalog_->sizes.end() || !path || !fs_.Exists(*path)) return false;
    FsRead read = fs_.ReadFile(*path);
    // This reads the whole file to learn its length. A success is remembered in present_ so that
    // it is not read again under this catalogue, while a failure is checked afresh each time.
    if (!read || static_cast<int64_t>(read.data->size()) != expected->second) return false;
    // Inserting at the upper bound keeps present_ sorted, which the binary search above depends
    // on.
    present_.insert(std::upper_bound(present_.begin(), present_.end(), file), file);
    return true;
}

std::optional<int64_t> RemoteCatalog::GetDownloadSize(std::string_view address) {
    // No value means the size cannot be known yet, whereas 0 means nothing has to be fetched,
    // which is also the answer for an address the catalogue does not list.
    if (!catalog_) return std::nullopt;
    auto files = catalog_->files.find(address);
    if (files == catalog_->files.end()) return 0;
    int64_t size = 0;
    // The lookup of the size needs no check, because Parse refuses a catalogue in which an address
    // names a file without a size.
    for (const auto& file : files->second)
        if (!IsPresent(file)) size += catalog_->sizes.find(file)->second;
    return size;
}

// The operation may already be done when it is returned: if every file is present, Advance
// finishes it at once without a request.
RemoteCatalog::OperationPtr RemoteCatalog::DownloadDependencies(std::string_view address) {
    auto operation = std::make_shared<Operation>();
    operation->address_ = std::string(address);
    running_.push_back(operation);
    Advance(operation);
    return operation;
}

// Asks the server even when a catalogue is already loaded. The location stands in for the address
// so that a failure logged by Finish names what was fetched.
RemoteCatalog::OperationPtr RemoteCatalog::FetchCatalog() {
    auto operation = std::make_shared<Operation>();
    operation->address_ = CatalogLocation();
    operation->catalogOnly_ = true;
    running_.push_back(operation);
    RequestCatalog(operation);
    return operation;
}

// Callers let go of an operation here whether or not it is done. A request still in flight is
// cancelled, and the operation is not marked as done.
void RemoteCatalog::Release(const OperationPtr& operation) {
    if (!operation) return;
    if (operation->request_) http_.Cancel(operation->request_);
    operation->request_ = 0;
    std::erase(running_, operation);
}

// An empty error means success. The operation stays in running_ afterwards, so its holder can
// still read the outcome until it calls Release.
void RemoteCatalog::Finish(const OperationPtr& operation, std::string error) {
    operation->request_ = 0;
    operation->done_ = true;
    operation->error_ = std::move(error);
    if (!operation->error_.empty()) Log::Warn("download of {} failed: {}", operation->address_, operation->error_);
}

void RemoteCatalog::RequestCatalog(const OperationPtr& operation) {
    // The callback may run after the operation has been dropped, so it holds weak pointers and
    // checks them before it uses `this`. A strong pointer to the operation would keep it alive
    // until the answer came.
    std::weak_ptr<bool> alive = alive_;
    std::weak_ptr<Operation> weak = operation;
    HttpRequest request;
    request.url = TransformLocation(CatalogLocation());
    request.timeoutMs = options_.requestTimeoutMs;
    operation->request_ = http_.Send(std::move(request), [this, alive, weak](const HttpResponse& response) {
        auto op = weak.lock();
        if (alive.expired() || !op) return;
        if (!response.Ok())
            Finish(op, "the catalogue did not arrive: " + Why(response));
        else
            OnCatalog(op, response.body);
    });
}

// One step: the catalogue when it is missing, else the next missing file, else done.
void RemoteCatalog::Advance(const OperationPtr& operation) {
    if (!catalog_) return RequestCatalog(operation);
    // The list of missing files is built once, at the start. On later steps files_ is not empty,
    // so this block is skipped and the next file is requested directly.
    if (operation->files_.empty() && operation->request_ == 0 && !operation->done_) {
        auto files = catalog_->files.find(operation->address_);
        if (files != catalog_->files.end())
            for (const auto& file : files->second)
                if (!IsPresent(file) && std::ranges::find(operation->files_, file) == operation->files_.end())
                    operation->files_.push_back(file);
        // Nothing missing is a success, and so is an address the catalogue does not list.
        if (operation->files_.empty()) return Finish(operation, {});
    }
    std::weak_ptr<bool> alive = alive_;
    std::weak_ptr<Operation> weak = operation;
    // A copy, because the callback needs the name later, when OnFile has erased the front entry.
    // The entry itself stays in the list until its file has arrived whole.
    std::string file = operation->files_.front();
    HttpRequest request;
    request.url = TransformLocation(options_.loadPath + "/" + file);
    request.timeoutMs = options_.requestTimeoutMs;
    operation->request_ = http_.Download(
        std::move(request), fs_, options_.folder, file,
        [this, alive, weak, file](const HttpResponse& response) {
            auto op = weak.lock();
            if (alive.expired() || !op) return;
            if (!response.Ok())
                Finish(op, file + ": " + Why(response));
            else
                OnFile(op, file, response.file);
        },
        SubFolders::Allowed);
}

void RemoteCatalog::OnCatalog(const OperationPtr& operation, const std::string& body) {
    std::string error;
    std::shared_ptr<const Catalog> catalog = Parse(body, options_.folder, error);
    // A refused catalogue changes nothing else: the one in use before, if there was one, stays in
    // use.
    if (!catalog) return Finish(operation, "the catalogue at " + CatalogLocation() + " is unusable: " + error);
    // Must be cleared before Advance, which builds the list of files only when no request is
    // pending.
    operation->request_ = 0;
    // The new catalogue is in place and the listener has been called before the operation is
    // marked as done.
    Use(std::move(catalog), body);
    if (operation->catalogOnly_) return Finish(operation, {});
    Advance(operation);
}

void RemoteCatalog::OnFile(const OperationPtr& operation, const std::string& file, const std::string& path) {
    operation->request_ = 0;
    // Checks the file on disk against the catalogue again, so an answer that succeeded but has the
    // wrong length is removed and fails the operation.
    if (!IsPresent(file)) {
        fs_.Remove(path);
        return Finish(operation, file + ": arrived with another size than the catalogue's");
    }
    // The store learns of each file before the operation moves on, so when it is done without
    // error, all the files it fetched have been added.
    store_.AddFile(AddressOf(file), path);
    operation->files_.erase(operation->files_.begin());
    if (operation->files_.empty()) return Finish(operation, {});
    Advance(operation);
}

// Returns either a catalogue that passed every check or null with `error` set; one bad entry
// refuses the whole. Sizes are read first, because the addresses are checked against them.
std::shared_ptr<const RemoteCatalog::Catalog> RemoteCatalog::Parse(std::string_view text, std::string_view folder,
                                                                   std::string& error) {
    error.clear();
    auto parsed = Json::Parse(text);
    if (!parsed) {
        error = "line " + std::to_string(parsed.line) + ": " + parsed.error;
        return nullptr;
    }
    JsonValue root = *parsed.value;
    if (!root["files"].IsObject() || !root["addresses"].IsObject()) {
        error = "no \"files\" and \"addresses\" objects";
        return nullptr;
    }
    auto out = std::make_shared<Catalog>();
    root["files"].ForEachMember([&](std::string_view file, JsonValue size) {
        // The iteration is not stopped from inside, so after the first fault the remaining members
        // are skipped and the first message is kept.
        if (!error.empty()) return;
        if (!SafeJoin(folder, file, SubFolders::Allowed))
            error = "refused file name \"" + std::string(file) + "\"";
        else if (!size.Int() || *size.Int() < 0)
            error = "\"" + std::string(file) + "\" has no size";
        // No such file could be fetched, and sizes past the bound would overflow the sums of a module's sizes.
        else if (*size.Int() > static_cast<int64_t>(HttpClient::kMaxAnswerBytes))
            error = fmt::format("\"{}\" is larger than any answer the client takes ({} bytes)", file,
                                HttpClient::kMaxAnswerBytes);
        else
            out->sizes.emplace(std::string(file), *size.Int());
    });
    root["addresses"].ForEachMember([&](std::string_view address, JsonValue files) {
        if (!error.empty()) return;
        if (!files.IsArray()) error = "\"" + std::string(address) + "\" lists no files";
        std::vector<std::string> list;
        files.ForEachItem([&](size_t, JsonValue file) {
            auto name = file.String();
            if (!error.empty()) return;
            if (!name || !out->sizes.contains(*name))
                error = "\"" + std::string(address) + "\" names an unknown file";
            else
                list.push_back(*name);
        });
        out->files.emplace(std::string(address), std::move(list));
    });
    // Lists may have been stored even after a fault was found, but they are dropped here together
    // with the unfinished catalogue.
    if (!error.empty()) return nullptr;
    return out;
}

}  // namespace vr
