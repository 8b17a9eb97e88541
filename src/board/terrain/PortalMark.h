// The mark at one end of a portal pair on the board: a glowing ring on the edge that pieces leave the entry cell by,
// or come into the exit cell by, turned along the cell's fall and coloured for its pair, so that on a board with
// several pairs each entry is seen to lead to its own exit. Scenery only: the fall follows the cells' portal links.
#pragma once
#include "core/ElementTypes.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace vr {

class LevelConfig;
class Node;

class PortalMark : public Component {
    VR_COMPONENT(PortalMark, Component)
public:
    static constexpr std::string_view kPrefabFolder = "Prefabs/Element/Terrain/";
    static constexpr std::string_view kPrefabName = "Portal/PortalMark";
    // How far from the cell's centre the ring's centre sits: on the cell's edge, a little inside the frame.
    static constexpr float kEdgeOffset = 0.52f;

    int tileIndex = 0;
    bool isExit = false;
    // The pair's place in the level's list of portals, which picks its colour.
    int pair = 0;
    // The way pieces travel through the ring: out of an entry, into an exit.
    DirectionType facing = DirectionType::Down;

    // Puts the mark on its cell's edge and shows the picture of its end and pair.
    void Show(int tileIndex, bool isExit, int pair, DirectionType facing);

    // The picture of an end for the pair at that place in the level's list; the colours repeat after four pairs.
    static std::string PictureOf(bool isExit, int pair);
    // Shows a mark at both ends of every pair of the level whose cells are on its board, each on a node that take
    // gives; a null node leaves that end out.
    static void MarkLevel(const LevelConfig& level, const std::function<Node*()>& take);
};

}  // namespace vr
