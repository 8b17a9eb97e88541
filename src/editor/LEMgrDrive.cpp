// The level editor in the driver: `level-editor on|off` flips the developer switch that sends the level-start
// window's play button to the editor, and the state line tells the edited level (`editor`: level, rows, columns,
// and each row's main-layer kinds and tile types) so that a journey can check what it painted.
#include "board/level/LevelConfig.h"
#include "debug/DebugData.h"
#include "editor/LEMgr.h"
#include "engine/base/DriveRegistry.h"

namespace vr {
namespace {

constexpr const char* kUsage = "level-editor on|off";

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep("level-editor",
                                std::string(kUsage) + ": whether a level's start window opens the level editor",
                                [](const std::vector<std::string>& args, std::string& error) {
                                    if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) {
                                        error = kUsage;
                                        return false;
                                    }
                                    DebugData& debug = DebugData::Instance();
                                    debug.LevelEditorOpen = args[0] == "on";
                                    debug.SaveData();
                                    return true;
                                });
    DriveRegistry::RegisterState("editor", [](JsonValue state) {
        LEMgr* editor = LEMgr::Instance();
        if (!editor || !editor->levelConfig) return;
        const LevelConfig& level = *editor->levelConfig;
        Json out = Json::Object();
        out.Set("level", Json(level.levelId));
        out.Set("rows", Json(editor->editMapRow));
        out.Set("cols", Json(editor->editMapCol));
        Json rows = Json::Array();
        for (int row = 0; row < editor->editMapRow; ++row) {
            std::string kinds, tiles;
            for (int col = 0; col < editor->editMapCol; ++col) {
                auto cell = level.GetElementConfig(row, col);
                auto tile = level.GetTileConfig(row, col);
                kinds += (col ? " " : "") + (cell ? EnumName(cell->flexType) : std::string("-"));
                tiles += tile ? std::to_string(static_cast<int>(tile->tileType)) : std::string("-");
            }
            Json line = Json::Object();
            line.Set("kinds", Json(kinds));
            line.Set("tiles", Json(tiles));
            rows.Append(line);
        }
        out.Set("board", rows);
        state.Set("editor", out);
    });
    return true;
}();

}  // namespace
}  // namespace vr
