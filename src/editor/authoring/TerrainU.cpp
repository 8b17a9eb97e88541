/*
 * Redraws the editor's overlays from the level and the manager's lists: a redraw destroys what the
 * last one recorded, then builds anew and records the new objects in the manager. Lines are made
 * at once, while marks, arrows and portal ends arrive through a callback that may find the drawing
 * already replaced. Such a callback compares the generation it was asked under with the current
 * one and destroys its object when they differ. Gravity-path points, conveyor points and bow-tie
 * chains share one drawing routine, told apart by a pair of member pointers. Scrolling shifts the
 * points of the red lines instead of drawing them again.
 */
#include "editor/authoring/TerrainU.h"

#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/terrain/Conveyor.h"
#include "board/terrain/PortalConfig.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/DirectionTurn.h"
#include "editor/EditorClipU.h"
#include "editor/EditorOrderU.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "engine/render/Shapes.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace vr {
namespace {

constexpr std::string_view kPointTemplate = "Prefabs/LevelEditor/Point";

// Each redraw starts a new generation; a preview that an older redraw asked for is dropped when it arrives, so that
// two redraws in a row never leave two arrows on a cell.
struct TerrainPreviews {
    // One counter for each drawing: redrawing the arrows must not drop portal ends that are still
    // loading.
    int arrows = 0;
    int pathMarks = 0;
    int conveyorMarks = 0;
    int bowTieMarks = 0;
    int portalEnds = 0;
};

// Returned by reference, so that a redraw raises the stored counter itself and a later callback
// reads that same one.
TerrainPreviews& Generations() { return CoreState::Current().Store<TerrainPreviews>(); }

// Null both for a tile without an entry and for an entry whose item is gone, so callers need a
// single test.
LEGridItem* Cell(const LEMgr& editor, int tile) {
    const auto* item = editor.mapGridItemDic.Find(tile);
    return item ? item->Get() : nullptr;
}

// A reference whose node is already gone is skipped, and the list ends empty either way.
void DestroyAll(std::vector<Ref<Node>>& objects) {
    for (const Ref<Node>& object : objects)
        if (Node* node = object.Get()) node->GetWorld().Destroy(*node);
    objects.clear();
}

void DestroyOne(const Ref<Node>& object) {
    if (Node* node = object.Get()) node->GetWorld().Destroy(*node);
}

// A tile the level has no config for counts as bare, so a key-point run cannot cross it.
bool IsBare(const LevelConfig& level, int tile) {
    auto config = level.GetTileConfig(tile);
    return !config || config->IsBareTile();
}

// A mark on every cell of the list and a red line from each to the next, all kept in the manager's list of drawn
// objects; the generation names the drawing, so that marks of a drawing since replaced are dropped.
using DrawnList = std::vector<Ref<Node>> LEMgr::*;
using Generation = int TerrainPreviews::*;

void DrawPoints(LEMgr& editor, const std::vector<int>& tiles, DrawnList drawn, Generation generation) {
    // Runs for an empty chain too, which is how the last mark disappears. Marks still loading are
    // not in the list yet; raising the counter below takes care of those.
    DestroyAll(editor.*drawn);
    const int now = ++(Generations().*generation);
    for (size_t k = 0; k < tiles.size(); ++k) {
        LEGridItem* cell = Cell(editor, tiles[k]);
        Node* top = cell ? cell->TopTrans.Get() : nullptr;
        // A tile without a cell or a top node gets no mark and no line leaving it. The line
        // arriving from the tile before needs only the cell, so it can still be drawn.
        if (!top) continue;
        // The callback holds copies of the two member pointers and the number, and no reference to
        // the editor: the manager may be gone when the mark arrives, so it is looked up again.
        AssetUEx::Instantiate(editor, kPointTemplate, top,
                              InstanceCallback([drawn, generation, now](const std::string&, Node* mark) {
                                  if (!mark) return;
                                  LEMgr* live = LEMgr::Instance();
                                  if (!live || Generations().*generation != now) {
                                      mark->GetWorld().Destroy(*mark);
                                      return;
                                  }
                                  // Once listed, the mark is the next redraw's to destroy.
                                  EditorOrderU::SetOrder(*mark, OrderInLayer::Top);
                                  (live->*drawn).emplace_back(*mark);
                              }));
        // The last tile has no successor: three tiles give three marks and two lines, a single
        // tile a mark alone.
        if (k + 1 == tiles.size()) continue;
        LEGridItem* next = Cell(editor, tiles[k + 1]);
        if (!next) continue;
        if (Node* line = EditorDrawLineU::Draw(cell->GetNode().WorldPosition(), next->GetNode().WorldPosition(), top))
            (editor.*drawn).emplace_back(*line);
    }
}

}  // namespace

