// The file layer under everything the game keeps on disk, so that tests can make calls fail or lose what was not
// synced. Paths are plain strings; a call on one path is safe from any thread.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

// The outcome of a file call: success, or what went wrong, naming the path.
class FsStatus {
public:
    static FsStatus Ok() { return FsStatus(); }
    static FsStatus Failed(std::string error) { return FsStatus(std::move(error)); }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

private:
    FsStatus() = default;
    explicit FsStatus(std::string error) : failed_(true), error_(std::move(error)) {}
    bool failed_ = false;
    std::string error_;
};

// A whole file read, or why it could not be read.
struct FsRead {
    std::optional<std::string> data;
    std::string error;
    explicit operator bool() const { return data.has_value(); }
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual FsRead ReadFile(const std::string& path) = 0;
    // Creates or replaces the file's contents. Nothing is durable until SyncFile (and, for a new name, SyncFolder).
    virtual FsStatus WriteFile(const std::string& path, std::string_view data) = 0;
    virtual FsStatus SyncFile(const std::string& path) = 0;
    // Replaces `to` if it exists, in one step.
    virtual FsStatus Rename(const std::string& from, const std::string& to) = 0;
    // Makes the folder's entries (new names, renames, removals) durable.
    virtual FsStatus SyncFolder(const std::string& folder) = 0;
    // Removes a file or an empty folder.
    virtual FsStatus Remove(const std::string& path) = 0;
    // The names in a folder, sorted, without "." and "..".
    virtual std::optional<std::vector<std::string>> List(const std::string& folder) = 0;
    virtual bool Exists(const std::string& path) = 0;
    // Creates the folder and any missing parents; succeeds when it already exists.
    virtual FsStatus MakeFolders(const std::string& folder) = 0;
};

// The real disk, through POSIX calls.
class PosixFileSystem final : public FileSystem {
public:
    FsRead ReadFile(const std::string& path) override;
    FsStatus WriteFile(const std::string& path, std::string_view data) override;
    FsStatus SyncFile(const std::string& path) override;
    FsStatus Rename(const std::string& from, const std::string& to) override;
    FsStatus SyncFolder(const std::string& folder) override;
    FsStatus Remove(const std::string& path) override;
    std::optional<std::vector<std::string>> List(const std::string& folder) override;
    bool Exists(const std::string& path) override;
    FsStatus MakeFolders(const std::string& folder) override;
};

// The process's shared real file system.
FileSystem& RealFileSystem();

// The folder part of a path ("a/b/c.txt" gives "a/b", "c.txt" gives ".").
std::string ParentFolder(std::string_view path);

// Writes a new file beside `path`, syncs it, renames it over `path` and syncs the folder, so that after a crash the
// file holds either the old contents or the new, never a mix. The temporary file is removed when a step fails.
FsStatus WriteFileAtomically(FileSystem& fs, const std::string& path, std::string_view data);

}  // namespace vr
