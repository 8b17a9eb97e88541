// The level editor in the driver: `level-editor on|off` flips the developer switch that sends the level-start
// window's play button to the editor, `editor-tool` chooses a tool and `editor-size` a board size as the palette
// would, and the state line tells the edited level (`editor`: level, rows, columns, each row's main-layer kinds,
// tile types, falls, barriers, layers and marks of the obstacles on several cells, the counts of the areas, gravity
// paths, conveyors and portals, the screens of a big board, the entrance groups, the bow-tie, key-cabinet and
// puzzle-map groups, and the palette's choice in `tool`) so that a journey can check what it chose and painted.
#include "board/level/LevelConfig.h"
#include "debug/DebugData.h"
#include "editor/LEMgr.h"
#include "elements/AreaConfigs.h"
#include "elements/obstacles/UndirectedGraph.h"
#include "engine/base/DriveRegistry.h"

#include <cstdlib>

namespace vr {
namespace {

// Lets a scripted run work the level editor without its palette. Three steps, registered while the
// program's statics initialise, check their words and then write straight into the fields of LEMgr
// or DebugData. A tool choice goes from its step to ChooseTool, which stores the family and the
// kind and, for several families, passes the option to a helper that picks the field to set. The
// state callback runs the other way: it reads the same LEMgr and its levelConfig into one JSON
// object. The steps `editor-tool` and `editor-size` need LEMgr::Instance() to be non-null, while
// `level-editor` works without an editor.
constexpr const char* kUsage = "level-editor on|off";

// A cell's fall as the letters of the way pieces come in and go out ("DD" falls straight down).
std::string FallLetters(DirectionType from, DirectionType to) {
    const auto letter = [](DirectionType d) {
        // The first letter comes from the side a piece moves in by and the second from the side it
        // leaves by, so Down then Right reads "DR".
        switch (d) {
            case DirectionType::Up:
                return 'U';
            case DirectionType::Down:
                return 'D';
            case DirectionType::Left:
                return 'L';
            case DirectionType::Right:
                return 'R';
            default:
                // Any value other than the four directions becomes a dash, so the result keeps its
                // two characters; a tile with neither direction set reads "--".
                return '-';
        }
    };
    // The braces build the string from a list of two characters, so the order here is the order in
    // the text.
    return {letter(from), letter(to)};
}
// Serves both as the start of the step's help text and as the error for every choice that
// ChooseTool turns down, whichever word was at fault.
constexpr const char* kToolUsage = "editor-tool FAMILY [KIND [OPTION]]";

// Turns a name into a value of the field's own enum and stores it. E is deduced from the field, so
// the field passed in decides which names are accepted. An unknown name returns false and leaves
// the earlier choice in place.
template <typename E>
bool SetOption(E& field, const std::string& name) {
    auto option = EnumParse<E>(name);
    if (option) field = *option;
    return option.has_value();
}

// The third-area option of a large kind, by its name.
bool ChooseLargeOption(LEMgr& editor, EditSecondLargeType kind, const std::string& name) {
    using Kind = EditSecondLargeType;
    // Each kind keeps its option in a field of its own, so choosing an option for one kind leaves
    // the options of the others as they were. A new kind with options needs a case here, or its
    // option word is refused by the default.
    switch (kind) {
        case Kind::MilkBasket:
            return SetOption(editor.editThirdType_milkBasket, name);
        case Kind::ExplodeUmbrella:
            return SetOption(editor.editThirdType_explodeUmbrella, name);
        case Kind::TapeMeasure:
            return SetOption(editor.editThirdType_tapeMeasure, name);
        case Kind::IceCrusher:
            return SetOption(editor.editThirdType_IceCrusher, name);
        // Only the box's type is set here. Its colours are in a separate field,
        // editThirdType_ballonBoxColorType, which ChooseTool fills before calling this.
        case Kind::BalloonBox:
            return SetOption(editor.editThirdType_BalloonBoxType, name);
        case Kind::SafeBox:
            return SetOption(editor.editThirdType_SafeBox, name);
        // The field for SnowMan is the one named CatBox; the two names belong together here.
        case Kind::SnowMan:
            return SetOption(editor.editThirdType_CatBox, name);
        case Kind::TNT:
            return SetOption(editor.editThirdType_TNT, name);
        case Kind::BigGummy:
            return SetOption(editor.editThirdType_BigGummy, name);
        case Kind::MidCandy:
            return SetOption(editor.editThirdType_MidCandy, name);
        case Kind::Incubator:
            return SetOption(editor.editThirdType_Incubator, name);
        case Kind::NeonLight:
            return SetOption(editor.editThirdType_NeonLight, name);
        case Kind::StoneColumn:
            return SetOption(editor.editThirdType_StoneColumn, name);
        case Kind::TapeMeasure2:
            return SetOption(editor.editThirdType_TapeMeasure2, name);
        case Kind::GopherBox:
            return SetOption(editor.editThirdType_GopherBoxType, name);
        case Kind::Train:
            return SetOption(editor.editThirdType_Train, name);
        case Kind::ShootingTargetBox:
            return SetOption(editor.editThirdType_ShootingTargetBox, name);
        case Kind::PunchBox:
            return SetOption(editor.editThirdType_PunchBox, name);
        default:
            return false;
    }
}

// The third-area option of a main-element kind, by its name; the kinds without options take none.
bool ChooseElementOption(LEMgr& editor, EditSecondElementType kind, const std::string& name) {
    using Kind = EditSecondElementType;
    // Callers come here only when an option word was given. A kind without a case therefore fails
    // the step when it gets an extra word, rather than dropping the word silently.
    switch (kind) {
        case Kind::Jewel:
            return SetOption(editor.editThirdType_jewel, name);
        case Kind::Special:
            return SetOption(editor.editThirdType_special, name);
        case Kind::Rozuz:
            return SetOption(editor.editThirdTypeRozuz, name);
        case Kind::BubbleMachine:
            return SetOption(editor.editThirdType_bubbleMachine, name);
        case Kind::Snow:
            return SetOption(editor.editThirdType_snow, name);
        case Kind::Biscuit:
            return SetOption(editor.editThirdType_biscuit, name);
        case Kind::CrossCarpet:
            return SetOption(editor.editThirdType_CrossCarpet, name);
        case Kind::Lamp:
            return SetOption(editor.editThirdTypeLamp, name);
        case Kind::LeafSpawn:
            return SetOption(editor.editThirdType_LeafSpawn, name);
        case Kind::Diamand1:
            return SetOption(editor.editThirdType_Diamand, name);
        // Both NutFruit kinds share one field, so an option chosen for the first is also the one
        // in force for the second.
        case Kind::NutFruit1:
        case Kind::NutFruit2:
            return SetOption(editor.editThirdType_NutFruit, name);
        case Kind::PhoneCall:
            return SetOption(editor.editThirdTypePhoneCall, name);
        case Kind::RingBox:
            return SetOption(editor.editThirdType_RingBox, name);
        case Kind::ClockworkBox:
            return SetOption(editor.editThirdType_ClockworkBox, name);
        default:
            return false;
    }
}

// The third-area option of a barrier kind, by its name.
bool ChooseBarrierOption(LEMgr& editor, EditSecondBarrierType kind, const std::string& name) {
    using Kind = EditSecondBarrierType;
    // SmallFishTank never gets this far, because ChooseTool refuses it before any option is looked
    // at.
    switch (kind) {
        case Kind::ShoeBox:
            return SetOption(editor.editThirdTypeShoeBox, name);
        case Kind::StoneCat:
            return SetOption(editor.editThirdTypeStoneCat, name);
        case Kind::ColorBox:
            return SetOption(editor.editThirdType_ColorBox, name);
        case Kind::BedsideTable:
            return SetOption(editor.editThirdType_bedsideTable, name);
        case Kind::MovingHamster:
            return SetOption(editor.editThirdType_movingHamster, name);
        case Kind::BowTie:
            return SetOption(editor.editThirdType_bowTie, name);
        case Kind::WoodBox:
            return SetOption(editor.editThirdType_woodBox, name);
        case Kind::DiskRack:
            return SetOption(editor.editThirdType_DiskRack, name);
        case Kind::TopHat:
            return SetOption(editor.editThirdType_TopHat, name);
        case Kind::PizzaSpawn:
            return SetOption(editor.editThirdType_PizzaSpawn, name);
        default:
            return false;
    }
}

// The kind and option of a tile layer's family, by their names; a kind without options takes none.
bool ChooseLayerTool(LEMgr& editor, EditFirstType family, const std::string& kindName, const std::string& option) {
    // An empty string means that no option word was given; ChooseTool passes one when the step had
    // only a family and a kind.
    const bool noOption = option.empty();
    switch (family) {
        case EditFirstType::Ground: {
            auto kind = EnumParse<EditSecondGroundType>(kindName);
            if (!kind) return false;
            // The kind is stored before the option is looked at, as in the other families below. A
            // false return because of the option therefore still leaves the new kind chosen.
            editor.editSecondType_ground = *kind;
            if (noOption) return true;
            // The kind just parsed selects the field, so an option name is only ever tried against
            // the enum of its own kind. A kind outside these three refuses any option.
            if (*kind == EditSecondGroundType::Glass) return SetOption(editor.editThirdType_glass, option);
            if (*kind == EditSecondGroundType::ZhaoPian) return SetOption(editor.editThirdType_slate, option);
            if (*kind == EditSecondGroundType::Origami) return SetOption(editor.editThirdType_origami, option);
            return false;
        }
        case EditFirstType::Surround: {
            auto kind = EnumParse<EditSecondSurroundType>(kindName);
            if (!kind) return false;
            editor.editSecondType_surround = *kind;
            // Short-circuiting does the work: without an option the kind alone is enough, and with
            // one only IceCube goes on to SetOption. Any other surround kind gives false.
            return noOption ||
                   (*kind == EditSecondSurroundType::IceCube && SetOption(editor.editThirdType_iceCube, option));
        }
        case EditFirstType::Cover: {
            auto kind = EnumParse<EditSecondCoverType>(kindName);
            if (!kind) return false;
            editor.editSecondType_cover = *kind;
            if (noOption) return true;
            if (*kind == EditSecondCoverType::ChainLock) return SetOption(editor.editThirdType_chainLock, option);
            if (*kind == EditSecondCoverType::TinCan) return SetOption(editor.editThirdType_tinCan, option);
            return false;
        }
        case EditFirstType::Sky: {
            auto kind = EnumParse<EditSecondSkyType>(kindName);
            if (!kind) return false;
            editor.editSecondType_sky = *kind;
            if (noOption) return true;
            switch (*kind) {
                case EditSecondSkyType::Blinds:
                    return SetOption(editor.editThirdType_blinds, option);
                case EditSecondSkyType::PicnicCloth:
                    return SetOption(editor.editThirdType_picnicCloth, option);
                case EditSecondSkyType::CottonCandy:
                    return SetOption(editor.editThirdType_CottonCandy, option);
                case EditSecondSkyType::PuzzleMap:
                    return SetOption(editor.editThirdType_puzzleMap, option);
                default:
                    return false;
            }
        }
        // ChooseTool sends only Ground, Surround, Cover and Sky here, so this branch answers for
        // any other family a new caller might pass.
        default:
            return false;
    }
}

// A cell's ground, surround, cover and sky kinds that are set, joined by "+"; "-" for none.
std::string LayerNames(const ElementConfig& cell) {
    std::string names;
    // Puts the "+" in front of a name only when something is already there, so there is no leading
    // or trailing sign. With only the ground and sky kinds set, as A and B, the result is "A+B".
    const auto add = [&names](bool set, const std::string& name) {
        if (set) names += (names.empty() ? "" : "+") + name;
    };
    // The order of these four calls is the order in the text: ground, surround, cover, sky. A
    // check that compares the whole string depends on it.
    add(cell.groundType != GroundType::None, EnumName(cell.groundType));
    add(cell.surroundType != SurroundType::None, EnumName(cell.surroundType));
    add(cell.coverType != CoverType::None, EnumName(cell.coverType));
    add(cell.skyType != SkyType::None, EnumName(cell.skyType));
    return names.empty() ? "-" : names;
}

// The tiles of a list as one line of text.
std::string TileLine(const std::vector<int>& tiles) {
    std::string line;
    // The space goes before each tile but the first, so 3, 4 and 12 give "3 4 12" and an empty
    // list gives an empty string.
    for (int tile : tiles) line += (line.empty() ? "" : " ") + std::to_string(tile);
    return line;
}

// The kind and the option of the families a journey uses, written as the palette writes them.
bool ChooseTool(LEMgr& editor, const std::vector<std::string>& args) {
    // Reads args[0] without a check, so the caller must pass at least one word; the `editor-tool`
    // step makes sure of that.
    auto family = EnumParse<EditFirstType>(args[0]);
    if (!family) return false;
    // Stored before the other words are read, so a step that then fails on its kind or option has
    // already switched the family.
    editor.editFirstType = *family;
    // A family alone is a full choice and keeps the kind chosen earlier. Append and Delete work
    // only this way: they have no case below, so a second word makes them fail.
    if (args.size() < 2) return true;
    switch (*family) {
        case EditFirstType::Terrain: {
            auto kind = EnumParse<EditSecondTerrainType>(args[1]);
            if (!kind) return false;
            editor.editSecondType_terrain = *kind;
            if (args.size() < 3) return true;
            switch (*kind) {
                case EditSecondTerrainType::MagicBox: {
                    // The option is parsed first and stored only if it is known, so a wrong name
                    // keeps the previous one.
                    auto option = EnumParse<EditThirdMagicBoxType>(args[2]);
                    if (option) editor.editThirdType_magicBox = *option;
                    return option.has_value();
                }
                case EditSecondTerrainType::Direction: {
                    auto option = EnumParse<EditThirdTerrainDirectionType>(args[2]);
                    if (option) editor.editThirdType_terrainDirection = *option;
                    return option.has_value();
                }
                case EditSecondTerrainType::AddGroup: {
                    // The group chosen in the palette's drop-down.
                    const int group = std::atoi(args[2].c_str());
                    editor.entranceShowGroupId = group;
                    return group > 0;
                }
                default:
                    return false;
            }
        }
        case EditFirstType::Portal: {
            // Portal, Conveyor, Obstruct and BigChessboard take a kind only. A third word is not
            // read for them, and an unknown kind leaves the earlier one chosen.
            auto kind = EnumParse<EditSecondPortalType>(args[1]);
            if (kind) editor.editSecondType_portal = *kind;
            return kind.has_value();
        }
        case EditFirstType::Conveyor: {
            auto kind = EnumParse<EditSecondConveyorType>(args[1]);
            if (kind) editor.editSecondType_conveyor = *kind;
            return kind.has_value();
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
        case EditFirstType::Large: {
            auto kind = EnumParse<EditSecondLargeType>(args[1]);
            if (!kind) return false;
            editor.editSecondType_large = *kind;
            // The balloon box's option panel starts its colours on all four when it first shows; the driver shows
            // no panel, so a box it places before the panel ever showed starts there too rather than on none.
            if (*kind == EditSecondLargeType::BalloonBox &&
                editor.editThirdType_ballonBoxColorType == BallonBoxColorType::None)
                editor.editThirdType_ballonBoxColorType = BallonBoxColorType::FixedFourColor;
            // The size test comes first so that args[2] is read only when it exists. Without a
            // third word the kind keeps the option it last had.
            return args.size() < 3 || ChooseLargeOption(editor, *kind, args[2]);
        }
        case EditFirstType::Element: {
            auto kind = EnumParse<EditSecondElementType>(args[1]);
            if (!kind) return false;
            editor.editSecondType_element = *kind;
            // As for Large, two words are enough, and the third is looked up only in the enum that
            // belongs to this kind.
            return args.size() < 3 || ChooseElementOption(editor, *kind, args[2]);
        }
        case EditFirstType::Barrier: {
            auto kind = EnumParse<EditSecondBarrierType>(args[1]);
            // No entry of the palette chooses the small fish tank, a kind that play has no piece for.
            if (!kind || *kind == EditSecondBarrierType::SmallFishTank) return false;
            editor.editSecondType_barrier = *kind;
            return args.size() < 3 || ChooseBarrierOption(editor, *kind, args[2]);
        }
        case EditFirstType::Ground:
        case EditFirstType::Surround:
        case EditFirstType::Cover:
        case EditFirstType::Sky:
            // Fills in an empty option when there is none, which ChooseLayerTool takes as "kind
            // only".
            return ChooseLayerTool(editor, *family, args[1], args.size() < 3 ? std::string() : args[2]);
        default:
            return false;
    }
}

// Initialising this constant runs the lambda once, and that is what registers the steps and the
// state. Everything here has internal linkage, so other sources reach it only through
// DriveRegistry. Nothing reads the constant, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep("level-editor",
                                std::string(kUsage) + ": whether a level's start window opens the level editor",
                                [](const std::vector<std::string>& args, std::string& error) {
                                    // Exactly one word, in lower case. Anything else leaves the
                                    // switch untouched.
                                    if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) {
                                        error = kUsage;
                                        return false;
                                    }
                                    DebugData& debug = DebugData::Instance();
                                    // The switch must change before SaveData, so that the new
                                    // value is the one saved.
                                    debug.LevelEditorOpen = args[0] == "on";
                                    debug.SaveData();
                                    return true;
                                });
    DriveRegistry::RegisterStep(
        "editor-tool",
        std::string(kToolUsage) +
            ": chooses the editor's tool as the palette does (Terrain, Obstruct, Portal, Conveyor, BigChessboard, "
            "Element, Barrier, Large, Ground, Surround, Cover, Sky, Append, Delete); Terrain AddGroup N picks entrance "
            "group N",
        [](const std::vector<std::string>& args, std::string& error) {
            LEMgr* editor = LEMgr::Instance();
            // The order of the tests matters: the editor pointer is checked before it is
            // dereferenced, and an empty list is refused before ChooseTool reads its first word.
            if (!editor || args.empty() || args.size() > 3 || !ChooseTool(*editor, args)) {
                error = editor ? kToolUsage : "the level editor is not open";
                return false;
            }
            return true;
        });
    DriveRegistry::RegisterStep(
        "editor-size",
        "editor-size ROWS COLS: starts the edited level afresh at that size, as the big-board size tool does",
        [](const std::vector<std::string>& args, std::string& error) {
            LEMgr* editor = LEMgr::Instance();
            // A wrong number of words turns both sizes into 0, and so does text that is not a
            // number, so one test below covers them all. "9 x" gives 9 and 0 and is refused.
            const int rows = args.size() == 2 ? std::atoi(args[0].c_str()) : 0;
            const int cols = args.size() == 2 ? std::atoi(args[1].c_str()) : 0;
            if (!editor || rows < 1 || cols < 1) {
                error = editor ? "editor-size ROWS COLS" : "the level editor is not open";
                return false;
            }
            // Both sizes go in before resetLevelConfig, which takes no arguments and so can learn
            // the new size only from the editor's fields.
            editor->editMapRow = rows;
            editor->editMapCol = cols;
            editor->resetLevelConfig();
            return true;
        });
    DriveRegistry::RegisterState("editor", [](JsonValue state) {
        LEMgr* editor = LEMgr::Instance();
        // With no editor or no level the callback adds nothing, so a missing `editor` entry means
        // that no level is being edited.
        if (!editor || !editor->levelConfig) return;
        const LevelConfig& level = *editor->levelConfig;
        Json out = Json::Object();
        out.Set("level", Json(level.levelId));
        out.Set("rows", Json(editor->editMapRow));
        out.Set("cols", Json(editor->editMapCol));
        Json rows = Json::Array();
        // The bounds come from the editor's size fields, not from the level. Cells and tiles are
        // looked up one by one and may be null, which shows as "-".
        for (int row = 0; row < editor->editMapRow; ++row) {
            std::string kinds, tiles, falls, large, barriers, layers;
            for (int col = 0; col < editor->editMapCol; ++col) {
                auto cell = level.GetElementConfig(row, col);
                auto tile = level.GetTileConfig(row, col);
                kinds += (col ? " " : "") + (cell ? EnumName(cell->flexType) : std::string("-"));
                // The tile types are written as numbers with nothing between them, unlike the
                // other texts: types 0, 1 and 1 read "011".
                tiles += tile ? std::to_string(static_cast<int>(tile->tileType)) : std::string("-");
                // A single "-" means that there is no tile, while "--" is a tile whose two
                // directions are both unset.
                falls += tile ? FallLetters(tile->moveFromDirection, tile->moveToDirection) : std::string("-");
                // Here the space follows the entry, and the last column gets none, so the text
                // splits on spaces just as the other rows do.
                falls += col + 1 < editor->editMapCol ? " " : "";
                // "-" stands both for a missing cell and for a cell without such an obstacle; the
                // barriers below are written the same way.
                const bool marked = cell && cell->largeType != LargeElementType::None;
                large += (col ? " " : "") + (marked ? EnumName(cell->largeType) : std::string("-"));
                const bool walled = cell && cell->barrierType != BarrierElementType::None;
                barriers += (col ? " " : "") + (walled ? EnumName(cell->barrierType) : std::string("-"));
                layers += (col ? " " : "") + (cell ? LayerNames(*cell) : std::string("-"));
            }
            Json line = Json::Object();
            line.Set("kinds", Json(kinds));
            line.Set("tiles", Json(tiles));
            line.Set("falls", Json(falls));
            line.Set("large", Json(large));
            line.Set("barriers", Json(barriers));
            line.Set("layers", Json(layers));
            rows.Append(line);
        }
        out.Set("board", rows);
        Json areas = Json::Object();
        // Only the number of entries is given for each kind of area, not the cells they cover.
        areas.Set("blinds", Json(static_cast<int>(level.blindsDic.Size())));
        areas.Set("cloths", Json(static_cast<int>(level.picnicClothDic.Size())));
        areas.Set("photos", Json(static_cast<int>(level.glassPaperConfigDic.Size())));
        areas.Set("origami", Json(static_cast<int>(level.origamiDic.Size())));
        areas.Set("bubbleTargets", Json(static_cast<int>(level.bubbleMachineTargetAreaDic.Size())));
        out.Set("areas", areas);
        // The palette's choice: the family and the kind chosen in each family's list or row.
        Json tool = Json::Object();
        // Kinds of the families not listed here, such as Portal or Cover, and all third-level
        // options are left out, so a check on those has to look at what was painted.
        tool.Set("family", Json(EnumName(editor->editFirstType)));
        tool.Set("terrain", Json(EnumName(editor->editSecondType_terrain)));
        tool.Set("element", Json(EnumName(editor->editSecondType_element)));
        tool.Set("barrier", Json(EnumName(editor->editSecondType_barrier)));
        tool.Set("large", Json(EnumName(editor->editSecondType_large)));
        tool.Set("ground", Json(EnumName(editor->editSecondType_ground)));
        tool.Set("sky", Json(EnumName(editor->editSecondType_sky)));
        out.Set("tool", tool);
        out.Set("paths", Json(static_cast<int>(level.tileDirectionDic.Size())));
        out.Set("conveyors", Json(static_cast<int>(level.conveyorDic.Size())));
        out.Set("portals", Json(static_cast<int>(level.portalConfigList.size())));
        Json screens = Json::Array();
        for (int start : level.mapScreenElementIndexList) screens.Append(Json(start));
        out.Set("screens", screens);
        Json groups = Json::Object();
        // These groups are read from the editor, not from the level. A group whose list is null
        // still appears, with an empty array.
        for (const auto& [key, tiles] : editor->entranceGroupIdDic) {
            Json members = Json::Array();
            if (tiles)
                for (int tile : *tiles) members.Append(Json(tile));
            groups.Set(std::to_string(key), members);
        }
        out.Set("groups", groups);
        // The groups drawn cell by cell: each bow-tie group's tiles in node order with its link count, each
        // key-cabinet group and the cabinets not yet grouped, each puzzle map's cells.
        Json bowTies = Json::Array();
        for (const auto& graph : level.bowTieGraphList) {
            // Null graphs are skipped, so a position in the output can differ from the position in
            // bowTieGraphList.
            if (!graph) continue;
            std::vector<int> tiles;
            size_t links = 0;
            for (const auto& node : graph->Nodes) {
                tiles.push_back(node->Data);
                // Each link is counted from both of its ends, which is why the sum is halved
                // below. Tiles 4, 5 and 6 in a chain have 1, 2 and 1 neighbours, 4 in all, and
                // read "4 5 6 / 2".
                links += node->Neighbors.size();
            }
            bowTies.Append(Json(fmt::format("{} / {}", TileLine(tiles), links / 2)));
        }
        out.Set("bowTies", bowTies);
        Json cabinets = Json::Array();
        for (const auto& group : level.diskRackList) cabinets.Append(Json(TileLine(group)));
        out.Set("keyCabinets", cabinets);
        // Comes from the editor's temporary list, while the finished groups above come from the
        // level. It is an empty string when nothing is picked.
        out.Set("keyCabinetsPicked", Json(TileLine(editor->keyCabinetTmpIndexList)));
        Json puzzles = Json::Array();
        // The map's key is not written, only its cells, and entries without a map are passed over.
        for (const auto& [start, map] : level.puzzleMapCfgDic)
            if (map) puzzles.Append(Json(TileLine(map->areaIndexList)));
        out.Set("puzzleMaps", puzzles);
        // Set last, once the object is complete.
        state.Set("editor", out);
    });
    return true;
}();

}  // namespace
}  // namespace vr