// --- Gravity paths ------------------------------------------------------------------------------------------------

std::optional<TileDirectionU::Arrow> TileDirectionU::ArrowFor(DirectionType from, DirectionType to) {
    using D = DirectionType;
    struct Row {
        D from, to;
        Arrow arrow;
    };
    // Each picture serves four pairs by turning clockwise. The right-down corner unturned is Right
    // then Down; at -90 Right becomes Down and Down becomes Left, which is the row for Down then
    // Left. The straight arrow points right unturned, so Up needs -270.
    static constexpr Row kRows[] = {
        {D::Up, D::Up, {kStraight, -270}},           {D::Up, D::Left, {kCornerUpLeft, 0}},
        {D::Up, D::Right, {kCornerRightDown, -270}}, {D::Down, D::Down, {kStraight, -90}},
        {D::Down, D::Left, {kCornerRightDown, -90}}, {D::Down, D::Right, {kCornerUpLeft, -180}},
        {D::Left, D::Left, {kStraight, -180}},       {D::Left, D::Up, {kCornerRightDown, -180}},
        {D::Left, D::Down, {kCornerUpLeft, -270}},   {D::Right, D::Right, {kStraight, 0}},
        {D::Right, D::Down, {kCornerRightDown, 0}},  {D::Right, D::Up, {kCornerUpLeft, -90}},
    };
    for (const Row& row : kRows)
        if (row.from == from && row.to == to) return row.arrow;
    // A reversal such as Up then Down matches no row, and the cell is then left without an arrow.
    return std::nullopt;
}

bool TileDirectionU::CheckAddKeyPoint_Editor(int lastKeyPoint, int currentKeyPoint) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig) return false;
    const int r1 = TileU::GetRow(lastKeyPoint), c1 = TileU::GetCol(lastKeyPoint);
    const int r2 = TileU::GetRow(currentKeyPoint), c2 = TileU::GetCol(currentKeyPoint);
    // Cells that differ in both row and column have no straight run between them.
    if (r1 != r2 && c1 != c2) return false;
    const bool sameRow = r1 == r2;
    // Ordering the ends lets a path run either way: going from column 5 back to column 2 of one
    // row tests columns 2, 3, 4 and 5. Both end cells are tested as well as those between.
    const int from = sameRow ? std::min(c1, c2) : std::min(r1, r2);
    const int to = sameRow ? std::max(c1, c2) : std::max(r1, r2);
    for (int k = from; k <= to; ++k)
        if (IsBare(*editor->levelConfig, sameRow ? TileU::GetIndex(r1, k) : TileU::GetIndex(k, c1))) return false;
    return true;
}

void TileDirectionU::DrawTileDirection_Editor() {
    LEMgr* editor = LEMgr::Instance();
    // With no path being drawn, earlier marks are left alone; a path with an empty key-point list
    // does clear them.
    if (!editor || !editor->tileDirectionConfig) return;
    DrawPoints(*editor, editor->tileDirectionConfig->keyPointIndexs, &LEMgr::tileDirectionDrawObjList,
               &TerrainPreviews::pathMarks);
}

void TileDirectionU::UpdateSprite_Edit() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    DestroyAll(editor->tileDirectionPathObjList);
    // Raised before the level is checked, so that arrows still loading are dropped even when there
    // is no level to draw.
    ++Generations().arrows;
    if (!editor->levelConfig) return;
    for (const auto& [first, path] : editor->levelConfig->tileDirectionDic) {
        if (!path) continue;
        // The path supplies only the cells; the pair of directions is read from each cell's own
        // tile config.
        for (const auto& [tile, in] : path->index_MoveDirection1) {
            auto config = editor->levelConfig->GetTileConfig(tile);
            LEGridItem* cell = Cell(*editor, tile);
            if (config && cell) SetMoveDirectionObj_Editor(*config, cell->tileTrans.Get());
        }
    }
}

void TileDirectionU::SetMoveDirectionObj_Editor(const TileConfig& tileConfig, Node* parent) {
    LEMgr* editor = LEMgr::Instance();
    const auto arrow = ArrowFor(tileConfig.moveFromDirection, tileConfig.moveToDirection);
    if (!editor || !parent || !arrow) return;
    // Read, not raised: all the arrows of one redraw share a number. Raising it here would make
    // each cell discard the arrows of the cells before it that are still loading.
    const int now = Generations().arrows;
    const float degrees = arrow->degrees;
    AssetUEx::Instantiate(*editor, arrow->path, parent,
                          InstanceCallback([now, degrees](const std::string&, Node* object) {
                              if (!object) return;
                              if (!LEMgr::Instance() || Generations().arrows != now) {
                                  object->GetWorld().Destroy(*object);
                                  return;
                              }
                              OnLoad(*object);
                              object->SetLocalRotation(degrees);
                          }));
}

