// The level editor's marks of the cells that a kind aims at or keeps clear of, one EditorTargetArea per entry of the
// kind's map, each under its cell. A redraw starts a new generation of the kind's marks: a mark that an older
// redraw asked for is destroyed when it arrives, so that a cell never shows two.
#pragma once
#include "board/level/TargetArea.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vr {

class LEMgr;
class Node;

// The kinds whose marks are drawn, each counted apart.
enum class TargetMarks : uint8_t { BubbleMachine, TopHat, BedTable, PizzaSpawn, Incubator, BigCandy, Count };

struct EditorTargetAreaU {
    using MarkList = std::vector<Ref<Node>> LEMgr::*;
    using AreaMap = OrderedMap<int, std::shared_ptr<TargetArea>>;

    // Destroys the kind's marks and asks for one per entry of the map, in the map's order.
    static void Redraw(TargetMarks kind, MarkList marks, const AreaMap& areas);
    // Shows or hides every mark of the list; nothing outside the editor.
    static void SetShown(MarkList marks, bool shown);
};

}  // namespace vr
