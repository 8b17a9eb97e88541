/*
 * Keeps a tree of files and folders in memory, in two states: as callers see it now and as a crash
 * would leave it. Folders map names to entries, and a file's entry holds an id into files_, so a
 * rename moves the name while the contents stay put. SyncFile and SyncFolder copy the current
 * state into the lasting one; Crash copies it back. Each file call locks mutex_ and asks
 * ShouldFail before it touches the tree, so an injected fault changes nothing in it.
 */
#include "engine/storage/MemoryFileSystem.h"

#include <fmt/format.h>

#include <filesystem>

namespace vr {
namespace {

// "a//b/./c/" and "a/b/c" name one file; the root is "/" and a bare relative name lives in ".".
std::string Normal(const std::string& path) {
    // Works on the text alone, so "a/../b" becomes "b" whether or not "a" exists. A trailing slash
    // survives this step and is stripped next.
    std::string normal = std::filesystem::path(path).lexically_normal().string();
    while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    return normal.empty() ? "." : normal;
}

std::pair<std::string, std::string> Split(const std::string& path) {
    std::string normal = Normal(path);
    auto slash = normal.find_last_of('/');
    if (slash == std::string::npos) return {".", normal};
    return {slash == 0 ? "/" : normal.substr(0, slash), normal.substr(slash + 1)};
}

FsStatus Missing(std::string_view what, const std::string& path) {
    return FsStatus::Failed(fmt::format("cannot {} {}: No such file or directory", what, path));
}

FsStatus Injected(std::string_view what, const std::string& path) {
    return FsStatus::Failed(fmt::format("cannot {} {}: injected fault", what, path));
}

}  // namespace

// MakeFolders climbs from a path until it meets a folder that exists; these two records are where
// that climb ends at the latest.
MemoryFileSystem::MemoryFileSystem() {
    folders_["/"];
    folders_["."];
}

// Needs mutex_ held. Counts the call even when it then fails. The first matching fault, in the
// order of FailNext, is used: with times 2 it drops to 1, then to 0 and is erased, so a third call
// gets past it. The match is against the path as the caller wrote it, not its normal form.
bool MemoryFileSystem::ShouldFail(FsCall call, std::string_view path) {
    ++calls_[call];
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (it->call != call || path.find(it->pathPart) == std::string_view::npos) continue;
        if (--it->times <= 0) faults_.erase(it);
        return true;
    }
    return false;
}

MemoryFileSystem::Folder* MemoryFileSystem::FindFolder(const std::string& folder) {
    auto it = folders_.find(Normal(folder));
    return it == folders_.end() ? nullptr : &it->second;
}

const MemoryFileSystem::Entry* MemoryFileSystem::FindEntry(const std::string& path) {
    auto [parent, name] = Split(path);
    Folder* folder = FindFolder(parent);
    if (!folder) return nullptr;
    auto it = folder->names.find(name);
    return it == folder->names.end() ? nullptr : &it->second;
}

FsRead MemoryFileSystem::ReadFile(const std::string& path) {
    std::lock_guard lock(mutex_);
    FsRead result;
    if (ShouldFail(FsCall::Read, path)) {
        result.error = Injected("read", path).error();
        return result;
    }
    const Entry* entry = FindEntry(path);
    if (!entry || entry->isFolder) {
        result.error = Missing("open", path).error();
        return result;
    }
    result.data = files_[entry->file].data;
    return result;
}

FsStatus MemoryFileSystem::WriteFile(const std::string& path, std::string_view data) {
    std::lock_guard lock(mutex_);
    if (ShouldFail(FsCall::Write, path)) return Injected("write", path);
    auto [parent, name] = Split(path);
    Folder* folder = FindFolder(parent);
    if (!folder) return Missing("create", path);
    auto it = folder->names.find(name);
    if (it != folder->names.end()) {
        if (it->second.isFolder) return FsStatus::Failed(fmt::format("cannot create {}: Is a directory", path));
        files_[it->second.file].data = std::string(data);
        return FsStatus::Ok();
    }
    uint64_t id = nextFile_++;
    // The synced copy starts empty and the name is not yet in syncedNames. After a crash the new
    // file is gone if its folder was not synced, and present but empty if only the folder was.
    files_[id] = File{std::string(data), {}};
    folder->names[name] = Entry{false, id};
    return FsStatus::Ok();
}

FsStatus MemoryFileSystem::SyncFile(const std::string& path) {
    std::lock_guard lock(mutex_);
    if (ShouldFail(FsCall::SyncFile, path)) return Injected("sync file", path);
    const Entry* entry = FindEntry(path);
    if (!entry || entry->isFolder) return Missing("open file to sync", path);
    File& file = files_[entry->file];
    file.synced = file.data;
    return FsStatus::Ok();
}

