// Lists the files of a folder's tree, for the catalogues of assets and pictures that every start-up reads: a system
// call per folder and one string per file. The standard library's walk made and split path objects for every entry,
// which cost a launch twice what reading the folders does.
#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

namespace vr {

// Calls `each` with every regular file under `root`, by its path relative to `root` with '/' between folders, in the
// order the folders list them. A link is followed to a file but never into a folder, as the standard library's walk
// does by default. False, having called nothing, when `root` is no folder that can be read.
bool ForEachFile(const std::filesystem::path& root, const std::function<void(std::string_view relative)>& each);

// The relative path without its extension: the address that the catalogues know a file by ("art/ui/Dim.svg" is
// "art/ui/Dim"). A name that only starts with a dot keeps it.
std::string_view WithoutExtension(std::string_view relative);

}  // namespace vr
