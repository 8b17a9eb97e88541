// A click on an editor cell: the dispatch by tool family, the refusals, the end step, and the tools of the board's
// structures (tiles, magic boxes, walls, portals, conveyors and the screens of a big board).
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/LevelConfigU.h"
#include "board/terrain/MagicBox.h"
#include "board/terrain/ObstructConfig.h"
#include "board/terrain/PortalConfig.h"
#include "core/AssetQueue.h"
#include "core/ObserverMgr.h"
#include "editor/EditorBigChessBoardU.h"
#include "editor/EditorClipU.h"
#include "editor/EditorEntranceGroupU.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "editor/authoring/LargeElementU.h"
#include "editor/authoring/TargetAreaU.h"
#include "editor/authoring/TerrainU.h"
#include "elements/obstacles/barriers/SpawnerTargetLocks.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "ui/widgets/TipU.h"

#include <optional>

namespace vr {
namespace {

constexpr float kTipSeconds = 2.0f;
constexpr std::string_view kMagicBoxTemplate = "Prefabs/Element/Terrain/MagicBox/MagicBox";

void Tip(const std::string& text) { TipU::ShowTip(text, kTipSeconds); }

// A cell that lacks one of the mark nodes is passed over, so callers can switch marks without
// testing each Ref first.
void SetShown(const Ref<Node>& node, bool shown) {
    if (Node* n = node.Get()) n->SetActive(shown);
}

// The cell holds something a new entrance keeps instead of a random jewel.
bool HoldsContent(const ElementConfig& cell) {
    // A plain random jewel counts as no content, so an entrance set on such a cell gets a fresh
    // one. Ground, surround, cover and sky are not looked at here: a cell with nothing but one of
    // those layers also receives the random jewel.
    return cell.appendType != AppendType::None || cell.barrierType != BarrierElementType::None ||
           (cell.flexType != FlexElementType::None && cell.flexType != FlexElementType::Jewel_Random) ||
           cell.specialType != SpecialElementType::None || cell.largeType != LargeElementType::None ||
           cell.dyeBottleType != FlexElementType::None;
}

// The families a click on a cell without tile refuses.
bool RefusesBareTile(const LEMgr& editor) {
    // Of the terrain tools only Direction needs an existing tile. The others must get through,
    // since Entrance, Normal and Exit are how a hole becomes a tile again. The families left to
    // the default, such as walls, portals and Delete, also reach their handlers on a hole.
    switch (editor.editFirstType) {
        case EditFirstType::Terrain:
            return editor.editSecondType_terrain == EditSecondTerrainType::Direction;
        case EditFirstType::Conveyor:
        case EditFirstType::Element:
        case EditFirstType::Barrier:
        case EditFirstType::Ground:
        case EditFirstType::Surround:
        case EditFirstType::Cover:
        case EditFirstType::Sky:
        case EditFirstType::Append:
            return true;
        default:
            return false;
    }
}

// Terrain, Direction: key cells of the gravity path being drawn, or one cell's own fall direction.
bool ClickDirection(LEGridItem& cell) {
    LEMgr& editor = *LEMgr::Instance();
    LevelConfig& level = *editor.levelConfig;
    const int tile = cell.tileIndex;
    auto config = level.GetTileConfig(tile);
    if (!config) return true;
    const EditThirdTerrainDirectionType option = editor.editThirdType_terrainDirection;
    if (option == EditThirdTerrainDirectionType::Add) {
        TileDirectionConfig& path = *editor.tileDirectionConfig;
        const int last = path.getLastKeyPointIndex();
        // A negative last key point means the path is still empty, so its first cell is taken
        // unchecked. Each later cell must pass the check against the one before it. A cell that
        // fails changes nothing, yet the click still counts as done.
        if (last < 0 || TileDirectionU::CheckAddKeyPoint_Editor(last, tile)) {
            path.addKeyPoint(tile);
            TileDirectionU::DrawTileDirection_Editor();
        }
        return false;
    }
    if (option != EditThirdTerrainDirectionType::Delete) {
        // The remaining options are directions, and their enum value is handed over as a plain
        // int, so the numbering of the palette's enum has to stay in step with getTileDirection.
        // From and to are set alike, which makes the fall through the cell straight.
        config->moveFromDirection = config->moveToDirection = TileConfigU::getTileDirection(static_cast<int>(option));
        cell.SetDirect();
        return false;
    }
    // Deleting on one cell puts its own direction back to Down and then drops the whole gravity
    // path that runs through it, not just this cell's part.
    config->moveFromDirection = config->moveToDirection = DirectionType::Down;
    std::vector<int> freed;
    for (const auto& [first, path] : level.tileDirectionDic)
        if (path && path->index_MoveDirection1.Contains(tile)) {
            // The key and the list of cells are copied before Remove, because the loop's
            // references point into the entry that goes away. The loop is left straight after, as
            // the dictionary it walks has changed, so one click drops one path.
            const int key = first;
            path->clearTileConfig(level);
            freed = path->allPointIndexs;
            level.tileDirectionDic.Remove(key);
            break;
        }
    TileDirectionU::UpdateSprite_Edit();
    cell.SetDirect();
    // The path no longer exists at this point, so the copied list is what tells which other cells
    // need their arrows redrawn. Indexes without a live grid cell are skipped.
    for (int other : freed)
        if (auto* item = editor.mapGridItemDic.Find(other); item && item->Get()) item->Get()->SetDirect();
    return false;
}

// The two kinds of cell that drop elements. Spawn weights, scripted drops and joining a group are
// all open to these alone.
bool IsDropCell(const LEMgr& editor, int tile) { return editor.IsEntrance(tile) || editor.IsMagicBox(tile); }

// Terrain, ConfigEntrance: the spawn weights of the entrance, or of its group, in their dialog. A grouped entrance
// keeps only its group's entry.
void OpenEntranceChances(int tile) {
    LEMgr& editor = *LEMgr::Instance();
    if (!IsDropCell(editor, tile)) return;
    LevelConfig& level = *editor.levelConfig;
    std::shared_ptr<EntranceCustomChanceConfig> entry;
    // An id of 0 stands for no group. Any other id must have a member list, because the list is
    // dereferenced without a test.
    if (const int group = EditorEntranceGroupU::GetEntranceGroudId(tile)) {
        const auto members = EditorEntranceGroupU::GetEntranceGroud(group);
        // The members' own entries go first, whether or not the group already has one, so that one
        // cell is never described by two sets of weights.
        for (int member : *members) level.entranceCustomChanceConfigDic.Remove(member);
        entry = level.GetEntrance_CustomChanceConfig_ByGroupId(group);
        if (!entry) entry = EditorEntranceGroupU::AddCustomEnterGroupConfig(group, *members);
    } else {
        // An entry of the cell's own with an empty weight list is treated as missing and replaced
        // by a new one, so the dialog does not open on an entry with no weights.
        const auto* own = level.entranceCustomChanceConfigDic.Find(tile);
        entry = own && *own && !(*own)->entranceConfigList.empty() ? *own
                                                                   : EditorEntranceGroupU::AddCustomEnterConfig(tile);
    }
    ObserverMgr::Notify_WithArray("打开自定义入口配置面板", entry);
}

// Terrain, ConfigPreset: the scripted drops of the entrance, or of its group, in their dialog. A group's new entry
// takes the group's very list of entrances.
void OpenPresetDrops(int tile) {
    LEMgr& editor = *LEMgr::Instance();
    if (!IsDropCell(editor, tile)) return;
    LevelConfig& level = *editor.levelConfig;
    std::shared_ptr<EntranceCustomPresetConfig> entry;
    if (const int group = EditorEntranceGroupU::GetEntranceGroudId(tile)) {
        entry = level.GetEntrance_CustomPresetConfig_ByGroupId(group);
        if (!entry) {
            entry = std::make_shared<EntranceCustomPresetConfig>();
            entry->tileIndexList = *EditorEntranceGroupU::GetEntranceGroud(group);
            level.AddEntance_CustomPresetConfig_ByGroupId(group, entry);
            // This pointer shares ownership of the entry but points at its list, so the editor's
            // group and the level's entry now use one vector. If the group holds 3 and 7 and cell
            // 7 leaves through the editor's dictionary, the entry's list is {3} at once. Storing a
            // copy here would let the two drift apart.
            editor.entranceGroupIdDic.Set(group, std::shared_ptr<std::vector<int>>(entry, &entry->tileIndexList));
        }
    } else {
        entry = level.GetEntrance_CustomPresetConfig_ByElementIndex(tile);
        if (!entry) {
            entry = std::make_shared<EntranceCustomPresetConfig>();
            // An ungrouped entrance uses the same entry type as a group, with a list of just its
            // own tile.
            entry->tileIndexList = {tile};
            level.AddEntrance_CustomPresetConfigByElementIndex(tile, entry);
        }
    }
    ObserverMgr::Notify_WithArray("打开预设入口配置面板", entry);
}

// Terrain, DeleteGroup: the entrance leaves its group, and the group's entries in the level let it go.
void LeaveGroup(LEGridItem& cell) {
    LEMgr& editor = *LEMgr::Instance();
    // The first child of the holder is taken to be the group mark, and it is destroyed before the
    // search, so it goes even if no group lists the cell.
    if (Node* holder = cell.entranceGroupTrans.Get(); holder && !holder->Children().empty())
        holder->GetWorld().Destroy(*holder->Children().front());
    for (const auto& [key, list] : editor.entranceGroupIdDic) {
        if (!list || std::find(list->begin(), list->end(), cell.tileIndex) == list->end()) continue;
        // Key and list are copied out of the dictionary's entry because Remove may destroy that
        // entry while both are still needed. A group that loses its last cell is dropped: leaving
        // {12} with cell 12 empties the list and removes the key. The return then ends a loop
        // whose dictionary has changed.
        const int group = key;
        const auto tiles = list;
        std::erase(*tiles, cell.tileIndex);
        if (tiles->empty()) editor.entranceGroupIdDic.Remove(group);
        EditorEntranceGroupU::RemoveFromLevelConfig(group, cell.tileIndex);
        return;
    }
}

// Terrain, AddGroup: the entrance joins the group chosen in the palette.
bool JoinGroup(LEGridItem& cell) {
    LEMgr& editor = *LEMgr::Instance();
    // A number below 1 means that no group is chosen in the palette. The click does nothing, but
    // it still counts as done and runs the end step.
    const int number = editor.entranceShowGroupId;
    if (number < 1) return false;
    const int tile = cell.tileIndex;
    // A cell belongs to at most one group, so it has to leave its present group before it can join
    // another, even when the same group is chosen.
    if (EditorEntranceGroupU::GetEntranceGroudId(tile) != 0) {
        Tip("格子已有分组！");
        return true;
    }
    if (!IsDropCell(editor, tile)) return false;
    EditorEntranceGroupU::DrawGroupMark(cell, number);
    // The mark shows the palette's number, while the dictionary and the level use that number
    // shifted by kGroupKeyBase. Passing the bare number to the group functions that take a key
    // would miss the group.
    const int key = number + EditorEntranceGroupU::kGroupKeyBase;
    if (auto* tiles = editor.entranceGroupIdDic.Find(key); tiles && *tiles) {
        if (std::find((*tiles)->begin(), (*tiles)->end(), tile) == (*tiles)->end()) (*tiles)->push_back(tile);
        EditorEntranceGroupU::AddToLevelConfig(key, tile);
    } else {
        // The arguments are a count and a value: for tile 12 this makes the list {12}. A new group
        // writes nothing to the level here; the openers of the two dialogs create its entries when
        // they find none.
        editor.entranceGroupIdDic.Set(key, std::make_shared<std::vector<int>>(1, tile));
    }
    return false;
}

}  // namespace

void LEGridItem::OnClick() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig) return;
    auto tile = Tile();
    // A missing tile record is treated like a hole. This refusal leaves before the end step, so an
    // unfinished puzzle map survives a click that had no effect.
    if ((!tile || tile->IsBareTile()) && RefusesBareTile(*editor)) return;
    bool ended = false;
    switch (editor->editFirstType) {
        case EditFirstType::Terrain: {
            // This must be read before ClickTerrain, which may take the entrance record away. Only
            // the change from entrance to something else makes the cell leave its group;
            // DeleteGroup itself leaves the cell an entrance, so LeaveGroup does not run twice.
            const bool wasEntrance = editor->IsEntrance(tileIndex);
            ended = ClickTerrain();
            // A cell that is no longer an entrance (a hole, a plain cell, an exit) leaves its entrance group.
            if (wasEntrance && !editor->IsEntrance(tileIndex)) LeaveGroup(*this);
            break;
        }
        case EditFirstType::Obstruct:
            ended = ClickObstruct();
            break;
        case EditFirstType::Portal:
            ended = ClickPortal();
            break;
        case EditFirstType::Conveyor:
            ended = ClickConveyor();
            break;
        case EditFirstType::BigChessboard:
            ended = ClickBigChessboard();
            break;
        case EditFirstType::Element:
            ended = ClickElement();
            break;
        case EditFirstType::Barrier:
            ended = ClickBarrier();
            break;
        case EditFirstType::Large:
            ended = ClickLarge();
            break;
        case EditFirstType::Ground:
        case EditFirstType::Surround:
        case EditFirstType::Cover:
        case EditFirstType::Sky:
        case EditFirstType::Append:
        case EditFirstType::Delete:
            ended = ClickLayer();
            break;
        default:
            return;
    }
    // Any other tool abandons a puzzle map left unfinished.
    const bool drawingPuzzle =
        editor->editFirstType == EditFirstType::Sky && editor->editSecondType_sky == EditSecondSkyType::PuzzleMap;
    // A true result does not always mean a refusal: removing a portal, or configuring or deleting
    // a conveyor, also returns true after doing its work. Those clicks keep the unfinished puzzle
    // map as well.
    if (!ended && !drawingPuzzle) clearPuzzleTempIndexListAndResetRandom();
}

