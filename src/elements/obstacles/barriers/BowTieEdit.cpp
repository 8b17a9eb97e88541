// The level editor's ribbons between linked bow ties.
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "editor/EditorOrderU.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "elements/obstacles/barriers/BowTie.h"
#include "engine/scene/World.h"

#include <set>
#include <utility>

namespace vr {
namespace {

constexpr std::string_view kLineTemplate = "Prefabs/Element/Barrier/BowTie/BowTieLine";
// A ribbon starts in the cell of one end and reaches this far towards the other.
constexpr float kReach = 0.4f;
constexpr float kQuarterTurn = 90.0f;

// A redraw starts a new generation; ribbons an older redraw asked for are thrown away when they arrive.
struct BowTieLineEditState {
    int generation = 0;
};

int& Generation() { return CoreState::Current().Store<BowTieLineEditState>().generation; }

// Lays an arrived ribbon from its cell towards the neighbour: along a row as it is drawn, turned for a column; a
// neighbour not beside the cell leaves it where it is.
void LayTowards(Node& ribbon, int from, int to) {
    if (!TileU::IsNear4(from, to)) return;
    glm::vec3 at = ribbon.LocalPosition();
    switch (TileU::GetDirection4(from, to)) {
        case DirectionType::Up:
            at.y += kReach;
            ribbon.SetLocalRotation(kQuarterTurn);
            break;
        case DirectionType::Down:
            at.y -= kReach;
            ribbon.SetLocalRotation(kQuarterTurn);
            break;
        case DirectionType::Left:
            at.x -= kReach;
            break;
        case DirectionType::Right:
            at.x += kReach;
            break;
        default:
            return;
    }
    ribbon.SetLocalPosition(at);
}

}  // namespace

void BowTieU::UpdateLine_Edit() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    const int generation = ++Generation();
    for (const Ref<Node>& line : editor->bowTieLineObjList)
        if (Node* ribbon = line.Get()) ribbon->GetWorld().Destroy(*ribbon);
    editor->bowTieLineObjList.clear();
    if (!editor->levelConfig) return;
    for (const auto& graph : editor->levelConfig->bowTieGraphList) {
        if (!graph) continue;
        std::set<std::pair<int, int>> drawn;
        for (const auto& node : graph->Nodes)
            for (const GraphNode* neighbour : node->Neighbors) {
                const int from = node->Data, to = neighbour->Data;
                if (!drawn.insert(std::minmax(from, to)).second) continue;
                auto* item = editor->mapGridItemDic.Find(from);
                Node* parent = item && item->Get() ? item->Get()->commonTrans.Get() : nullptr;
                if (!parent) continue;
                AssetUEx::Instantiate(*editor, kLineTemplate, parent,
                                      InstanceCallback([generation, from, to](const std::string&, Node* ribbon) {
                                          if (!ribbon) return;
                                          LEMgr* live = LEMgr::Instance();
                                          if (!live || generation != Generation()) {
                                              ribbon->GetWorld().Destroy(*ribbon);
                                              return;
                                          }
                                          LayTowards(*ribbon, from, to);
                                          live->bowTieLineObjList.emplace_back(*ribbon);
                                          EditorOrderU::SetOrder(*ribbon, OrderInLayer::BowTieLie);
                                      }));
            }
    }
}

}  // namespace vr
