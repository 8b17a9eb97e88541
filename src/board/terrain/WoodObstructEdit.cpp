// The level editor's wall tool: adding and removing walls on the edited level, and the previews on its grid.
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/LevelConfigU.h"
#include "board/terrain/ObstructCell.h"
#include "board/terrain/ObstructConfig.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace vr {
namespace {

// Previews asked for and not yet arrived, one request per first cell: the sides of walls added meanwhile wait with
// it, so a cell never gets two wall objects. A rebuild starts a new generation; what an older one asked for is
// thrown away when it arrives.
struct WallPreviewState {
    int generation = 0;
    // A cell has an entry here just while its request is open, and the entry holds the sides to
    // switch on when the object comes.
    OrderedMap<int, std::vector<DirectionType>> pending;
};

WallPreviewState& Previews() { return CoreState::Current().Store<WallPreviewState>(); }

DirectionType SideOf(WoodObstructU::EditSecondObstructType type) {
    using T = WoodObstructU::EditSecondObstructType;
    switch (type) {
        case T::Up:
            return DirectionType::Up;
        case T::Down:
            return DirectionType::Down;
        case T::Left:
            return DirectionType::Left;
        case T::Right:
            return DirectionType::Right;
        default:
            return DirectionType::None;
    }
}

// Finishes one request: drops it if it is outdated, otherwise hands the waiting sides to the new
// wall object and lists it for its cell.
void OnPreviewArrived(int generation, int cell, Node* instance) {
    WallPreviewState& state = Previews();
    LEMgr* editor = LEMgr::Instance();
    auto* wall = instance ? instance->Get<WoodObstruct>() : nullptr;
    // This test comes before the pending list is touched. An outdated arrival must not use up the
    // sides that wait for a newer request on the same cell.
    if (generation != state.generation || !editor) {
        if (instance) instance->GetWorld().Destroy(*instance);
        return;
    }
    std::vector<DirectionType> sides;
    // The sides are moved out first, as removing the entry ends the life of the list that the
    // pointer leads to.
    if (auto* waiting = state.pending.Find(cell)) sides = std::move(*waiting);
    // The entry goes even when no usable object came, so that the cell does not look as if a
    // request were still open.
    state.pending.Remove(cell);
    if (!wall) return;
    for (DirectionType side : sides) wall->Add(side);
    // Once listed here, the object takes further sides straight from the loop in
    // UpdateSprite_Edit, should that loop still be running.
    editor->obstructDic.Set(cell, Ref<Obstruct>(*wall));
}

}  // namespace

void WoodObstructU::AddObstruct_Edit(int tileIndex, EditSecondObstructType directionType, ObstructType obstructType) {
    auto level = LevelConfigU::GetCurrentLevelConfig();
    if (!level) return;
    const DirectionType side = SideOf(directionType);
    const int neighbour = side == DirectionType::None ? 0 : TileU::GetIndex_ByDirection(tileIndex, side);
    auto& walls = level->obstructConfigList;
    const bool present = std::ranges::any_of(walls, [&](const auto& wall) {
        return wall && wall->tileIndex1 == neighbour && wall->tileIndex2 == tileIndex;
    });
    if (present) return;
    // The order decides where the preview hangs, because previews are kept by first cell. A wall
    // added on the Up side of a cell is stored with the upper cell first, and its plank shows on
    // that cell's Down side.
    walls.push_back(std::make_shared<ObstructConfig>(ObstructConfig{neighbour, tileIndex, obstructType}));
}

void WoodObstructU::RemoveObstruct_Edit(int tileIndex) {
    auto level = LevelConfigU::GetCurrentLevelConfig();
    if (!level) return;
    const std::vector<int> near = TileU::GetIndexList_Near4(tileIndex);
    // A record that joins the cell to one that is not among its four neighbours stays, and so does
    // an empty record.
    std::erase_if(level->obstructConfigList, [&](const auto& wall) {
        if (!wall) return false;
        const bool first = wall->tileIndex1 == tileIndex && std::ranges::find(near, wall->tileIndex2) != near.end();
        const bool second = wall->tileIndex2 == tileIndex && std::ranges::find(near, wall->tileIndex1) != near.end();
        return first || second;
    });
}

// Clears the old previews and goes through the walls again. Each wall meets one of three cases for
// its first cell: an object is there and takes the side, a request is open and the side waits with
// it, or a new request is made.
void WoodObstructU::UpdateSprite_Edit() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    WallPreviewState& state = Previews();
    ++state.generation;
    // The open requests now belong to an older generation, and their objects will be destroyed on
    // arrival. Sides added to them would be lost, so each cell must start a new request.
    state.pending.Clear();
    for (const auto& [cell, preview] : editor->obstructDic)
        if (Obstruct* wall = preview.Get()) wall->GetWorld().Destroy(wall->GetNode());
    editor->obstructDic.Clear();
    auto level = editor->levelConfig;
    if (!level) return;
    for (const auto& wall : level->obstructConfigList) {
        if (!wall) continue;
        const int cell = wall->tileIndex1;
        const DirectionType side = TileU::GetDirection4(cell, wall->tileIndex2);
        if (auto* shown = editor->obstructDic.Find(cell); shown && shown->Get()) {
            shown->Get()->Add(side);
            continue;
        }
        // With two walls whose first cell is 7, the first wall asks for the object and the second
        // only adds its side to the list, so one object arrives with both planks.
        if (auto* waiting = state.pending.Find(cell)) {
            waiting->push_back(side);
            continue;
        }
        auto* item = editor->mapGridItemDic.Find(cell);
        LEGridItem* gridCell = item ? item->Get() : nullptr;
        Node* parent = gridCell ? gridCell->commonTrans.Get() : nullptr;
        if (!parent || wall->obstructType != ObstructType::WoodObstruct) continue;
        // The side is stored before the request goes out, so a callback that runs within the call
        // would already find it.
        state.pending.Set(cell, {side});
        AssetUEx::Instantiate(*editor, WoodObstruct::kPrefabPath, parent,
                              InstanceCallback([generation = state.generation, cell](const std::string&, Node* node) {
                                  OnPreviewArrived(generation, cell, node);
                              }));
    }
}

}  // namespace vr
