// Where the game keeps its files, and joining untrusted names (downloads, saved files) onto a folder safely.
#pragma once
#include "engine/base/Device.h"
#include "engine/storage/FileSystem.h"

#include <optional>
#include <string>
#include <string_view>

namespace vr {

// The folder for `appName`: `dataDirOption` when not empty, else $XDG_DATA_HOME/appName when that is an absolute
// path, else $HOME/.local/share/appName (HOME from the password database when unset). Does not touch the disk.
std::string DataFolderFor(std::string_view appName, std::string_view dataDirOption, const EnvLookup& env);

// DataFolderFor with the process's environment, created when missing. Logs an error and gives nothing when the
// folder cannot be made.
std::optional<std::string> PrepareDataFolder(FileSystem& fs, std::string_view appName, std::string_view dataDirOption);

// Why files cannot be written into a folder, found by writing, syncing and removing a small file there.
enum class FolderProblem : int32_t { None, ReadOnly, Full, Other };
struct FolderCheck {
    FolderProblem problem = FolderProblem::None;
    std::string cause;  // the system's words, for the log
};
FolderCheck CheckFolderWritable(const std::string& folder);

enum class SubFolders : int32_t { Refused, Allowed };

// `folder/name`, or nothing when `name` could reach outside `folder`: empty, absolute, a "." or ".." part, an empty
// part ("a//b", a trailing "/"), a NUL or a backslash, or any "/" at all when sub-folders are refused.
std::optional<std::string> SafeJoin(std::string_view folder, std::string_view name,
                                    SubFolders subFolders = SubFolders::Refused);

}  // namespace vr