// Listing the arrow is what lets the next UpdateSprite_Edit destroy it.
void TileDirectionU::OnLoad(Node& arrow) {
    if (LEMgr* editor = LEMgr::Instance()) editor->tileDirectionPathObjList.emplace_back(arrow);
    EditorOrderU::SetOrder(arrow, OrderInLayer::TileDirection);
}

// --- Portals ------------------------------------------------------------------------------------------------------

int PortalU::GetPortalRotate(DirectionType direction) {
    return static_cast<int>(DirectionTurn::Degrees(DirectionType::Down, direction));
}

// Takes over lineObj whatever the answer: it is destroyed on refusal and otherwise recorded as the
// pair's link. A null line is accepted and stored as an empty reference.
bool PortalU::Add_Edit(LEGridItem& enter, LEGridItem& exit, Node* lineObj) {
    LEMgr* editor = LEMgr::Instance();
    // A portal into its own cell would send a piece round for ever.
    if (!editor || !editor->levelConfig || enter.tileIndex == exit.tileIndex) {
        if (lineObj) lineObj->GetWorld().Destroy(*lineObj);
        return false;
    }
    auto portal = std::make_shared<PortalConfig>();
    portal->enterElementIndex = enter.tileIndex;
    portal->exitElementIndex = exit.tileIndex;
    editor->portalLineObjDic.Set(portal, lineObj ? Ref<Node>(*lineObj) : Ref<Node>());
    editor->levelConfig->portalConfigList.push_back(portal);
    // The link goes under the enter cell's top node, the same parent UpdateSprite_Edit gives a
    // redrawn one.
    if (lineObj)
        if (Node* top = enter.TopTrans.Get()) lineObj->SetParent(top);
    SetPortalEnterExit_Edit(portal, enter.portalTrans.Get(), exit.portalTrans.Get());
    return true;
}

// Only the pair's own ends go: a cell may hold an end of another pair too.
void PortalU::RemovePortal_Edit(const std::shared_ptr<PortalConfig>& portalConfig) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !portalConfig) return;
    if (const Ref<Node>* line = editor->portalLineObjDic.Find(portalConfig)) DestroyOne(*line);
    editor->portalLineObjDic.Remove(portalConfig);
    if (const auto* ends = editor->portalEndObjDic.Find(portalConfig)) {
        DestroyOne(ends->first);
        DestroyOne(ends->second);
    }
    // Ends of this pair that are still loading find no entry here on arrival and destroy
    // themselves. The generation stays as it is, since raising it would also drop the loading ends
    // of other pairs.
    editor->portalEndObjDic.Remove(portalConfig);
    if (editor->levelConfig) std::erase(editor->levelConfig->portalConfigList, portalConfig);
}

void PortalU::UpdateSprite_Edit() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    for (const auto& [portal, line] : editor->portalLineObjDic) DestroyOne(line);
    editor->portalLineObjDic.Clear();
    for (const auto& [portal, ends] : editor->portalEndObjDic) {
        DestroyOne(ends.first);
        DestroyOne(ends.second);
    }
    editor->portalEndObjDic.Clear();
    // Needed besides clearing the entries: the same pairs are entered again below, so an end from
    // the earlier drawing would find its pair and be taken for a new one.
    ++Generations().portalEnds;
    if (!editor->levelConfig) return;
    for (const auto& portal : editor->levelConfig->portalConfigList) {
        if (!portal) continue;
        LEGridItem* enter = Cell(*editor, portal->enterElementIndex);
        LEGridItem* exit = Cell(*editor, portal->exitElementIndex);
        // A pair with an end outside the grid's cells stays in the level but is not drawn.
        if (!enter || !exit) continue;
        Node* top = enter->TopTrans.Get();
        if (Node* line = EditorDrawLineU::Draw(enter->GetNode().WorldPosition(), exit->GetNode().WorldPosition(), top))
            editor->portalLineObjDic.Set(portal, Ref<Node>(*line));
        SetPortalEnterExit_Edit(portal, enter->portalTrans.Get(), exit->portalTrans.Get());
    }
}

