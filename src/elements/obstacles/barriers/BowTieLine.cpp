/*
 * Finds and removes the links between paired bow ties by scanning one list, with the two ids of a
 * pair taken in either order.
 */
#include "elements/obstacles/barriers/BowTieLine.h"

#include <algorithm>

namespace vr {

std::shared_ptr<BowTieLine> BowTieGraphLine::GetLine(const std::string& id1, const std::string& id2) const {
    const auto found = std::ranges::find_if(lineList, [&](const std::shared_ptr<BowTieLine>& line) {
        // Null entries are skipped before their ids are read.
        return line && ((line->id1 == id1 && line->id2 == id2) || (line->id1 == id2 && line->id2 == id1));
    });
    return found == lineList.end() ? nullptr : *found;
}

void BowTieGraphLine::RemoveLine(const std::shared_ptr<BowTieLine>& line) { std::erase(lineList, line); }

}  // namespace vr
