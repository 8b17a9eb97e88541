// The level editor in the driver: `level-editor on|off` flips the developer switch that sends the level-start
// window's play button to the editor, `editor-tool` chooses a tool as the palette would, and the state line tells
// the edited level (`editor`: level, rows, columns, and each row's main-layer kinds and tile types) so that a
// journey can check what it painted.
#include "board/level/LevelConfig.h"
#include "debug/DebugData.h"
#include "editor/LEMgr.h"
#include "engine/base/DriveRegistry.h"

namespace vr {
namespace {

constexpr const char* kUsage = "level-editor on|off";
constexpr const char* kToolUsage = "editor-tool FAMILY [KIND [OPTION]]";

// The kind and the option of the families a journey uses, written as the palette writes them.
bool ChooseTool(LEMgr& editor, const std::vector<std::string>& args) {
    auto family = EnumParse<EditFirstType>(args[0]);
    if (!family) return false;
    editor.editFirstType = *family;
    if (args.size() < 2) return true;
    switch (*family) {
        case EditFirstType::Terrain: {
            auto kind = EnumParse<EditSecondTerrainType>(args[1]);
            if (!kind) return false;
            editor.editSecondType_terrain = *kind;
            if (args.size() > 2 && *kind == EditSecondTerrainType::MagicBox) {
                auto option = EnumParse<EditThirdMagicBoxType>(args[2]);
                if (!option) return false;
                editor.editThirdType_magicBox = *option;
            }
            return true;
        }
        case EditFirstType::Obstruct: {
            auto kind = EnumParse<EditSecondObstructType>(args[1]);
            if (kind) editor.editSecondType_obstruct = *kind;
            return kind.has_value();
        }
        case EditFirstType::BigChessboard: {
            auto kind = EnumParse<EditSecondBigChessboardType>(args[1]);
            if (kind) editor.editSecondType_bigChessboard = *kind;
            return kind.has_value();
        }
        default:
            return false;
    }
}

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
    DriveRegistry::RegisterStep(
        "editor-tool",
        std::string(kToolUsage) + ": chooses the editor's tool as the palette does (Terrain, Obstruct, BigChessboard)",
        [](const std::vector<std::string>& args, std::string& error) {
            LEMgr* editor = LEMgr::Instance();
            if (!editor || args.empty() || args.size() > 3 || !ChooseTool(*editor, args)) {
                error = editor ? kToolUsage : "the level editor is not open";
                return false;
            }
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
