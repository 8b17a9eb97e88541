/*
 * Picks the folder for the game's files, tests whether a folder takes writes, and joins outside
 * names onto a folder. Choosing the path looks only at the option, the environment and the
 * password database; PrepareDataFolder then has the FileSystem create it. CheckFolderWritable
 * bypasses that interface for direct POSIX calls and needs the folder to exist already.
 */
#include "engine/storage/DataFolder.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace vr {
namespace {

// An empty HOME counts as unset. With no password entry either, the data folder ends up relative
// to the working directory.
std::string HomeFolder(const EnvLookup& env) {
    if (const char* home = env("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

std::string Join(std::string_view folder, std::string_view name) {
    std::string joined(folder);
    if (!joined.empty() && joined.back() != '/') joined += '/';
    joined += name;
    return joined;
}

bool SafePart(std::string_view part) { return !part.empty() && part != "." && part != ".."; }

FolderProblem ProblemOf(int error) {
    switch (error) {
        case EROFS:
        case EACCES:
        case EPERM:
            return FolderProblem::ReadOnly;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return FolderProblem::Full;
        default:
            return FolderProblem::Other;
    }
}

}  // namespace

FolderCheck CheckFolderWritable(const std::string& folder) {
    // A page of data, as the store's first write to its log would need.
    constexpr size_t kProbeBytes = 4096;
    std::string path = Join(folder, ".write-check");
    // errno is copied first, since the unlink that clears away the probe may overwrite it.
    auto failed = [&](const char* step) {
        int error = errno;
        ::unlink(path.c_str());
        return FolderCheck{ProblemOf(error), fmt::format("cannot {} {}: {}", step, path, std::strerror(error))};
    };
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return failed("create");
    std::array<char, kProbeBytes> page{};
    ssize_t wrote = ::write(fd, page.data(), page.size());
    if (wrote >= 0 && static_cast<size_t>(wrote) < page.size()) errno = ENOSPC;
    // The sync pushes the page to disk, so an error that write alone may not report, such as space
    // running out on delayed allocation, shows here.
    if (wrote < 0 || static_cast<size_t>(wrote) < page.size() || ::fsync(fd) != 0) {
        ::close(fd);
        return failed("write");
    }
    ::close(fd);
    if (::unlink(path.c_str()) != 0) return failed("remove");
    return {};
}

std::string DataFolderFor(std::string_view appName, std::string_view dataDirOption, const EnvLookup& env) {
    // An explicit option is taken as it is, without appName added.
    if (!dataDirOption.empty()) return std::string(dataDirOption);
    // The XDG rule: a relative XDG_DATA_HOME is ignored.
    if (const char* xdg = env("XDG_DATA_HOME"); xdg && xdg[0] == '/') return Join(xdg, appName);
    return Join(Join(HomeFolder(env), ".local/share"), appName);
}

std::optional<std::string> PrepareDataFolder(FileSystem& fs, std::string_view appName, std::string_view dataDirOption) {
    std::string folder = DataFolderFor(appName, dataDirOption, ProcessEnv);
    if (auto status = fs.MakeFolders(folder); !status) {
        Log::Error("no data folder: {}", status.error());
        return std::nullopt;
    }
    return folder;
}

std::optional<std::string> SafeJoin(std::string_view folder, std::string_view name, SubFolders subFolders) {
    if (name.empty() || name.front() == '/') return std::nullopt;
    if (name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos) return std::nullopt;
    if (subFolders == SubFolders::Refused && name.find('/') != std::string_view::npos) return std::nullopt;
    // Tests each part between slashes, the last included: for "a/" the second round starts at 2,
    // the end of the name, finds an empty part and refuses. With no slash left, substr clamps the
    // huge length to what remains.
    for (size_t start = 0;;) {
        size_t slash = name.find('/', start);
        if (!SafePart(name.substr(start, slash - start))) return std::nullopt;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return Join(folder, name);
}

}  // namespace vr