// The tools that change what the cell is begin with RemoveHat, so that no box preview or spawn
// weights outlive the change. Only the direction, magic box and group-joining tools can return
// true from here.
bool LEGridItem::ClickTerrain() {
    LEMgr* editor = LEMgr::Instance();
    auto tile = Tile();
    switch (editor->editSecondType_terrain) {
        case EditSecondTerrainType::None:
            RemoveHat();
            LargeElementsU::RemoveAllOver(tileIndex);
            SetGridNone();
            ClearTargetAreaWhenDeletTile(tileIndex);
            return false;
        case EditSecondTerrainType::Entrance: {
            // Only the AddEntrance option acts on the cell; with any other entrance option the
            // click leaves it as it was.
            if (editor->editThirdType_entrance != EditThirdEntranceType::AddEntrance) return false;
            RemoveHat();
            SetEnterType();
            SetShown(gridBg, true);
            SetShown(text_Random, true);
            auto record = Record();
            // The random mark was switched on just above and is hidden again if the cell has
            // content of its own. A cell without a record falls into the other branch and is
            // handled as empty.
            if (record && HoldsContent(*record)) {
                SetShown(text_Random, false);
            } else {
                // An empty entrance, a hole's too, shows its new random jewel and no empty mark.
                SetElementType_Random(false);
                // The setters only write the record, so the main layer has to be redrawn
                // explicitly.
                updateFlexLayer();
            }
            return false;
        }
        case EditSecondTerrainType::MagicBox:
            if (editor->editThirdType_magicBox == EditThirdMagicBoxType::Delete) {
                RemoveHat();
                return false;
            }
            // MagicBoxU has an enum of its own under the same name, so the choice travels as an
            // int and is cast back in PlaceMagicBox. The values of the two enums have to match.
            return PlaceMagicBox(static_cast<int>(editor->editThirdType_magicBox));
        case EditSecondTerrainType::Normal: {
            RemoveHat();
            SetShown(gridBg, true);
            SetShown(exit, false);
            SetShown(entrance, false);
            // Taken before the type is overwritten at the end of this case. Only a former hole is
            // given a new random jewel; a cell that was already a tile keeps its content and
            // merely stops being an entrance, box or exit.
            const bool wasEmpty = tile && tile->tileType == TileType::Empty;
            editor->RemoveEntance(tileIndex);
            editor->RemoveMagicBox(tileIndex);
            editor->RemoveExit(tileIndex);
            if (wasEmpty) {
                // The hole's empty mark gives way to the new random jewel's.
                SetShown(text_Random, true);
                SetElementType_Random(false);
                updateFlexLayer();
            }
            if (tile) tile->tileType = TileType::Normal;
            return false;
        }
        case EditSecondTerrainType::Exit:
            RemoveHat();
            SetExitType();
            // The background is switched on because the exit may be placed on a hole, whose marks
            // are hidden.
            SetShown(gridBg, true);
            return false;
        case EditSecondTerrainType::Direction:
            return ClickDirection(*this);
        case EditSecondTerrainType::ConfigEntrance:
            OpenEntranceChances(tileIndex);
            return false;
        case EditSecondTerrainType::ConfigPreset:
            OpenPresetDrops(tileIndex);
            return false;
        case EditSecondTerrainType::DeleteGroup:
            LeaveGroup(*this);
            return false;
        case EditSecondTerrainType::AddGroup:
            return JoinGroup(*this);
    }
    return false;
}

