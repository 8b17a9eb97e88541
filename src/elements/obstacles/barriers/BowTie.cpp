/*
 * Runs a layered bow that can be linked to others through a graph whose nodes hold cell numbers. A
 * hit takes one layer and ends either in ShakeWave, while layers remain, or in Destroyed and its
 * DestructionWave. Both waves use RingWalk, which turns distance in links into a delay. InitGraph
 * has to run before either wave, because without currentGraph they do nothing. Delayed steps hold
 * the graph so that their raw node pointers stay valid, and those acting on a bow also compare
 * returnToPoolTimes, so that a reused bow is left alone.
 */
#include "elements/obstacles/barriers/BowTie.h"

#include "app/AudioMgr.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/LevelConfigU.h"
#include "core/BoardKinds.h"
#include "elements/obstacles/barriers/BarrierU.h"
#include "elements/obstacles/barriers/BowTieLine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"

#include <fmt/format.h>
#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(BowTie)

VR_BOARD_KIND(BarrierElementType::BowTie1, BarrierElementType::BowTie5, .folder = "BowTie/",
              .goal = LevelCollectType::BowTie, .goalPicture = "BowTie1", .unlockPicture = "BowTie",
              .palette = "BowTie")

namespace {
using GraphNode = BowTie::GraphNode;

// A ribbon that vanishes is destroyed this long after its vanishing starts.
constexpr float kLineDestroySeconds = 0.5f;
constexpr float kAttackRaiseSeconds = 0.5f;
constexpr int kMaxLayers = 5;

// Null for an empty cell or another kind of element, so callers can treat a node's cell as
// possibly having no bow.
BowTie* BowTieOn(int cell) {
    ElementSprite* element = TileMgr::GetElementSprite(cell);
    return element && element->Kind().IsA(BowTie::StaticKind()) ? static_cast<BowTie*>(element) : nullptr;
}

// The animation of a layer count: the count itself from 2 to 5, and 1 for any other.
std::string LayerName(std::string_view stem, int layers) {
    // With the stem "Break", 3 layers give "Break3", while 0, 1 and 6 all give "Break1".
    return fmt::format("{}{}", stem, layers >= 2 && layers <= kMaxLayers ? layers : 1);
}

bool InRowOrColumn(const GraphNode& node, int row, int col) {
    return TileU::GetRow(node.Data) == row || TileU::GetCol(node.Data) == col;
}

// Compares addresses, not cell numbers, so the nodes and the list must come from the same graph
// object.
bool Holds(const std::vector<const GraphNode*>& nodes, const GraphNode* node) {
    return std::ranges::find(nodes, node) != nodes.end();
}

// A ribbon is looked up under both orders of its ends: cells 12 and 13 give "1213" and "1312". The
// names must match those the lines were stored under. Null when the pair has no ribbon, or has one
// no longer.
std::shared_ptr<BowTieLine> LineBetween(const BowTieGraphLine& lines, const GraphNode& a, const GraphNode& b) {
    const std::string ab = std::to_string(a.Data) + std::to_string(b.Data);
    const std::string ba = std::to_string(b.Data) + std::to_string(a.Data);
    return lines.GetLine(ab, ba);
}

// Walks a group outward from the start, ring by ring: a node passes the test or not, and a node that passes is
// visited, acted on with its ring number and has its neighbours walked in the next ring. With markFirst a node is
// visited before its test, so that a node that fails is not met again. The walk stops when act returns false.
template <typename Test, typename Act>
void RingWalk(const GraphNode& start, bool markFirst, Test test, Act act) {
    // The start counts as visited from the outset, so act never receives it; callers deal with
    // their own node before the walk.
    std::vector<const GraphNode*> visited = {&start};
    std::vector<const GraphNode*> frontier(start.Neighbors.begin(), start.Neighbors.end());
    for (int ring = 1; !frontier.empty() && ring <= BowTie::kMaxRings; ++ring) {
        std::vector<const GraphNode*> next;
        for (const GraphNode* node : frontier) {
            // A node can be queued by several neighbours; only its first visit counts, which gives
            // it the lowest ring number it can have.
            if (!node || Holds(visited, node)) continue;
            if (markFirst) visited.push_back(node);
            if (!test(*node)) continue;
            if (!markFirst) visited.push_back(node);
            for (const GraphNode* neighbour : node->Neighbors) next.push_back(neighbour);
            // This ends the whole walk, including the nodes of this ring that are still waiting.
            if (!act(*node, ring)) return;
        }
        frontier = std::move(next);
    }
}
}  // namespace

