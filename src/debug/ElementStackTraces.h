// A developer build's records of where a board element's lock count and hit points last changed, kept on the
// element's node from its first change: the changes since the element was last at rest, so that the watchdog's
// report of a piece stuck locked can say which code left it so.
#pragma once
#include "debug/QMStackTrace.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace vr {

class Node;

class ElementStackTraces : public Component {
    VR_COMPONENT(ElementStackTraces, Component)
public:
    // At most this many, the oldest going first.
    static constexpr size_t kMaxRecords = 32;

    // Keeps a change of the element on node; a change that leaves it at rest forgets every record instead.
    static void Note(Node& node, bool atRest, std::shared_ptr<QMStackTrace> record);
    // Forgets the element's records, as a new life on the board starts.
    static void Forget(Node& node);
    // The records, a change and its stack a paragraph each starting on a new line; empty when there are none.
    static std::string Text(const Node& node);

    const std::vector<std::shared_ptr<QMStackTrace>>& Records() const { return records_; }

private:
    std::vector<std::shared_ptr<QMStackTrace>> records_;
};

}  // namespace vr