FsStatus MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
    std::lock_guard lock(mutex_);
    // Joined so that a fault can match either path; the newline keeps a match from running across
    // both.
    if (ShouldFail(FsCall::Rename, from + "\n" + to)) return Injected(fmt::format("rename {} to", from), to);
    auto [fromParent, fromName] = Split(from);
    auto [toParent, toName] = Split(to);
    Folder* source = FindFolder(fromParent);
    Folder* target = FindFolder(toParent);
    if (!source || !target || !source->names.contains(fromName)) return Missing(fmt::format("rename {} to", from), to);
    // A copy, because the erase below destroys the original. The checks come before that erase, so
    // a refused rename keeps the old name.
    Entry entry = source->names[fromName];
    if (entry.isFolder) return FsStatus::Failed(fmt::format("cannot rename folder {}: not supported here", from));
    if (auto old = target->names.find(toName); old != target->names.end() && old->second.isFolder)
        return FsStatus::Failed(fmt::format("cannot rename {} to {}: Is a directory", from, to));
    source->names.erase(fromName);
    target->names[toName] = entry;
    return FsStatus::Ok();
}

FsStatus MemoryFileSystem::SyncFolder(const std::string& folder) {
    std::lock_guard lock(mutex_);
    if (ShouldFail(FsCall::SyncFolder, folder)) return Injected("sync folder", folder);
    Folder* found = FindFolder(folder);
    if (!found) return Missing("open folder to sync", folder);
    // A rename across folders needs both synced. If the old name was durable, a crash after
    // syncing only the new folder leaves the file under both names; after syncing only the old
    // one, under neither.
    found->syncedNames = found->names;
    return FsStatus::Ok();
}

FsStatus MemoryFileSystem::Remove(const std::string& path) {
    std::lock_guard lock(mutex_);
    if (ShouldFail(FsCall::Remove, path)) return Injected("remove", path);
    auto [parent, name] = Split(path);
    Folder* folder = FindFolder(parent);
    if (!folder || !folder->names.contains(name)) return Missing("remove", path);
    if (folder->names[name].isFolder) {
        std::string normal = Normal(path);
        if (!folders_[normal].names.empty())
            return FsStatus::Failed(fmt::format("cannot remove {}: Directory not empty", path));
        folders_.erase(normal);
        // A folder's removal lasts without SyncFolder: its record is gone, so a restored name
        // would have no folder behind it.
        folder->syncedNames.erase(name);
    }
    // The contents stay in files_, since syncedNames may still hold this id and Crash would bring
    // the file back.
    folder->names.erase(name);
    return FsStatus::Ok();
}

std::optional<std::vector<std::string>> MemoryFileSystem::List(const std::string& folder) {
    std::lock_guard lock(mutex_);
    if (ShouldFail(FsCall::List, folder)) return std::nullopt;
    Folder* found = FindFolder(folder);
    if (!found) return std::nullopt;
    std::vector<std::string> names;
    names.reserve(found->names.size());
    for (const auto& [name, entry] : found->names) names.push_back(name);
    return names;
}

bool MemoryFileSystem::Exists(const std::string& path) {
    std::lock_guard lock(mutex_);
    if (ShouldFail(FsCall::Exists, path)) return false;
    // The constructor gives "/" and "." a record but no entry in a parent, so FindEntry alone
    // would miss them.
    return FindFolder(path) || FindEntry(path);
}

FsStatus MemoryFileSystem::MakeFolders(const std::string& folder) {
    std::lock_guard lock(mutex_);
    if (ShouldFail(FsCall::MakeFolders, folder)) return Injected("create folder", folder);
    std::string normal = Normal(folder);
    std::vector<std::string> chain;
    // With only "." present, "a/b/c" gives "a/b/c", "a/b", "a"; walking that backwards makes each
    // parent before its child.
    for (std::string at = normal; !folders_.contains(at); at = Split(at).first) chain.push_back(at);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        auto [parent, name] = Split(*it);
        Folder& up = folders_[parent];
        // Only the topmost missing folder can clash, as the others go into folders made just now,
        // so a refusal leaves nothing half made.
        if (auto clash = up.names.find(name); clash != up.names.end() && !clash->second.isFolder)
            return FsStatus::Failed(fmt::format("cannot create folder {}: File exists", folder));
        up.names[name] = Entry{true, 0};
        // Makes the new folder outlast a crash without SyncFolder, unlike a new file.
        up.syncedNames[name] = Entry{true, 0};
        folders_[*it];
    }
    return FsStatus::Ok();
}

void MemoryFileSystem::FailNext(FsCall call, int32_t times, std::string pathPart) {
    std::lock_guard lock(mutex_);
    faults_.push_back(Fault{call, times, std::move(pathPart)});
}

// Restores contents by id, even for files no current name refers to, so unsynced renames and file
// removals are undone. Pending faults and call counts stay.
void MemoryFileSystem::Crash() {
    std::lock_guard lock(mutex_);
    for (auto& [path, folder] : folders_) folder.names = folder.syncedNames;
    for (auto& [id, file] : files_) file.data = file.synced;
}

int32_t MemoryFileSystem::Calls(FsCall call) const {
    std::lock_guard lock(mutex_);
    auto it = calls_.find(call);
    return it == calls_.end() ? 0 : it->second;
}

}  // namespace vr