bool LEGridItem::PlaceMagicBox(int option) {
    LEMgr* editor = LEMgr::Instance();
    // A cell that already shows a box is left alone, so to turn a box the other way the designer
    // has to delete it first.
    if (editor->magicBoxObjDic.Find(tileIndex)) return false;
    auto level = LevelConfigU::GetCurrentLevelConfig();
    auto tile = level ? level->GetTileConfig(tileIndex) : nullptr;
    if (!tile || tile->IsBareTile()) return false;
    // This cell lies against the tile's own fall direction, not the box's: for a tile falling Down
    // it is the cell above, which a tile in the top row does not have. The box's direction is
    // looked at separately further down.
    const int behind = TileU::GetIndex_ByDirection(tileIndex, DirectionU::getReverseDirection(tile->moveToDirection));
    const int row = TileU::GetRow(behind), col = TileU::GetCol(behind);
    if (row < 0 || row >= QMC::kRowMax || col < 0 || col >= QMC::kColMax) {
        Tip("魔法盒不能配置在首行！");
        return true;
    }
    if (editor->IsMagicBox(behind)) {
        Tip("上方已有魔法盒！");
        return true;
    }
    // The chosen option decides which way the box drops, and this may differ from the fall
    // direction of the tile it stands on.
    const auto choice = static_cast<MagicBoxU::EditThirdMagicBoxType>(option);
    const DirectionType direction = MagicBoxU::getDirectionType_Editor(choice);
    // A box on the board's edge facing away from it has no cell behind it to take: that is a refusal the designer
    // is told of, not a fault to log, so the cell is looked for before it is taken.
    const int opposite = TileU::GetIndex_ByDirection(tileIndex, DirectionU::getReverseDirection(direction));
    // The lookup has to come first, as setGridNone_Editor changes the cell behind the box and is
    // not undone. For the same reason this test follows the other refusals, and the box is
    // recorded only once it has passed.
    if (!editor->mapGridItemDic.Find(opposite) || !MagicBoxU::setGridNone_Editor(tileIndex, direction)) {
        Tip("魔法盒掉落的反方向无格子！");
        return true;
    }
    editor->levelConfig->magicBoxConfigDic.Set(tileIndex, direction);
    editor->AddMagicBox(tileIndex);
    Node* holder = magicBoxTrans.Get();
    // Without a holder node the box stays recorded in the level and the editor; only its preview
    // is left out.
    if (!holder) return false;
    // The callback gets copies of the index and direction instead of this, because the cell may be
    // gone by the time the template arrives.
    const int cell = tileIndex;
    AssetUEx::Instantiate(*editor, kMagicBoxTemplate, holder,
                          InstanceCallback([cell, direction](const std::string&, Node* box) {
                              LEMgr* live = LEMgr::Instance();
                              if (!box) return;
                              // The editor is looked up anew, since it may have closed during the
                              // load. Nothing would then keep track of the instance, so it is
                              // destroyed. The null test on the box comes first because destroying
                              // it dereferences it.
                              if (!live) {
                                  box->GetWorld().Destroy(*box);
                                  return;
                              }
                              MagicBoxU::setMagicBoxTrans_Editor(*box, direction);
                              EditorClipU::SetClip(*box);
                              // This entry is what the test at the top of PlaceMagicBox finds on a
                              // later click.
                              live->magicBoxObjDic.Set(cell, Ref<Node>(*box));
                          }));
    return false;
}

