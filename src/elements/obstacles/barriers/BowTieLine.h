// The drawn links between bow ties: one line object per linked pair, kept per graph of linked bow ties.
#pragma once
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace vr {

class ClipPlayer;
class Node;

struct BowTieLine {
    // The two cells' indices written one after the other, in both orders.
    std::string id1;
    std::string id2;
    Ref<Node> lineObj;
    Ref<ClipPlayer> lineAni;
};

class BowTieGraphLine {
public:
    std::vector<std::shared_ptr<BowTieLine>> lineList;
    // The first line between the two cells, in either order; null when there is none.
    std::shared_ptr<BowTieLine> GetLine(const std::string& id1, const std::string& id2) const;
    // The segment between the two cells is drawn already, in either order.
    bool Contain(const std::string& id1, const std::string& id2) const { return GetLine(id1, id2) != nullptr; }
    void RemoveLine(const std::shared_ptr<BowTieLine>& line);
};

}  // namespace vr