// --- The bow ---------------------------------------------------------------------------------------------------

void BowTie::OnEnable() {
    Super::OnEnable();
    isInClearing = false;
    // A reused bow may stand on another cell, so the group of its last use must not be kept.
    currentGraph = nullptr;
    PlayIdle();
}

void BowTie::UpdateElementSprite() {
    Super::UpdateElementSprite();
    PlayIdle();
}

// currentGraph is not cleared here, because LeaveAfterWave still works with a node of that group
// after this call and drops the group last.
void BowTie::MarkDestryAndReturnPool() {
    Super::MarkDestryAndReturnPool();
    isInClearing = false;
}

void BowTie::PlaySound_BeAttacked() { AudioMgr::PlaySound("LevelScene/SFX_Elements_BowDown"); }

void BowTie::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) effects->SetBarrierParticlePool(kBreakParticle);
    if (TilePool* pools = TilePool::Instance()) pools->SetCommonPool(kLineFolder, kLineName);
}

void BowTie::PlaySpine(std::string_view name, bool loop, bool completes) {
    ClipPlayer* spine = spineAnimation.Get();
    // Without an animation the completion never comes either, so a caller that relies on it needs
    // its own way on, as BeAttacked has.
    if (!spine) return;
    ClipPlay play{.loop = loop};
    if (completes) play.onComplete = OwnedCallback<>(*this, [this] { BreakCompleted(); });
    spine->Play(name, std::move(play));
}

void BowTie::PlayIdle() { PlaySpine(LayerName("ide", ShowHp()), true, false); }

void BowTie::BreakCompleted() { UpdateElementSprite(); }

void BowTie::InitGraph() {
    if (currentGraph) return;
    auto level = LevelConfigU::GetCurrentLevelConfig();
    if (!level) return;
    // The first group holding the cell wins. When none does, currentGraph stays null and the next
    // call searches again.
    for (const auto& graph : level->bowTieGraphList)
        if (graph && UndirectedGraphU::GetGraphNodeByValue(*graph, tileIndex)) {
            currentGraph = graph;
            return;
        }
}

std::shared_ptr<BowTieGraphLine> BowTie::GraphLine() const {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !currentGraph) return nullptr;
    // The ribbons are keyed by the graph's address, so currentGraph must be the level's own object
    // and not an equal copy.
    const auto* lines = logic->bowTieGraphLineDic.Find(currentGraph.get());
    return lines ? *lines : nullptr;
}

// Takes one layer per call; the arguments are not used. A bow going from 3 layers to 2 plays
// "Break3", and when that ends BreakCompleted brings in the idle of 2 layers. A bow going from 1
// to 0 is destroyed at once.
void BowTie::BeAttacked(int, float, bool, bool) {
    if (ShowHp() < 1) {
        Log::Error("扣血超过实际血量");
        return;
    }
    // A wave has already claimed this bow and LeaveAfterWave will collect it; another hit could
    // destroy and count it a second time.
    if (isInClearing) return;
    AddOrder_ByAtk(kAttackRaiseSeconds);
    ShowHp(ShowHp() - 1);
    if (ShowHp() > 0) {
        // The picture follows when the break has played; a bow without its animation shows it at once.
        if (spineAnimation.Get())
            PlaySpine(LayerName("Break", ShowHp() + 1), false, true);
        else
            UpdateElementSprite();
        // The group may not have been looked up yet, and ShakeWave gives up without it.
        InitGraph();
        ShakeWave();
    } else {
        Destroyed();
        if (LevelTargetMgr::IsNeedCollect(collectType, false)) Collected();
    }
    PlaySound_BeAttacked();
}

