/*
 * Turns a belt's list of cells into piece names and switches on the matching child in one
 * belt-cell object per cell. PieceNames works out the names for both ways of laying a belt: Init
 * places pooled objects on the board directly, while Init_Edit asks for prefab instances under the
 * editor's grid items and finishes each in a callback. A generation number ties those callbacks to
 * the layout that asked for them, so late ones cannot add cells to a newer preview.
 */
#include "board/terrain/Conveyor.h"

#include "board/grid/MapU.h"
#include "board/grid/TileU.h"
#include "core/AssetQueue.h"
#include "core/ObjectPool.h"
#include "editor/EditorClipU.h"
#include "editor/EditorOrderU.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "play/pools/TilePool.h"

namespace vr {

VR_REGISTER_COMPONENT(ConveyorCell)

namespace {

std::string Name(DirectionType direction) { return std::string(EnumName(direction)); }

// Arrival then departure; where the belt goes straight on, the straight piece.
std::string Turn(DirectionType arriving, DirectionType leaving) {
    if (arriving == leaving) return Name(leaving);
    return Name(arriving) + Name(leaving);
}

}  // namespace

std::string ConveyorCell::FirstPieceName(DirectionType preDirection, DirectionType nextDirection, bool isLoop) {
    // Nothing comes before the first cell of an open belt, so preDirection is ignored and only the
    // way out names the piece.
    if (!isLoop) return Name(nextDirection);
    return Turn(DirectionU::getReverseDirection(preDirection), nextDirection);
}

std::string ConveyorCell::LastPieceName(DirectionType preDirection, bool isLoop) {
    // A closed belt's last cell is its first, which already shows the joint.
    return isLoop ? std::string() : Name(DirectionU::getReverseDirection(preDirection));
}

std::string ConveyorCell::MiddlePieceName(DirectionType preDirection, DirectionType nextDirection) {
    // Neighbours on opposite sides make a straight run with a single name. Otherwise, with the
    // previous cell to the Left and the next one Up, the belt arrives going Right, and the name is
    // Right followed by Up.
    if (DirectionU::IsXiangFan(preDirection, nextDirection)) return Name(nextDirection);
    return Name(DirectionU::getReverseDirection(preDirection)) + Name(nextDirection);
}

void ConveyorCell::InitFirst(DirectionType preDirection, DirectionType nextDirection, bool isLoop) {
    Show(FirstPieceName(preDirection, nextDirection, isLoop));
}

void ConveyorCell::InitLast(DirectionType preDirection, bool isLoop) { Show(LastPieceName(preDirection, isLoop)); }

void ConveyorCell::InitMiddle(DirectionType preDirection, DirectionType nextDirection) {
    Show(MiddlePieceName(preDirection, nextDirection));
}

void ConveyorCell::Show(const std::string& piece) {
    if (piece.empty()) return;
    Node* child = GetNode().Find(piece);
    if (!child) {
        // Cells that are not neighbours in a row or column have no piece that joins them.
        Log::Warn("ConveyorCell: no piece {}", piece);
        return;
    }
    // Pieces shown earlier are not switched off, so a cell must come with its pieces off.
    child->SetActive(true);
}

std::vector<std::string> Conveyor::PieceNames(const ConveyorConfig& config) {
    const std::vector<int>& cells = config.editPointIndexList;
    const size_t m = cells.size();
    // Sized up front, so even the early return gives one name per cell, as the callers' indexing
    // expects.
    std::vector<std::string> names(m);
    const bool loop = config.IsFirstEqualLast;
    // A belt needs a second cell to look toward; a single cell, closed on itself or not, shows nothing.
    if (m < (loop ? 3u : 2u)) return names;
    auto toward = [&](size_t from, size_t to) { return TileU::GetDirection4(cells[from], cells[to]); };
    // Round a closed belt, the cell before the first is the last but one.
    const DirectionType firstPre = loop ? toward(0, m - 2) : DirectionType::None;
    // Example: a closed belt A, B, C, D, A with B right of A and D below it looks Down to D, so it
    // arrives going Up and leaves Right: Up followed by Right.
    names[0] = ConveyorCell::FirstPieceName(firstPre, toward(0, 1), loop);
    for (size_t k = 1; k + 1 < m; ++k) names[k] = ConveyorCell::MiddlePieceName(toward(k, k - 1), toward(k, k + 1));
    names[m - 1] = ConveyorCell::LastPieceName(toward(m - 1, m - 2), loop);
    return names;
}

void Conveyor::Init(std::shared_ptr<ConveyorConfig> config) {
    Config = std::move(config);
    if (!Config) return;
    RemainStep = Config->Step;
    if (Config->editPointIndexList.empty()) return;
    FirstPointIndex = Config->GetFirstEditTilePoint();
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetCommonPool(ConveyorCell::kPrefabFolder, ConveyorCell::kPrefabName) : nullptr;
    if (!pool) return;
    const std::vector<std::string> names = PieceNames(*Config);
    for (size_t k = 0; k < names.size(); ++k) {
        Node* cell = pool->ApplyObject();
        // Cells placed so far stay; the rest of the belt gets none.
        if (!cell) return;
        cell->SetWorldPosition(MapU::GetTilePosition(Config->editPointIndexList[k]));
        // The repeated last cell of a closed belt gets an object too, which shows nothing over the
        // first.
        if (auto* piece = cell->Get<ConveyorCell>()) piece->Show(names[k]);
    }
}

void Conveyor::Init_Edit(std::shared_ptr<ConveyorConfig> config) {
    // Runs before the checks, so a null config still clears the old preview.
    DestroyConveyorCell_Edit();
    Config = std::move(config);
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !Config) return;
    // Any later Init_Edit or DestroyConveyorCell_Edit raises the counter, and callbacks carrying
    // this number then no longer match.
    const int generation = ++generation_;
    const std::vector<std::string> names = PieceNames(*Config);
    for (size_t k = 0; k < names.size(); ++k) {
        auto* item = editor->mapGridItemDic.Find(Config->editPointIndexList[k]);
        Node* parent = item && item->Get() ? item->Get()->TopTrans.Get() : nullptr;
        if (!parent) continue;
        // The belt must be held by a shared_ptr: without one, weak_from_this is empty and every
        // arriving cell is destroyed. The name is copied because the callback may outlive the
        // local list.
        AssetUEx::Instantiate(
            *editor, kPrefabPath, parent,
            InstanceCallback([self = weak_from_this(), generation, name = names[k]](const std::string&, Node* cell) {
                if (!cell) return;
                auto belt = self.lock();
                if (!belt || generation != belt->generation_) {
                    cell->GetWorld().Destroy(*cell);
                    return;
                }
                if (auto* piece = cell->Get<ConveyorCell>()) piece->Show(name);
                // On the editor's cells, over their backgrounds and under the gravity arrows.
                EditorOrderU::SetOrder(*cell, OrderInLayer::Conveyor);
                EditorClipU::SetClip(*cell);
                belt->conveyorCellObjList.emplace_back(*cell);
            }));
    }
}

void Conveyor::DestroyConveyorCell_Edit() {
    // Cells still loading are in no list yet; only the changed number turns them away.
    ++generation_;
    for (const Ref<Node>& cell : conveyorCellObjList)
        if (Node* node = cell.Get()) node->GetWorld().Destroy(*node);
    conveyorCellObjList.clear();
}

}  // namespace vr