void LEGridItem::ClearTargetAreaWhenDeletTile(int tile) {
    LEMgr* editor = LEMgr::Instance();
    LevelConfig& level = *editor->levelConfig;
    // Remove reports whether the tile had an entry, so these four kinds redraw their target areas
    // only after a real change. Big candies and incubators below are redrawn every time.
    if (level.bedsideTableTargetAreaDic.Remove(tile)) BedTableU::UpdateTargetArea_Edit();
    if (level.pizzaSpawnTargetAreaDic.Remove(tile)) PizzaSpawnU::UpdateTargetArea_Edit();
    if (level.topHatTargetAreaDic.Remove(tile)) TopHatU::UpdateTargetArea_Edit();
    if (level.bubbleMachineTargetAreaDic.Remove(tile)) BubbleMachineU::UpdateTargetArea_Edit();
    BigCandyU::Remove(tile);
    BigCandyU::UpdateTargetArea_Edit();
    IncubatorU::Remove(tile);
    IncubatorU::UpdateTargetArea_Edit();
}

bool LEGridItem::ClickObstruct() {
    using Side = WoodObstructU::EditSecondObstructType;
    const Side side = LEMgr::Instance()->editSecondType_obstruct;
    if (side == Side::None) {
        WoodObstructU::RemoveObstruct_Edit(tileIndex);
    } else if (side == Side::All) {
        // All is spelled out as four single sides, so AddObstruct_Edit is only ever given one side
        // at a time.
        for (Side each : {Side::Up, Side::Down, Side::Left, Side::Right})
            WoodObstructU::AddObstruct_Edit(tileIndex, each, ObstructType::WoodObstruct);
    } else {
        WoodObstructU::AddObstruct_Edit(tileIndex, side, ObstructType::WoodObstruct);
    }
    // One redraw after all edits covers every option, including the four walls of All.
    WoodObstructU::UpdateSprite_Edit();
    return false;
}

