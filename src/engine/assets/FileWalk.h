// Lists the files of a folder's tree, for the catalogues of assets and pictures that every start-up reads: a system
// call per folder and one string per file. The standard library's walk made and split path objects for every entry,
// which cost a launch twice what reading the folders does.
#pragma once
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

// Calls `each` with every regular file under `root`, by its path relative to `root` with '/' between folders, in the
// order the folders list them. A link is followed to a file but never into a folder, as the standard library's walk
// does by default. False, having called nothing, when `root` is no folder that can be read.
bool ForEachFile(const std::filesystem::path& root, const std::function<void(std::string_view relative)>& each);

// A folder's files as ForEachFile finds them, listed once for every catalogue that a launch builds from the folder.
struct FolderListing {
    std::filesystem::path root;
    bool read = false;  // false when `root` is no folder that can be read: then it lists nothing
    std::vector<std::string> files;
};

// Lists each folder's tree, in order.
std::vector<FolderListing> ListFolders(std::span<const std::filesystem::path> roots);

// Calls `each` with the files of `root` as ForEachFile does, from its listing in `listed` when there is one (no
// system call), else by walking the folder. False when `root` cannot be read.
bool ForEachListedFile(std::span<const FolderListing> listed, const std::filesystem::path& root,
                       const std::function<void(std::string_view relative)>& each);

// The relative path without its extension: the address that the catalogues know a file by ("art/ui/Dim.svg" is
// "art/ui/Dim"). A name that only starts with a dot keeps it.
std::string_view WithoutExtension(std::string_view relative);

}  // namespace vr
