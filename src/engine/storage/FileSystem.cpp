/*
 * Carries out file operations with POSIX and standard library calls, turning failures into
 * messages that name the step, the path and the system's reason. Descriptors are held by a scope
 * guard, so early returns do not leak them. WriteFileAtomically is built on the FileSystem
 * interface alone: it writes a temporary, syncs it, renames it over the target and syncs the
 * folder, and that order is what makes the replacement survive a crash.
 */
#include "engine/storage/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace vr {
namespace {

// Reads errno, so call it straight after the failing call, before another can change it.
FsStatus Errno(std::string_view what, const std::string& path) {
    return FsStatus::Failed(fmt::format("cannot {} {}: {}", what, path, std::strerror(errno)));
}

// Closes a descriptor on scope exit unless it was closed (and checked) already.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // A write's error may only show at close, so its result matters.
    bool Close() {
        // The member is cleared before closing, so the destructor never closes the number again,
        // even after a failed close; by then it may belong to another open file.
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

FsStatus SyncPath(const std::string& path, int flags, std::string_view what) {
    Fd fd(::open(path.c_str(), flags | O_CLOEXEC));
    if (!fd.valid()) return Errno(fmt::format("open {} to sync", what), path);
    if (::fsync(fd.get()) != 0) return Errno(fmt::format("sync {}", what), path);
    return FsStatus::Ok();
}

}  // namespace

FsRead PosixFileSystem::ReadFile(const std::string& path) {
    FsRead result;
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        result.error = Errno("open", path).error();
        return result;
    }
    std::string data;
    struct stat info {};
    // The size is only a hint for reserving memory; the loop reads until read returns 0, so a file
    // that grows or reports size 0 is still read whole.
    if (::fstat(fd.get(), &info) == 0 && info.st_size > 0) data.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    while (true) {
        ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // Bytes read so far are dropped: data is handed over only once the end of the file is
            // reached.
            result.error = Errno("read", path).error();
            return result;
        }
        if (got == 0) break;
        data.append(buffer, static_cast<size_t>(got));
    }
    result.data = std::move(data);
    return result;
}

FsStatus PosixFileSystem::WriteFile(const std::string& path, std::string_view data) {
    // Truncation happens at open, so a later failure leaves the old content gone and the file
    // possibly partial.
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.valid()) return Errno("create", path);
    while (!data.empty()) {
        ssize_t put = ::write(fd.get(), data.data(), data.size());
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return Errno("write", path);
        // write may take less than asked: if it takes 6 of 10 bytes, the next round offers the
        // other 4.
        data.remove_prefix(static_cast<size_t>(put));
    }
    if (!fd.Close()) return Errno("finish writing", path);
    return FsStatus::Ok();
}

FsStatus PosixFileSystem::SyncFile(const std::string& path) { return SyncPath(path, O_RDONLY, "file"); }

FsStatus PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return Errno(fmt::format("rename {} to", from), to);
    return FsStatus::Ok();
}

FsStatus PosixFileSystem::SyncFolder(const std::string& folder) {
    return SyncPath(folder, O_RDONLY | O_DIRECTORY, "folder");
}

FsStatus PosixFileSystem::Remove(const std::string& path) {
    if (std::remove(path.c_str()) != 0) return Errno("remove", path);
    return FsStatus::Ok();
}

std::optional<std::vector<std::string>> PosixFileSystem::List(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return std::nullopt;
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(dir);
    // readdir promises no order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool PosixFileSystem::Exists(const std::string& path) {
    struct stat info {};
    // stat follows links, so a link whose target is gone counts as absent.
    return ::stat(path.c_str(), &info) == 0;
}

FsStatus PosixFileSystem::MakeFolders(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return FsStatus::Failed(fmt::format("cannot create folder {}: {}", folder, error.message()));
    return FsStatus::Ok();
}

FileSystem& RealFileSystem() {
    static PosixFileSystem fs;
    return fs;
}

std::string ParentFolder(std::string_view path) {
    // "a/b" gives "a", "b" gives "." and "/b" gives "/".
    auto slash = path.find_last_of('/');
    if (slash == std::string_view::npos) return ".";
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

FsStatus WriteFileAtomically(FileSystem& fs, const std::string& path, std::string_view data) {
    // A unique temporary name, so that two writers of one file never share a half-written temporary.
    static std::atomic<uint64_t> counter{0};
    // The temporary sits beside the target because rename cannot cross file systems. The process
    // id separates processes, the counter calls within one.
    std::string temporary = fmt::format("{}.{}-{}.tmp", path, ::getpid(), counter.fetch_add(1));
    auto fail = [&](FsStatus status) {
        fs.Remove(temporary);
        return status;
    };
    if (auto s = fs.WriteFile(temporary, data); !s) return fail(s);
    // Synced before the rename, or a crash could leave the final name on content that never
    // reached the disk.
    if (auto s = fs.SyncFile(temporary); !s) return fail(s);
    if (auto s = fs.Rename(temporary, path); !s) return fail(s);
    // Makes the rename itself durable. If this fails, the new content is already in place under
    // the final name.
    return fs.SyncFolder(ParentFolder(path));
}

}  // namespace vr