// A click costs no layer; it only sends the same quiver that a surviving hit does.
void BowTie::OnTouchClick() {
    AudioMgr::PlaySound("LevelScene/SFX_Elements_BowClick");
    PlayAnimation("ButterflyClip_Left");
    InitGraph();
    ShakeWave();
}

void BowTie::Destroyed() {
    Super::Destroyed();
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetBarrierParticlePool(kBreakParticle), BarrierU::CellPosition(tileIndex));
    // A bow with a single layer can get here without an earlier hit or click, so its group may
    // still be unknown. The wave needs it, and only afterwards is it let go.
    InitGraph();
    DestructionWave();
    currentGraph = nullptr;
}

// Gives -1 as soon as one linked bow has fewer layers or is being cleared, and the base weight
// otherwise. In a group with 3, 2 and 2 layers the first gets -1 and both others keep the base
// weight, since equals do not rule each other out.
int BowTie::GetPlaneTargetWeight(int targetIndex) {
    InitGraph();
    const GraphNode* self = currentGraph ? UndirectedGraphU::GetGraphNodeByValue(*currentGraph, tileIndex) : nullptr;
    if (!self) return Super::GetPlaneTargetWeight(targetIndex);
    bool weaker = false;
    RingWalk(
        *self, true, [](const GraphNode&) { return true; },
        [this, &weaker](const GraphNode& node, int) {
            const BowTie* other = BowTieOn(node.Data);
            weaker = other && (other->isInClearing || other->Hp() < Hp());
            return !weaker;
        });
    return weaker ? -1 : Super::GetPlaneTargetWeight(targetIndex);
}

// --- Waves -----------------------------------------------------------------------------------------------------

void BowTie::ShakeWave() {
    auto lines = GraphLine();
    const GraphNode* self = currentGraph ? UndirectedGraphU::GetGraphNodeByValue(*currentGraph, tileIndex) : nullptr;
    if (!lines || !self) return;
    // The row and column are those of the hit bow and stay fixed for the whole wave; later rings
    // do not branch into the lines of the bows they reach.
    const auto inLine = BowTieU::GetAllInLineNodes(*currentGraph, tileIndex);
    // The hit bow's own ribbons quiver at once. With A, B, C and D linked in a row and A hit, A's
    // ribbon moves now, B's at 0.1 s and C's at 0.2 s.
    BowTieU::AttackGraphNodeToNeighborsLine(*lines, *self, inLine);
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return;
    // The rings run on the level's clock, so they go on after this bow has left; each holds the group its nodes
    // belong to.
    RingWalk(
        *self, false, [&inLine](const GraphNode& node) { return Holds(inLine, &node); },
        [&](const GraphNode& node, int ring) {
            logic->After(static_cast<float>(ring) * kRingSeconds, [lines, graph = currentGraph, node = &node, inLine] {
                BowTieU::AttackGraphNodeToNeighborsLine(*lines, *node, inLine);
            });
            return true;
        });
}

// The walk itself is immediate: every bow it reaches leaves the grid during this call, and only
// the disappearing is spread over time. For a chain A, B, C with A destroyed, B starts to
// disappear at 0.1 s and leaves at 0.434 s, C at 0.2 s and 0.534 s.
void BowTie::DestructionWave() {
    auto lines = GraphLine();
    const GraphNode* self = currentGraph ? UndirectedGraphU::GetGraphNodeByValue(*currentGraph, tileIndex) : nullptr;
    if (!lines || !self) return;
    BowTieU::RemoveGraphNodeToNeighborsLine(*lines, *self);
    RingWalk(
        *self, true,
        [](const GraphNode& node) {
            // A cell without a bow, or with one that has no layers or is already being cleared,
            // blocks the wave; bows behind it go only if another path reaches them.
            const BowTie* other = BowTieOn(node.Data);
            return other && other->ShowHp() >= 1 && !other->isInClearing;
        },
        [this, &lines](const GraphNode& node, int ring) {
            if (BowTie* other = BowTieOn(node.Data))
                other->TakeOffByWave(lines, currentGraph, &node, static_cast<float>(ring) * kRingSeconds);
            return true;
        });
}

