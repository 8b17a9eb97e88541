// The level editor's ribbons between linked bow ties, and the chain of bow ties being clicked into a group.
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "editor/EditorOrderU.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "editor/authoring/TerrainU.h"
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

// Lays an arrived ribbon from its cell towards the linked one: along a row as it is drawn, turned for a column; a
// linked cell in neither its row nor its column leaves it where it is.
void LayTowards(Node& ribbon, int from, int to) {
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

// A group while it is merged: each node's tile with the tiles it links to. Links are kept by tile, not by node, so
// that a node dropped from one group in the merge leaves no link pointing at it.
using LinkedTiles = std::vector<std::pair<int, std::vector<int>>>;

LinkedTiles TilesOf(const BowTie::Graph& graph) {
    LinkedTiles tiles;
    for (const auto& node : graph.Nodes) {
        auto& [tile, links] = tiles.emplace_back(node->Data, std::vector<int>());
        for (const BowTieU::GraphNode* neighbour : node->Neighbors) links.push_back(neighbour->Data);
    }
    return tiles;
}

std::vector<int>* LinksOf(LinkedTiles& tiles, int tile) {
    for (auto& [held, links] : tiles)
        if (held == tile) return &links;
    return nullptr;
}

std::shared_ptr<BowTie::Graph> GraphOf(const LinkedTiles& tiles) {
    auto graph = std::make_shared<BowTie::Graph>();
    for (const auto& [tile, links] : tiles) graph->AddNode(tile);
    for (size_t i = 0; i < tiles.size(); ++i)
        for (int link : tiles[i].second)
            if (auto* neighbour = UndirectedGraphU::GetGraphNodeByValue(*graph, link))
                graph->Nodes[i]->Neighbors.push_back(neighbour);
    return graph;
}

// Folds the group into the chain's when they share a bow tie: each shared node's links join the chain's node of
// that tile, and the group's other nodes are appended. False when they share none.
bool FoldInto(LinkedTiles& chain, const BowTie::Graph& group) {
    LinkedTiles other = TilesOf(group);
    bool shared = false;
    for (auto it = other.begin(); it != other.end();) {
        std::vector<int>* links = LinksOf(chain, it->first);
        if (!links) {
            ++it;
            continue;
        }
        shared = true;
        links->insert(links->end(), it->second.begin(), it->second.end());
        it = other.erase(it);
    }
    if (shared) chain.insert(chain.end(), other.begin(), other.end());
    return shared;
}

}  // namespace

void BowTieU::AddBowTieLineDone() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig || editor->bowTieTmpIndexList.empty()) return;
    BowTie::Graph clicked;
    clicked.Init(editor->bowTieTmpIndexList);
    editor->bowTieTmpIndexList.clear();
    LinkedTiles chain = TilesOf(clicked);
    // Groups are folded in list order, each into the chain as the groups before it left it.
    std::vector<std::shared_ptr<BowTie::Graph>> kept;
    for (auto& group : editor->levelConfig->bowTieGraphList)
        if (!group || !FoldInto(chain, *group)) kept.push_back(std::move(group));
    kept.push_back(GraphOf(chain));
    editor->levelConfig->bowTieGraphList = std::move(kept);
    for (const Ref<Node>& drawn : editor->bowTieTmpPointObjList)
        if (Node* mark = drawn.Get()) mark->GetWorld().Destroy(*mark);
    editor->bowTieTmpPointObjList.clear();
    UpdateLineSprite_Edit();
}

void BowTieU::DrawTmpPoint_Editor() { EditorChainU::DrawBowTieChain(); }

void BowTieU::UpdateLineSprite_Edit() {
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
