#include "engine/storage/DataFolder.h"

#include "engine/base/Log.h"

#include <pwd.h>
#include <unistd.h>

namespace vr {
namespace {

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

}  // namespace

std::string DataFolderFor(std::string_view appName, std::string_view dataDirOption, const EnvLookup& env) {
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
    for (size_t start = 0;;) {
        size_t slash = name.find('/', start);
        if (!SafePart(name.substr(start, slash - start))) return std::nullopt;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return Join(folder, name);
}

}  // namespace vr
