#include "elements/obstacles/barriers/BowTieLine.h"

#include <algorithm>

namespace vr {

bool BowTieGraphLine::Contain(const std::string& id1, const std::string& id2) const {
    return std::ranges::any_of(lineList, [&](const std::shared_ptr<BowTieLine>& line) {
        return line && ((line->id1 == id1 && line->id2 == id2) || (line->id1 == id2 && line->id2 == id1));
    });
}

}  // namespace vr
