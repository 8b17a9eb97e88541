// The bow tie: a satin bow of one to five layers that may be linked by ribbons to other bow ties. A hit that leaves it
// standing makes the ribbons along its own row and column quiver, ring after ring, and the bows at their ends flutter
// towards the hit. When one bow of a linked group loses its last layer, every bow still joined to it by standing bows
// goes with it, whatever layers they have left, in a wave that spreads one link every 0.1 s; the ribbons go with them.
// Planes only aim at the weakest bows of a group.
#pragma once
#include "elements/obstacles/UndirectedGraph.h"
#include "elements/obstacles/barriers/BarrierSprite.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vr {

class BowTieGraphLine;

class BowTie : public BarrierSprite {
    VR_COMPONENT(BowTie, BarrierSprite)
public:
    // The bow's layered art and its idle, break and disappear animations; may be absent.
    Ref<ClipPlayer> spineAnimation;
    VR_FIELDS(spineAnimation)

public:
    using Graph = UndirectedGraph<int>;
    using GraphNode = UndirectedGraphNode<int>;

    static constexpr std::string_view kBreakParticle = "BowTie/BowTieParticle_Break";
    static constexpr std::string_view kLineFolder = "Prefabs/Element/Barrier/";
    static constexpr std::string_view kLineName = "BowTie/BowTieLine";
    // A wave moves on one link in this time.
    static constexpr float kRingSeconds = 0.1f;
    // A bow taken by a wave disappears this long after its turn comes.
    static constexpr float kDisappearSeconds = 0.334f;
    // A wave walks no further than this many links.
    static constexpr int kMaxRings = 100;

    // Taken off the board by a linked bow's destruction and not yet back in the pool: hits are ignored.
    bool isInClearing = false;
    // The group that holds this bow's cell, found on first need; null for a bow in no group, and again once the
    // bow itself has gone. Shared with the level, which owns the group.
    std::shared_ptr<Graph> currentGraph;

    void UpdateElementSprite() override;
    void MarkDestryAndReturnPool() override;
    void PlaySound_BeAttacked() override;
    void Preload() override;
    void OnTouchClick() override;
    void Destroyed() override;
    int GetPlaneTargetWeight(int targetIndex) override;
    float RemoveDeleyDropTime() const override { return kQuickRemoveDelayDropTime; }
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;

    // Finds the group of this bow's cell when it is not known yet.
    void InitGraph();
    // A break animation has ended: the picture and idle of the layers left.
    void BreakCompleted();
    // The disappearance of a bow taken by a wave: its animation, and 0.334 s later its leaving.
    void DestoryedByOtherBowTie(const std::shared_ptr<BowTieGraphLine>& graphLine, const GraphNode* waitVisitNeighbor);

protected:
    void OnEnable() override;

private:
    // The group's drawn ribbons; null without a group.
    std::shared_ptr<BowTieGraphLine> GraphLine() const;
    void PlaySpine(std::string_view name, bool loop, bool completes);
    void PlayIdle();
    // The ribbons of this bow's row and column quiver outward, ring after ring.
    void ShakeWave();
    // Every bow joined to this one through standing bows is taken off the board, ring after ring.
    void DestructionWave();
    // Takes a linked bow off the board at once; it disappears after wait.
    void TakeOffByWave(const std::shared_ptr<BowTieGraphLine>& graphLine, std::shared_ptr<Graph> graph,
                       const GraphNode* node, float wait);
    void LeaveAfterWave(const std::shared_ptr<BowTieGraphLine>& graphLine, const GraphNode* node);
};

struct BowTieU {
    using GraphNode = BowTie::GraphNode;

    // The nodes of the cell's row and column that links reach from the cell through nodes of that row or column, in
    // the order they are found; the cell's own node among them once a neighbour links back to it.
    static std::vector<const GraphNode*> GetAllInLineNodes(const BowTie::Graph& graph, int tileIndex);
    // Quivers the ribbons from the node to those of its side neighbours that are in listNode, and makes the bows at
    // their far ends flutter away from it.
    static void AttackGraphNodeToNeighborsLine(BowTieGraphLine& graphLine, const GraphNode& graphNode,
                                               const std::vector<const GraphNode*>& listNode);
    // Every ribbon from the node to its neighbours vanishes; each goes once, whichever end leaves first.
    static void RemoveGraphNodeToNeighborsLine(BowTieGraphLine& graphLine, const GraphNode& graphNode);
    // The level editor draws every link of the edited level's graphs again, one ribbon per linked pair, from the cell
    // of one end towards the other and under the bows. Nothing outside the editor.
    static void UpdateLineSprite_Edit();
    // The editor's chain of clicked bow ties becomes a group of the edited level; groups it touches join it.
    static void AddBowTieLineDone();
    // The editor draws the chain being clicked again: a point on each of its cells, a line between neighbours.
    static void DrawTmpPoint_Editor();
};

}  // namespace vr
