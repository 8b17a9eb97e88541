// The gallery pictures the level editor's parts in the editor's own screen, over the edited board, as the editor
// shows them: a configuration panel that the screen holds opened where the screen lays it, the palette, its buttons
// and the grid as the screen stands, the marks on a cell of the edited board and the border between two screens of a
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
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/widgets/RectTransform.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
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
        dialog->SetActive(true);
        // Opened as the editor opens it: a panel of the whole level lists the level's own settings; the entrance
        // lists of a piece on a cell are given a new piece's, and the other pieces' panels show their fields empty.
        if (auto* opens = dialog->Get<EditorDialog>()) opens->Open(PayloadOf(address));
        Current().opened = Ref<Node>(*dialog);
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
