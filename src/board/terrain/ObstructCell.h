// Wooden walls as the board shows them. A joint stands at each end of every wall, on a grid corner, and shows the
// arms of all the walls that meet at that corner; in the level editor each cell shows a plank on each walled side.
#pragma once
#include "board/terrain/ObstructConfig.h"
#include "core/ElementTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace vr {

class LevelConfig;

class ObstructCell : public Component {
    VR_COMPONENT(ObstructCell, Component)
public:
    static constexpr std::string_view kPrefabFolder = "Prefabs/Element/Terrain/";
    static constexpr std::string_view kPrefabName = "Obstruct/ObstructCell";

    // One piece per set of arms, all off in a fresh joint.
    Ref<Node> up, down, left, right, up_down, left_right, up_left, up_right, down_left, down_right, up_down_left,
        up_down_right, up_left_right, down_left_right, up_down_left_right;
    VR_FIELDS(up, down, left, right, up_down, left_right, up_left, up_right, down_left, down_right, up_down_left,
              up_down_right, up_left_right, down_left_right, up_down_left_right)

public:
    // The four cells around the joint's corner: switches on the piece for the current level's walls that meet
    // there. Pieces are only ever switched on.
    void Init(int lefUp, int rightUp, int leftDown, int rightDown);
    // The same against a given level.
    void Init(const LevelConfig& level, int lefUp, int rightUp, int leftDown, int rightDown);
    // The piece for a set of arms; none for no arm.
    Node* Piece(bool hasUp, bool hasDown, bool hasLeft, bool hasRight) const;

    // Places the joints of every wall of the running level, from the board's pool, at the grid corners.
    static void CreateAll();
    // The four cells around each end of a wall, up-left first; none for a wall whose cells share no row or column.
    struct Corner {
        int lefUp, rightUp, leftDown, rightDown;
    };
    static std::vector<Corner> WallEnds(const ObstructConfig& wall);
};

// The editor's wall on one cell: a plank on each walled side.
class Obstruct : public Component {
    VR_COMPONENT(Obstruct, Component)
public:
    Ref<Node> up, down, left, right;
    VR_FIELDS(up, down, left, right)

public:
    // Switches on the side's plank; a direction that is not a side does nothing.
    void Add(DirectionType direction);
};

class WoodObstruct : public Obstruct {
    VR_COMPONENT(WoodObstruct, Obstruct)
public:
    static constexpr std::string_view kPrefabPath = "Prefabs/Element/Terrain/WoodObstruct/WoodObstruct";
};

}  // namespace vr