void BowTie::TakeOffByWave(const std::shared_ptr<BowTieGraphLine>& graphLine, std::shared_ptr<Graph> graph,
                           const GraphNode* node, float wait) {
    // Set before anything else, so that hits are ignored and another wave does not take this bow
    // again.
    isInClearing = true;
    // The wave's group is this bow's own; holding it keeps the node alive until the bow has left.
    currentGraph = std::move(graph);
    // The lock lasts through the wait and the disappearing, until LeaveAfterWave releases it.
    if (Tile* tile = TileMgr::GetTile(tileIndex)) tile->LockTile(TileLockType::ClearElement);
    LevelLogic* logic = LevelLogic::Instance();
    // The cell is emptied now, but the bow keeps tileIndex, which the later steps use for the
    // lock, the particle and the drop time.
    if (logic) logic->SetElementSprite(tileIndex, nullptr);
    if (logic && RemoveDeleyDropTime() > 0) TileMgr::SetDropTime(tileIndex, logic->passTime + RemoveDeleyDropTime());
    const int life = returnToPoolTimes;
    After(wait, [this, life, graphLine, graph = currentGraph, node] {
        if (returnToPoolTimes == life) DestoryedByOtherBowTie(graphLine, node);
    });
}

void BowTie::DestoryedByOtherBowTie(const std::shared_ptr<BowTieGraphLine>& graphLine,
                                    const GraphNode* waitVisitNeighbor) {
    // The clip follows the layers still left, so a bow taken with 3 layers plays "Disappear3". A
    // timer and not the end of the clip leads on, so a bow without an animation leaves as well.
    PlaySpine(LayerName("Disappear", ShowHp()), false, false);
    const int life = returnToPoolTimes;
    After(kDisappearSeconds, [this, life, graphLine, graph = currentGraph, waitVisitNeighbor] {
        if (returnToPoolTimes == life) LeaveAfterWave(graphLine, waitVisitNeighbor);
    });
}

void BowTie::LeaveAfterWave(const std::shared_ptr<BowTieGraphLine>& graphLine, const GraphNode* node) {
    AudioMgr::PlaySound("LevelScene/SFX_Elements_BowEliminate");
    if (Tile* tile = TileMgr::GetTile(tileIndex)) tile->UnlockTile(TileLockType::ClearElement);
    MarkDestryAndReturnPool();
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetBarrierParticlePool(kBreakParticle), BarrierU::CellPosition(tileIndex));
    // Each bow taken by the wave counts towards the goal for itself, as long as the goal still
    // needs it.
    if (LevelTargetMgr::IsNeedCollect(collectType, false)) Collected();
    // Ribbons that the other end has already removed are no longer found and are skipped.
    if (graphLine && node) BowTieU::RemoveGraphNodeToNeighborsLine(*graphLine, *node);
    currentGraph = nullptr;
}

// --- The group's ribbons ---------------------------------------------------------------------------------------