bool LEGridItem::ClickPortal() {
    LEMgr* editor = LEMgr::Instance();
    if (editor->editSecondType_portal != EditSecondPortalType::Delete) return false;
    for (const auto& portal : editor->levelConfig->portalConfigList)
        if (portal && (portal->enterElementIndex == tileIndex || portal->exitElementIndex == tileIndex)) {
            // The loop is left at once because the removal alters the list it walks. A cell that
            // is the exit of one portal and the entrance of another therefore needs two clicks to
            // lose both.
            PortalU::RemovePortal_Edit(portal);
            return true;
        }
    return false;
}

bool LEGridItem::ClickConveyor() {
    LEMgr* editor = LEMgr::Instance();
    LevelConfig& level = *editor->levelConfig;
    // The key of the first stored belt through the cell.
    const auto holding = [&]() -> std::optional<int> {
        // Only belts stored in the level are searched, not the one being drawn. The key is
        // returned by value, so it stays valid while Delete removes the entry it came from.
        for (const auto& [first, belt] : level.conveyorDic)
            if (belt && std::find(belt->editPointIndexList.begin(), belt->editPointIndexList.end(), tileIndex) !=
                            belt->editPointIndexList.end())
                return first;
        return std::nullopt;
    };
    switch (editor->editSecondType_conveyor) {
        case EditSecondConveyorType::Add: {
            ConveyorConfig& drawing = *editor->currentEditConveyorConfig;
            // The first point of a belt may be any cell with a tile; the neighbour rule below
            // starts with the second.
            if (drawing.editPointIndexList.empty()) {
                drawing.AddTileEditPoint(tileIndex);
                ConveyorU::DrawTmpPoint_Editor();
                return true;
            }
            const int last = drawing.GetLastEditTilePoint();
            if (last == tileIndex) return true;
            // A belt grows only to one of the four side neighbours of its last point, so a click
            // on a diagonal or distant cell adds nothing.
            if (TileU::IsNear4(last, tileIndex)) {
                drawing.AddTileEditPoint(tileIndex);
                ConveyorU::DrawTmpPoint_Editor();
            }
            return false;
        }
        case EditSecondConveyorType::Config:
            if (const auto key = holding())
                ObserverMgr::Notify_WithArray("打开传送带配置面板", *level.conveyorDic.Find(*key));
            return true;
        case EditSecondConveyorType::Delete:
            if (const auto key = holding()) level.conveyorDic.Remove(*key);
            ConveyorU::UpdateSprite_Edit();
            return true;
    }
    return false;
}

