/*
 * Turns level paths into JSON documents and writes documents back, using the file system, data
 * folder and asset store set in the current CoreState's LevelFileEnv. Both loaders ask ReadSaved
 * first and go to the asset store only when it returns nullopt. Packaged text passes through
 * ReadPackaged, which parses it and then unloads the asset. A failed load comes back as a read
 * without a document, a failed save as an FsStatus.
 */
#include "board/level/FileDBU.h"

#include "core/CoreState.h"
#include "core/JsonU.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace vr {
namespace {

// The closing slash keeps the two prefixes apart, so their order does not matter:
// "Configs/Level_B/7" does not start with "Configs/Level/".
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kPackagedFolders{{
    {"Configs/Level_B/", "levels/Level_B/"},
    {"Configs/Level/", "levels/"},
}};

FileSystem& Files() {
    auto* files = FileDBU::Env().files;
    return files ? *files : RealFileSystem();
}

LevelDocumentRead Parse(std::string_view text) {
    LevelDocumentRead read;
    try {
        read.document = JsonU::ToJson(text);
        if (!read.document) read.error = "the level file is empty";
    } catch (const JsonError& error) {
        read.error = error.what();
    }
    return read;
}

}  // namespace

LevelFileEnv& FileDBU::Env() { return CoreState::Current().Store<LevelFileEnv>(); }

std::string FileDBU::PackagedAddress(std::string_view path) {
    for (auto [folder, address] : kPackagedFolders)
        if (path.starts_with(folder)) return std::string(address) + std::string(path.substr(folder.size()));
    return std::string(path);
}

std::optional<std::string> FileDBU::SavedFile(std::string_view path) {
    if (Env().dataFolder.empty()) return std::nullopt;
    std::string name = std::string(path) + ".json";
    // Backslashes become slashes before the join, so "Configs\Level\12" and "Configs/Level/12"
    // both name Configs/Level/12.json.
    std::replace(name.begin(), name.end(), '\\', '/');
    return SafeJoin(Env().dataFolder, name, SubFolders::Allowed);
}

FsStatus FileDBU::SaveJson_To_File(JsonValue document, std::string_view path) {
    auto file = SavedFile(path);
    if (!file) return FsStatus::Failed(fmt::format("no place in the data folder for the level '{}'", path));
    FileSystem& files = Files();
    // The folders have to exist before the file is written; if they cannot be made, that status is
    // returned and no write is tried.
    if (auto made = files.MakeFolders(ParentFolder(*file)); !made) return made;
    return WriteFileAtomically(files, *file, document.Dump(4) + "\n");
}

namespace {

// A developer's saved level, which a developer build reads before the packaged one.
std::optional<LevelDocumentRead> ReadSaved(std::string_view path) {
    if (!FileDBU::Env().devMode) return std::nullopt;
    auto file = FileDBU::SavedFile(path);
    if (!file || !Files().Exists(*file)) return std::nullopt;
    FsRead read = Files().ReadFile(*file);
    // A saved file that exists but cannot be read or parsed still gives a result, with the error
    // inside, so the loaders report it instead of falling back to the packaged level.
    return read ? Parse(*read.data) : LevelDocumentRead{std::nullopt, read.error};
}

LevelDocumentRead ReadPackaged(AssetStore& assets, const AssetPtr& asset) {
    auto text = std::dynamic_pointer_cast<const TextAsset>(asset);
    // A null asset, or one that is not text, gives an empty read without an error.
    LevelDocumentRead read = text ? Parse(text->text) : LevelDocumentRead{};
    // Released on every path: the parsed document no longer needs the text.
    if (asset) assets.Unload(asset->Address());
    return read;
}

}  // namespace

void FileDBU::LoadJson_From_File_Async(std::string_view path, std::function<void(LevelDocumentRead)> callback) {
    if (auto saved = ReadSaved(path)) {
        callback(std::move(*saved));
        return;
    }
    AssetStore* assets = Env().assets;
    if (!assets) {
        Log::Error("no asset store to load the level '{}' from", path);
        callback({});
        return;
    }
    // The lambda holds the store as a raw pointer, so the store must still exist when the callback
    // runs.
    assets->Load(PackagedAddress(path),
                 OwnedCallback<AssetPtr>([assets, callback = std::move(callback)](const AssetPtr& asset) {
                     callback(ReadPackaged(*assets, asset));
                 }));
}

LevelDocumentRead FileDBU::LoadJson_From_File_Now(std::string_view path) {
    if (auto saved = ReadSaved(path)) return std::move(*saved);
    AssetStore* assets = Env().assets;
    if (!assets) {
        Log::Error("no asset store to load the level '{}' from", path);
        return {};
    }
    return ReadPackaged(*assets, assets->LoadNow(PackagedAddress(path)));
}

}  // namespace vr