std::vector<const GraphNode*> BowTieU::GetAllInLineNodes(const BowTie::Graph& graph, int tileIndex) {
    const GraphNode* start = UndirectedGraphU::GetGraphNodeByValue(graph, tileIndex);
    if (!start) return {};
    const int row = TileU::GetRow(tileIndex), col = TileU::GetCol(tileIndex);
    std::vector<const GraphNode*> visited = {start};
    std::vector<const GraphNode*> frontier(start->Neighbors.begin(), start->Neighbors.end());
    // Candidates are gathered without a test and filtered at the end. A node off the row and
    // column can therefore enter this list, but it is never walked through and does not reach the
    // result.
    std::vector<const GraphNode*> candidates = frontier;
    for (int ring = 0; !frontier.empty() && ring < BowTie::kMaxRings; ++ring) {
        std::vector<const GraphNode*> next;
        for (const GraphNode* node : frontier) {
            if (!node || Holds(visited, node)) continue;
            visited.push_back(node);
            if (!InRowOrColumn(*node, row, col)) continue;
            for (const GraphNode* neighbour : node->Neighbors) next.push_back(neighbour);
            candidates.insert(candidates.end(), node->Neighbors.begin(), node->Neighbors.end());
        }
        frontier = std::move(next);
    }
    std::vector<const GraphNode*> inLine;
    // Several nodes can offer the same candidate; the first one found keeps its place and the rest
    // are dropped.
    for (const GraphNode* node : candidates)
        if (node && InRowOrColumn(*node, row, col) && !Holds(inLine, node)) inLine.push_back(node);
    return inLine;
}

void BowTieU::AttackGraphNodeToNeighborsLine(BowTieGraphLine& graphLine, const GraphNode& graphNode,
                                             const std::vector<const GraphNode*>& listNode) {
    struct Shake {
        DirectionType way;
        std::string_view flutter, trigger;
    };
    // The ribbon has two shakes for four directions: Up shares one with Right, and Down shares the
    // other with Left. The bow has a flutter for each direction.
    static constexpr Shake kShakes[] = {
        {DirectionType::Up, "ButterflyClip_Up", "ShakeRight"},
        {DirectionType::Down, "ButterflyClip_Down", "ShakeLeft"},
        {DirectionType::Left, "ButterflyClip_Left", "ShakeLeft"},
        {DirectionType::Right, "ButterflyClip_Right", "ShakeRight"},
    };
    for (const GraphNode* neighbour : graphNode.Neighbors) {
        if (!neighbour || !Holds(listNode, neighbour)) continue;
        auto line = LineBetween(graphLine, graphNode, *neighbour);
        // Only links between side neighbours can quiver, because the direction looked up below
        // needs adjacent cells.
        if (!line || !TileU::IsNear4(graphNode.Data, neighbour->Data)) continue;
        const DirectionType way = TileU::GetDirection4(graphNode.Data, neighbour->Data);
        const auto* shake = std::ranges::find(kShakes, way, &Shake::way);
        if (shake == std::end(kShakes)) continue;
        if (BowTie* bow = BowTieOn(neighbour->Data)) bow->PlayAnimation(shake->flutter);
        if (ClipPlayer* ribbon = line->lineAni.Get()) ribbon->SetTrigger(shake->trigger);
    }
}

void BowTieU::RemoveGraphNodeToNeighborsLine(BowTieGraphLine& graphLine, const GraphNode& graphNode) {
    for (const GraphNode* neighbour : graphNode.Neighbors) {
        if (!neighbour) continue;
        auto line = LineBetween(graphLine, graphNode, *neighbour);
        if (!line) continue;
        // Adjacency only decides whether a vanishing clip is triggered; the ribbon of a longer
        // link is removed just the same.
        if (TileU::IsNear4(graphNode.Data, neighbour->Data)) {
            const DirectionType way = TileU::GetDirection4(graphNode.Data, neighbour->Data);
            const bool leftward = way == DirectionType::Down || way == DirectionType::Left;
            if (ClipPlayer* ribbon = line->lineAni.Get())
                ribbon->SetTrigger(leftward ? "DisappearLeft" : "DisappearRight");
        }
        // The drawn node stays for 0.5 s so that the vanishing can be seen, while the line leaves
        // the group's list at once. A call from the other end then finds nothing and cannot
        // trigger it twice.
        if (Node* drawn = line->lineObj.Get()) drawn->GetWorld().DestroyAfter(*drawn, kLineDestroySeconds);
        graphLine.RemoveLine(line);
    }
}

}  // namespace vr
