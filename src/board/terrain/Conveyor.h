// A conveyor belt as the board shows it: one belt-cell object per cell of the belt, each showing the straight or
// turning piece its neighbours in the belt ask for. Belts are scenery; nothing in play moves along them.
#pragma once
#include "board/terrain/ConveyorConfig.h"
#include "core/ElementTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace vr {

// Switches on the one child of a belt cell that its place in the belt asks for, named by travel directions.
class ConveyorCell : public Component {
    VR_COMPONENT(ConveyorCell, Component)
public:
    static constexpr std::string_view kPrefabFolder = "Prefabs/Element/Terrain/";
    static constexpr std::string_view kPrefabName = "Conveyor/ConveyorCell";

    // preDirection points from this cell to the one before it, nextDirection to the one after. On a closed belt the
    // first cell's preDirection points to the last cell before it comes round again.
    void InitFirst(DirectionType preDirection, DirectionType nextDirection, bool isLoop);
    void InitLast(DirectionType preDirection, bool isLoop);
    void InitMiddle(DirectionType preDirection, DirectionType nextDirection);

    // The name of the piece: the way the belt arrives followed by the way it leaves, one name where it runs straight
    // on; empty where nothing is shown.
    static std::string FirstPieceName(DirectionType preDirection, DirectionType nextDirection, bool isLoop);
    static std::string LastPieceName(DirectionType preDirection, bool isLoop);
    static std::string MiddlePieceName(DirectionType preDirection, DirectionType nextDirection);
    // Switches on the named piece; nothing for no name.
    void Show(const std::string& piece);
};

// Shared: the editor preview's answers find the belt only while it is held.
class Conveyor : public std::enable_shared_from_this<Conveyor> {
public:
    static constexpr std::string_view kPrefabPath = "Prefabs/Element/Terrain/Conveyor/ConveyorCell";

    Conveyor() = default;

    int FirstPointIndex = 0;
    int RemainStep = 0;
    std::shared_ptr<ConveyorConfig> Config;
    // The editor preview's belt cells.
    std::vector<Ref<Node>> conveyorCellObjList;

    // Lays the belt out on the board for play, from the board's pool; the objects stay for the level.
    void Init(std::shared_ptr<ConveyorConfig> config);
    // Builds the editor's preview on the editor grid, whose cells' holders are one board unit a cell.
    void Init_Edit(std::shared_ptr<ConveyorConfig> config);
    void DestroyConveyorCell_Edit();

    // Which piece each cell of a belt shows, in the belt's order; empty where a cell shows none.
    static std::vector<std::string> PieceNames(const ConveyorConfig& config);

private:
    int generation_ = 0;
};

}  // namespace vr