void PortalU::SetPortalEnterExit_Edit(const std::shared_ptr<PortalConfig>& portalConfig, Node* enterParent,
                                      Node* exitParent) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig || !portalConfig) return;
    // A missing tile config falls back to Down, which is a turn of 0 degrees.
    auto enterTile = editor->levelConfig->GetTileConfig(portalConfig->enterElementIndex);
    auto exitTile = editor->levelConfig->GetTileConfig(portalConfig->exitElementIndex);
    const int now = Generations().portalEnds;
    const auto load = [&](std::string_view path, Node* parent, DirectionType direction, bool isEnter) {
        if (!parent) return;
        const auto degrees = static_cast<float>(GetPortalRotate(direction));
        // Held weakly, so that a load under way does not keep a removed pair alive.
        std::weak_ptr<PortalConfig> pair = portalConfig;
        AssetUEx::Instantiate(*editor, path, parent,
                              InstanceCallback([now, degrees, pair, isEnter](const std::string&, Node* end) {
                                  if (!end) return;
                                  LEMgr* live = LEMgr::Instance();
                                  auto owner = pair.lock();
                                  auto* ends = live && owner ? live->portalEndObjDic.Find(owner) : nullptr;
                                  if (!ends || Generations().portalEnds != now) {
                                      end->GetWorld().Destroy(*end);
                                      return;
                                  }
                                  end->SetLocalRotation(degrees);
                                  EditorClipU::SetClip(*end);
                                  (isEnter ? ends->first : ends->second) = Ref<Node>(*end);
                              }));
    };
    // The entry must exist before either load, because an arriving end is destroyed when its pair
    // has none. Both callers here bring a pair with no ends recorded, so nothing is overwritten.
    editor->portalEndObjDic.Set(portalConfig, {});
    // The enter end turns with the direction pieces leave its cell, the exit end with the
    // direction they come into its cell: an enter cell that moves Left gives -90.
    load(kEnterTemplate, enterParent, enterTile ? enterTile->moveToDirection : DirectionType::Down, true);
    load(kExitTemplate, exitParent, exitTile ? exitTile->moveFromDirection : DirectionType::Down, false);
}

void PortalU::MovePortalLineWithScrollContent_Edit(float offsetDis_x, float offsetDis_y) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    // Added to the points on each call, so it is the distance scrolled since the last call, not
    // the total: two calls with (0, 5) move a link by (0, 10).
    const glm::vec2 offset(offsetDis_x, offsetDis_y);
    for (const auto& [portal, line] : editor->portalLineObjDic)
        if (Node* node = line.Get())
            if (auto* renderer = node->Get<LineRenderer>())
                for (glm::vec2& point : renderer->points) point += offset;
}

// --- Conveyors ----------------------------------------------------------------------------------------------------

void ConveyorU::UpdateSprite_Edit() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    // Each belt removes its cells while the list still holds it; this happens even when no level
    // is there to draw from.
    for (const auto& belt : editor->conveyorList)
        if (belt) belt->DestroyConveyorCell_Edit();
    editor->conveyorList.clear();
    if (!editor->levelConfig) return;
    for (const auto& [first, config] : editor->levelConfig->conveyorDic) {
        if (!config) continue;
        auto belt = std::make_shared<Conveyor>();
        belt->Init_Edit(config);
        editor->conveyorList.push_back(std::move(belt));
    }
}

void ConveyorU::DrawTmpPoint_Editor() {
    LEMgr* editor = LEMgr::Instance();
    // With no conveyor being edited, the points already drawn stay as they are.
    if (!editor || !editor->currentEditConveyorConfig) return;
    DrawPoints(*editor, editor->currentEditConveyorConfig->editPointIndexList, &LEMgr::conveyorDrawObjList,
               &TerrainPreviews::conveyorMarks);
}

// --- Chains of other kinds ----------------------------------------------------------------------------------------

void EditorChainU::DrawBowTieChain() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    // A copy: the list may change while the marks are on their way.
    const std::vector<int> chain = editor->bowTieTmpIndexList;
    DrawPoints(*editor, chain, &LEMgr::bowTieTmpPointObjList, &TerrainPreviews::bowTieMarks);
}

void EditorChainU::MoveChainLinesWithScrollContent_Edit(float offsetDis_x, float offsetDis_y) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    const glm::vec2 offset(offsetDis_x, offsetDis_y);
    // These lists mix marks and lines. Only objects with a LineRenderer are shifted here, by the
    // step since the last call, as with portal links.
    for (DrawnList drawn :
         {&LEMgr::tileDirectionDrawObjList, &LEMgr::conveyorDrawObjList, &LEMgr::bowTieTmpPointObjList})
        for (const Ref<Node>& object : editor->*drawn)
            if (Node* node = object.Get())
                if (auto* line = node->Get<LineRenderer>())
                    for (glm::vec2& point : line->points) point += offset;
}

}  // namespace vr
