// The level editor's previews and tools of the board's structures: gravity paths, portals and conveyors. None keeps
// state of its own: the path and the conveyor being drawn, and everything drawn, are the editor manager's.
#pragma once
#include "core/ElementTypes.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace vr {

class LEGridItem;
class Node;
struct PortalConfig;
struct TileConfig;

// Gravity paths: a mark on each key cell and red lines between them while a path is drawn, then one arrow per cell
// of each stored path, showing how pieces come in and go out.
struct TileDirectionU {
    static constexpr std::string_view kStraight = "Prefabs/LevelEditor/TileDirection_Right";
    static constexpr std::string_view kCornerUpLeft = "Prefabs/LevelEditor/TileDirection_UpLeft";
    static constexpr std::string_view kCornerRightDown = "Prefabs/LevelEditor/TileDirection_RightDown";

    // The arrow a cell shows for its pair of directions: which picture and its turn in degrees (negative is
    // clockwise). None for a reversal or a pair that is not two of the four directions.
    struct Arrow {
        std::string_view path;
        float degrees = 0.0f;
    };
    static std::optional<Arrow> ArrowFor(DirectionType from, DirectionType to);

    // The clicked cell may follow the last key cell: in its row or column, with no bare cell between them.
    static bool CheckAddKeyPoint_Editor(int lastKeyPoint, int currentKeyPoint);
    // The marks and lines of the path being drawn.
    static void DrawTileDirection_Editor();
    // The arrows of every stored path.
    static void UpdateSprite_Edit();
    // The arrow of the cell's directions, under the parent.
    static void SetMoveDirectionObj_Editor(const TileConfig& tileConfig, Node* parent);
    static void OnLoad(Node& arrow);
};

// Portal pairs: the two ends and the red link between them.
struct PortalU {
    static constexpr std::string_view kEnterTemplate = "Prefabs/Element/Terrain/Portal/PortalEnter";
    static constexpr std::string_view kExitTemplate = "Prefabs/Element/Terrain/Portal/PortalExit";

    // Degrees a portal end turns for a fall direction: Up 180, Down 0, Left -90, Right 90.
    static int GetPortalRotate(DirectionType direction);
    // Stores the pair that a drag drew from enter to exit and keeps the drag's line as its link. A drag that ends
    // on its own cell makes no pair: its line goes and false is the answer.
    static bool Add_Edit(LEGridItem& enter, LEGridItem& exit, Node* lineObj);
    // Takes the pair off the level with its link and its own two ends.
    static void RemovePortal_Edit(const std::shared_ptr<PortalConfig>& portalConfig);
    // Draws every pair of the level again.
    static void UpdateSprite_Edit();
    static void SetPortalEnterExit_Edit(const std::shared_ptr<PortalConfig>& portalConfig, Node* enterParent,
                                        Node* exitParent);
    // The links are drawn in world space; they follow the scrolled grid.
    static void MovePortalLineWithScrollContent_Edit(float offsetDis_x, float offsetDis_y);
};

// Conveyor belts: one preview per stored belt, and marks and lines on the belt being drawn.
struct ConveyorU {
    static void UpdateSprite_Edit();
    static void DrawTmpPoint_Editor();
};

// The other chains of cells clicked one after another are drawn as paths and belts are: a point on each cell and a
// red line to the next, all replaced at each redraw.
struct EditorChainU {
    // The bow-tie line being clicked (the manager's bowTieTmpIndexList), into bowTieTmpPointObjList.
    static void DrawBowTieChain();
    // The red lines of the gravity path, the conveyor and the bow-tie line being drawn follow the grid's scroll, as
    // the portals' do: they are drawn in world units, their marks on the cells.
    static void MoveChainLinesWithScrollContent_Edit(float offsetDis_x, float offsetDis_y);
};

}  // namespace vr
