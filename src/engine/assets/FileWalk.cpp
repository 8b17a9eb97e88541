/*
 * Walks a folder tree through directory descriptors, building every relative path in one shared
 * string, and hands each file to a callback. The listing functions store such a walk's result, so
 * that later callers replay it instead of reading the folders again.
 */
#include "engine/assets/FileWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace vr {

namespace {

enum class EntryKind { File, Folder, Other };

EntryKind KindOf(int folder, const dirent& entry) {
    if (entry.d_type == DT_REG) return EntryKind::File;
    if (entry.d_type == DT_DIR) return EntryKind::Folder;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return EntryKind::Other;
    // A link counts as a file when it leads to one; the file system may also leave the kind for a stat to tell.
    struct stat info {};
    const int flags = entry.d_type == DT_LNK ? 0 : AT_SYMLINK_NOFOLLOW;
    // A link that leads nowhere fails here and is left out.
    if (fstatat(folder, entry.d_name, &info, flags) != 0) return EntryKind::Other;
    if (S_ISREG(info.st_mode)) return EntryKind::File;
    // A link to a folder ends as Other, which keeps the walk from going round in circles.
    return entry.d_type == DT_UNKNOWN && S_ISDIR(info.st_mode) ? EntryKind::Folder : EntryKind::Other;
}

// Walks the folder open as `folder` (and closes it), `relative` holding its path from the root with a '/' at the end.
void Walk(int folder, std::string& relative, const std::function<void(std::string_view)>& each) {
    // From here the listing owns the descriptor and closedir closes it; only a failed fdopendir
    // leaves it to be closed by hand.
    DIR* listing = fdopendir(folder);
    if (!listing) {
        close(folder);
        return;
    }
    const size_t base = relative.size();
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        const EntryKind kind = KindOf(folder, *entry);
        if (kind == EntryKind::Other) continue;
        // Cuts off what the last entry or the walk inside it appended: after "art/ui/Dim.svg", the
        // folder "art/" goes on from its own 4 characters. The view given to `each` therefore
        // holds only during the call.
        relative.resize(base);
        relative += name;
        if (kind == EntryKind::File) {
            each(relative);
            continue;
        }
        const int inner = openat(folder, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // A folder that cannot be opened is skipped, and the walk goes on with its neighbours.
        if (inner < 0) continue;
        relative += '/';
        Walk(inner, relative, each);
    }
    closedir(listing);
}

}  // namespace

bool ForEachFile(const std::filesystem::path& root, const std::function<void(std::string_view relative)>& each) {
    const int folder = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    std::string relative;
    Walk(folder, relative, each);
    return true;
}

std::vector<FolderListing> ListFolders(std::span<const std::filesystem::path> roots) {
    std::vector<FolderListing> listed;
    listed.reserve(roots.size());
    for (const auto& root : roots) {
        FolderListing& listing = listed.emplace_back();
        listing.root = root;
        // Each path is copied into a string of its own, because the walk reuses its buffer.
        listing.read = ForEachFile(root, [&](std::string_view relative) { listing.files.emplace_back(relative); });
    }
    return listed;
}

bool ForEachListedFile(std::span<const FolderListing> listed, const std::filesystem::path& root,
                       const std::function<void(std::string_view relative)>& each) {
    for (const FolderListing& listing : listed) {
        // Paths are compared as written, so "./assets" does not find the listing of "assets" and
        // is walked instead.
        if (listing.root != root) continue;
        for (const std::string& relative : listing.files) each(relative);
        return listing.read;
    }
    return ForEachFile(root, each);
}

std::string_view WithoutExtension(std::string_view relative) {
    const size_t nameStart = relative.rfind('/') + 1;  // 0 when there is no folder
    const size_t dot = relative.rfind('.');
    // A dot in a folder's name is no extension: in "a.b/c" the dot at 1 lies before the name's
    // start at 4, so the whole path is returned.
    if (dot == std::string_view::npos || dot <= nameStart) return relative;
    return relative.substr(0, dot);
}

}  // namespace vr
