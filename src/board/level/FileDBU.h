// Level files: the packaged levels that ship with the game, and the levels the editor saves in the data folder,
// which a developer build prefers. A level path is a name without extension, such as "Configs/Level/12".
#pragma once
#include "engine/base/Json.h"
#include "engine/storage/FileSystem.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vr {

class AssetStore;

// Where FileDBU reads and writes; the app fills it in for its game.
struct LevelFileEnv {
    FileSystem* files = nullptr;  // null uses the real disk
    std::string dataFolder;       // empty: nothing is saved or read from the data folder
    AssetStore* assets = nullptr;
    bool devMode = VELVETROW_DEV;
};

// The outcome of a level file read: the document, or nothing (with the reason when the text was not a JSON object;
// with none when there is no such level).
struct LevelDocumentRead {
    std::optional<Json> document;
    std::string error;
};

struct FileDBU {
    static LevelFileEnv& Env();

    // Writes the document's indented text and a line break to path + ".json" in the data folder, replacing any older
    // file in one step and making the folders it needs.
    static FsStatus SaveJson_To_File(JsonValue document, std::string_view path);
    // Calls back with the parsed document: inside the call for a developer's saved file or a cached asset, in a
    // later frame otherwise.
    static void LoadJson_From_File_Async(std::string_view path, std::function<void(LevelDocumentRead)> callback);
    // The same read, answered now.
    static LevelDocumentRead LoadJson_From_File_Now(std::string_view path);

    // The packaged asset of a level path: "Configs/Level/12" ships as "levels/12", the second group's
    // "Configs/Level_B/12" as "levels/Level_B/12".
    static std::string PackagedAddress(std::string_view path);
    static std::optional<std::string> SavedFile(std::string_view path);
};

}  // namespace vr