bool LEGridItem::ClickBigChessboard() {
    LEMgr* editor = LEMgr::Instance();
    auto& screens = editor->levelConfig->mapScreenElementIndexList;
    // The search result serves both tools, and it has to be used before the list is changed, since
    // push_back and erase can invalidate it.
    const auto found = std::find(screens.begin(), screens.end(), tileIndex);
    switch (editor->editSecondType_bigChessboard) {
        case EditSecondBigChessboardType::Add: {
            const int row = TileU::GetRow(tileIndex), col = TileU::GetCol(tileIndex);
            // The clicked cell is the screen's first row and column, and the whole screen must fit
            // on the board. If kRowMax were 9 and the board had 12 rows, row 3 would fit, as 3 + 9
            // = 12, while row 4 would need 13 and be refused.
            if (editor->editMapRow < row + QMC::kRowMax || editor->editMapCol < col + QMC::kColMax) {
                Tip("棋屏超出棋盘边缘！");
                return true;
            }
            // A cell can start only one screen, so a second click neither adds a duplicate nor
            // changes the order.
            if (found != screens.end()) return true;
            screens.push_back(tileIndex);
            EditorBigChessBoardU::UpdateChessScreenNumber();
            return false;
        }
        case EditSecondBigChessboardType::Delete:
            if (found != screens.end()) {
                // Erasing moves the later screens one place forward in the list, so the numbers
                // have to be updated afterwards.
                screens.erase(found);
                EditorBigChessBoardU::UpdateChessScreenNumber();
            }
            return false;
        default:
            return false;
    }
}

}  // namespace vr
