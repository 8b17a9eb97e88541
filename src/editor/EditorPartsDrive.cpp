// The gallery pictures the level editor's parts in the editor's own screen, over the edited board, as the editor
// shows them: a configuration panel that the screen holds opened where the screen lays it (a piece's panel opened
// from a piece that the editor's own tools paint on the board first), the palette, its buttons and the grid as the
// screen stands, the marks on a cell of the edited board and the border between two screens of a
// big board across it, and the rest (a panel's rows) over the middle of the editor's screen.
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/LevelRecords.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "editor/EditorDialog.h"
#include "editor/EditorShowcase.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "elements/DropConfigs.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/RectTransform.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace vr {
namespace {

constexpr std::string_view kEditorParts = "Prefabs/LevelEditor/";
constexpr std::string_view kLine = "Prefabs/LevelEditor/Line";
constexpr std::string_view kEditorCanvas = "Canvas_LevelEdit";
// Parts that the editor's screen itself shows as it opens: the palette, its buttons and the grid's cells.
constexpr std::array<std::string_view, 5> kShownByScreen = {
    "Prefabs/LevelEditor/PaletteAreas", "Prefabs/LevelEditor/ButtonGold", "Prefabs/LevelEditor/ButtonGreen",
    "Prefabs/LevelEditor/ButtonPink", "Prefabs/LevelEditor/GridItem"};
// The cells' pictures have come in and the palette's toggles have taken their first tool.
constexpr double kShown = 0.5;
// The marks that the editor lays on its grid's cells, each on the layer of a cell that the editor lays it on.
struct CellMark {
    std::string_view address;
    Ref<Node> LEGridItem::*holder;
};
constexpr std::array<CellMark, 8> kCellMarks{{
    {"Prefabs/LevelEditor/Point", &LEGridItem::TopTrans},
    {"Prefabs/LevelEditor/TileDirection_Right", &LEGridItem::tileTrans},
    {"Prefabs/LevelEditor/TileDirection_RightDown", &LEGridItem::tileTrans},
    {"Prefabs/LevelEditor/TileDirection_UpLeft", &LEGridItem::tileTrans},
    {"Prefabs/LevelEditor/EntranceGroup", &LEGridItem::entranceGroupTrans},
    {"Prefabs/LevelEditor/RandomGenTypeMark", &LEGridItem::TopTrans},
    {"Prefabs/LevelEditor/TargetArea", &LEGridItem::TopTrans},
    {"Prefabs/LevelEditor/ChessScreenNumber", &LEGridItem::tileSpriteTrans},
}};
// The border between two screens runs along a cell's lower edge, half a cell (of 80 units) below its middle.
constexpr float kHalfCell = 40;
// A screen's number and an entrance group's mark name the first of them; the number stands a little high in its cell.
constexpr std::string_view kNumber = "Prefabs/LevelEditor/ChessScreenNumber";
constexpr std::string_view kGroup = "Prefabs/LevelEditor/EntranceGroup";
constexpr float kNumberRise = 0.3f;

// How the editor's user opens the panel of a piece on a cell: the tools chosen as the palette chooses them
// (`editor-tool`'s words), the cells tapped or dragged across (rows and columns of the first level's board, 11 by 9,
// whose top row are entrances), one step to a line. `done` is the palette's finish button of a conveyor being laid;
// `script` gives the entrance tapped next the drops a designer has scripted for it.
struct PieceRecipe {
    std::string_view panel;
    std::string_view steps;
};
constexpr std::array<PieceRecipe, 11> kPieceRecipes{{
    {"BearBoxConfigPanel", "tool Barrier ShoeBox ShoeBox1\ntap 5 4\ntool Barrier ShoeBox Config\ntap 5 4"},
    {"RingBoxConfigPanel", "tool Element RingBox RingBox1\ntap 5 4\ntool Element RingBox Config\ntap 5 4"},
    {"BubbleMachineConfigPanel",
     "tool Element BubbleMachine BubbleMachine_Pink\ntap 5 4\ntool Element BubbleMachine Config\ntap 5 4"},
    {"ClockworkBoxConfigPanel", "tool Element ClockworkBox Add\ntap 5 4\ntool Element ClockworkBox Config\ntap 5 4"},
    {"BigGummyConfigPanel", "tool Large BigGummy BigCanndy1\ntap 5 3\ntool Large BigGummy Config\ntap 5 3"},
    {"PunchBoxConfigPanel", "tool Large PunchBox PunchBox_Blue\ndrag 5 3 5 4\ntool Large PunchBox Config\ntap 5 3"},
    {"TrainConfigPanel",
     "tool Large Train Add\ndrag 3 1 3 6\ndrag 3 6 7 6\ndrag 7 6 7 2\ntool Large Train Config\ntap 3 1"},
    {"PicnicClothConfigPanel", "tool Sky PicnicCloth Add\ndrag 5 3 6 4\ntool Sky PicnicCloth Config\ntap 5 3"},
    {"PuzzleMapConfigPanel",
     "tool Sky PuzzleMap Random\ndrag 5 3 6 5\ntool Sky PuzzleMap Add\ndrag 5 3 6 5\ntool Sky PuzzleMap Config\n"
     "tap 5 3"},
    {"ConveyorConfigPanel",
     "tool Conveyor Add\ntap 5 2\ntap 5 3\ntap 5 4\ntap 5 5\ndone\ntool Conveyor Config\ntap 5 4"},
    {"PresetEntranceConfigPanel", "tool Terrain ConfigPreset\nscript 0 4\ntap 0 4"},
}};
// The drops scripted for the entrance of a preset recipe: three red jewels, a bomb, two blue jewels in ice.
void ScriptDrops(LevelConfig& level, int tile) {
    auto entry = std::make_shared<EntranceCustomPresetConfig>();
    entry->tileIndexList = {tile};
    entry->AddPresetElement(FlexElementType::Jewel_Red, SpecialElementType::None, 3, SurroundType::None);
    entry->AddPresetElement(FlexElementType::None, SpecialElementType::SpecialBomb, 1, SurroundType::None);
    entry->AddPresetElement(FlexElementType::Jewel_Blue, SpecialElementType::None, 2, SurroundType::IceCube1);
    level.AddEntrance_CustomPresetConfigByElementIndex(tile, std::move(entry));
}

struct Shown {
    std::vector<Ref<Node>> made;  // what the showcase made, put away after the picture
    Ref<Node> opened;             // the screen's own dialog that it opened, closed again after the picture
};

Shown& Current() { return CoreState::Current().Store<Shown>(); }

Node* Make(std::string_view address, Node& parent) {
    return AddressU::GetTemplates().InstantiateNow(std::string(address), &parent);
}

LEGridItem* CellAt(const LEMgr& editor, int row, int col) {
    const auto* item = editor.mapGridItemDic.Find(TileU::GetIndex(row, col));
    return item ? item->Get() : nullptr;
}

// A mark on the middle cell of the edited board, or the border across the board under its middle row, kept in the
// list of what the showcase made. False when the board has no such cell.
bool OnCells(LEMgr& editor, std::string_view address, std::vector<Ref<Node>>& made) {
    if (!editor.levelConfig) return false;
    const int rows = editor.levelConfig->mapRow, cols = editor.levelConfig->mapCol;
    if (address == kLine) {
        for (int col = 0; col < cols; ++col) {
            LEGridItem* cell = CellAt(editor, rows / 2, col);
            Node* holder = cell ? cell->tileUITrans.Get() : nullptr;
            if (!holder) continue;
            if (Node* line = Make(address, *holder)) {
                line->SetLocalPosition(glm::vec3(0.0f, -kHalfCell, 0.0f));
                made.emplace_back(*line);
            }
        }
        return !made.empty();
    }
    const auto mark = std::find_if(kCellMarks.begin(), kCellMarks.end(),
                                   [&](const CellMark& each) { return each.address == address; });
    if (mark == kCellMarks.end()) return false;
    LEGridItem* cell = CellAt(editor, rows / 2, cols / 2);
    Node* holder = cell ? (cell->*mark->holder).Get() : nullptr;
    if (!holder) return false;
    Node* node = Make(address, *holder);
    if (!node) return false;
    made.emplace_back(*node);
    if (address == kNumber || address == kGroup)
        if (Node* text = node->Find("Label"))
            if (auto* label = text->Get<Label>()) label->SetText("1");
    if (address == kNumber) node->SetLocalPosition(node->LocalPosition() + glm::vec3(0.0f, kNumberRise, 0.0f));
    return true;
}

LEGridItem* CellOf(const LEMgr& editor, std::istringstream& words) {
    int row = -1, col = -1;
    words >> row >> col;
    return words ? CellAt(editor, row, col) : nullptr;
}

// A drag from one cell to another as the pointer makes it: begun over the first, let go over the last.
bool Drag(LEGridItem& from, LEGridItem& to) {
    PointerEventData event;
    event.worldPosition = glm::vec2(from.GetNode().WorldPosition());
    from.OnBeginDrag(event);
    event.worldPosition = glm::vec2(to.GetNode().WorldPosition());
    event.current = Ref<Node>(to.GetNode());
    from.OnDrag(event);
    from.OnEndDrag(event);
    return true;
}

// One step of a recipe; false, with the gallery's error logged, when it names no tool or cell of the board.
bool Paint(LEMgr& editor, const std::string& line) {
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    bool done = false;
    if (verb == "tool") {
        std::vector<std::string> args;
        for (std::string word; words >> word;) args.push_back(word);
        std::string error;
        const DriveRegistry::Step* tool = DriveRegistry::FindStep("editor-tool");
        done = tool && (*tool)(args, error);
    } else if (verb == "tap") {
        LEGridItem* cell = CellOf(editor, words);
        if (cell) cell->OnClick();
        done = cell != nullptr;
    } else if (verb == "drag") {
        LEGridItem* from = CellOf(editor, words);
        LEGridItem* to = CellOf(editor, words);
        done = from && to && Drag(*from, *to);
    } else if (verb == "script") {
        LEGridItem* cell = CellOf(editor, words);
        if (cell && editor.levelConfig) ScriptDrops(*editor.levelConfig, cell->tileIndex);
        done = cell != nullptr;
    } else if (verb == "done") {
        editor.AddConveyorDone();
        done = true;
    }
    if (!done) Log::Error("gallery: the level editor could not '{}'", line);
    return done;
}

// Paints the piece of a panel's recipe and opens the panel from it, as the editor's user does; false when the
// panel has no recipe.
bool OpenFromPiece(LEMgr& editor, std::string_view name) {
    const auto recipe = std::find_if(kPieceRecipes.begin(), kPieceRecipes.end(),
                                     [&](const PieceRecipe& each) { return each.panel == name; });
    if (recipe == kPieceRecipes.end()) return false;
    std::istringstream steps{std::string(recipe->steps)};
    for (std::string line; std::getline(steps, line);)
        if (!Paint(editor, line)) break;
    return true;
}

// The screen's own copy of a dialog (the screen holds each of the editor's configuration panels, shut): the node its
// template's root is named after, anywhere under the screen.
Node* ScreenCopyOf(World& world, std::string_view address) {
    const std::string_view name = address.substr(kEditorParts.size());
    if (!name.ends_with("ConfigPanel")) return nullptr;
    Node* found = world.SceneRoot().FindDeep(name);
    return found && !found->ActiveSelf() ? found : nullptr;
}

// What the editor hands a panel as it opens it from a cell: for the pieces whose panel lists the kinds that they
// drop, a new piece's record, so that the list shows every kind it offers, at no weight.
EventArgs PayloadOf(std::string_view address) {
    const std::string_view name = address.substr(kEditorParts.size());
    if (name == "SnowConfigPanel") return {std::make_shared<SnowConfig>()};
    if (name == "TinCanConfigPanel") return {std::make_shared<TinCanConfig>()};
    if (name == "CustomEntranceConfigPanel") return {std::make_shared<EntranceCustomChanceConfig>()};
    return {};
}

std::optional<double> Open(const std::string& address) {
    LEMgr* editor = LEMgr::Instance();
    if (!address.starts_with(kEditorParts) || !editor) return std::nullopt;
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return std::nullopt;
    World& world = engine->GetWorld();
    if (std::find(kShownByScreen.begin(), kShownByScreen.end(), address) != kShownByScreen.end()) return kShown;
    if (Node* dialog = ScreenCopyOf(world, address)) {
        Current().opened = Ref<Node>(*dialog);
        if (OpenFromPiece(*editor, address.substr(kEditorParts.size()))) return kShown;
        dialog->SetActive(true);
        // Opened as the editor opens it: a panel of the whole level lists the level's own settings; the entrance
        // lists of a piece on a cell are given a new piece's.
        if (auto* opens = dialog->Get<EditorDialog>()) opens->Open(PayloadOf(address));
        return kShown;
    }
    if (OnCells(*editor, address, Current().made)) return kShown;
    // The rest (a panel's rows, say) in the middle of the editor's own canvas, over the board: the driver's canvas
    // draws under the editor's.
    Node* canvas = world.SceneRoot().FindDeep(kEditorCanvas);
    if (!canvas) return std::nullopt;
    Node& holder = world.CreateNode("EditorPart", canvas);
    RectTransform::Of(holder);
    Current().made.emplace_back(holder);
    Make(address, holder);
    return kShown;
}

void Close() {
    Shown& shown = Current();
    for (const Ref<Node>& each : shown.made)
        if (Node* node = each.Get()) node->GetWorld().Destroy(*node);
    if (Node* dialog = shown.opened.Get()) dialog->SetActive(false);
    shown = {};
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::Showcase showcase{Open, Close};
    showcase.level = [](const std::string& address) {
        return address.starts_with(kEditorParts) ? std::string(kInLevelEditor) : std::string();
    };
    DriveRegistry::RegisterShowcase("the level editor's parts in the editor's screen", std::move(showcase));
    return true;
}();

}  // namespace
}  // namespace vr
