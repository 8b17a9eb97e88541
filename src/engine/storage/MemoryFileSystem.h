// A file system in memory for tests: it can be told to fail chosen calls, and to "crash", forgetting whatever was
// written but not synced, as a power cut would.
#pragma once
#include "engine/storage/FileSystem.h"

#include <cstdint>
#include <map>
#include <mutex>

namespace vr {

enum class FsCall : int32_t { Read, Write, SyncFile, Rename, SyncFolder, Remove, List, Exists, MakeFolders };

class MemoryFileSystem final : public FileSystem {
public:
    MemoryFileSystem();

    FsRead ReadFile(const std::string& path) override;
    FsStatus WriteFile(const std::string& path, std::string_view data) override;
    FsStatus SyncFile(const std::string& path) override;
    FsStatus Rename(const std::string& from, const std::string& to) override;
    FsStatus SyncFolder(const std::string& folder) override;
    FsStatus Remove(const std::string& path) override;
    std::optional<std::vector<std::string>> List(const std::string& folder) override;
    bool Exists(const std::string& path) override;
    FsStatus MakeFolders(const std::string& folder) override;

    // The next `times` calls of this kind whose path contains `pathPart` fail (Exists answers false).
    void FailNext(FsCall call, int32_t times = 1, std::string pathPart = {});
    // Each file's contents go back to their last sync, and each folder's names to its last sync. A file whose name
    // was made durable before its data is left empty, as on a real disk. Folders, once made, survive.
    void Crash();
    // How many calls of this kind were made, failed ones included.
    int32_t Calls(FsCall call) const;

private:
    struct File {
        std::string data;
        std::string synced;
    };
    struct Entry {
        bool isFolder = false;
        uint64_t file = 0;
    };
    struct Folder {
        std::map<std::string, Entry> names;
        std::map<std::string, Entry> syncedNames;
    };
    struct Fault {
        FsCall call;
        int32_t times;
        std::string pathPart;
    };

    bool ShouldFail(FsCall call, std::string_view path);
    Folder* FindFolder(const std::string& folder);
    const Entry* FindEntry(const std::string& path);

    mutable std::mutex mutex_;
    std::map<std::string, Folder> folders_;
    std::map<uint64_t, File> files_;
    uint64_t nextFile_ = 1;
    std::vector<Fault> faults_;
    std::map<FsCall, int32_t> calls_;
};

}  // namespace vr
